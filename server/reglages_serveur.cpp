/*
 * Loads the server settings from a preferences folder into the module's variables, and writes them
 * back without losing what another instance saved meanwhile. An import or a successful export also
 * records the values as the last known ones for that folder. The next export compares memory with
 * that record to find what changed here, merges those changes into the file as it now stands, and
 * rewrites it whole. The record is guarded by its own mutex, while the read, merge and write of an
 * export run under the lock shared between instances.
 */
#include "server/reglages_serveur.hpp"

#include "foundation/fichier_remplacant.hpp"
#include "foundation/mutex_multi_try.hpp"
#include "server/fichier_partage.hpp"
#include "server/serveur_etat.hpp"

#include "instantane/reglages_lus.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>

namespace veldarix::serveur {
namespace {

// Tried in this order, so the first one present wins.
constexpr std::array noms_anciens = {"Veldarix_5_11_server.prefs", "Veldarix_5_1_server.prefs"};

// The four settings that the file carries; their initial values are the defaults.
using valeurs_reglages = instantane::reglages_serveur_lus;

void ecrit_entier(QByteArray& octets, int position, std::int64_t valeur) {
    std::memcpy(octets.data() + position, &valeur, sizeof valeur);
}

valeurs_reglages en_memoire(std::int64_t lancement_prefere) {
    return {lancement_prefere, static_cast<std::int64_t>(serveur_rapport_type.load()),
            serveur_nb_erreurs_gardees, serveur_afficher_ligne_commande};
}

void met_en_memoire(const valeurs_reglages& v, std::int64_t& lancement_prefere) {
    lancement_prefere = v.lancement_prefere;
    serveur_rapport_type = static_cast<enum_rapport_serveur>(v.rapport);
    serveur_nb_erreurs_gardees = v.nb_erreurs_gardees;
    serveur_afficher_ligne_commande = v.afficher_ligne_commande;
}

// The settings of a file, or none when it is refused (its length, or what the settings reader
// refuses).
std::optional<valeurs_reglages> lit_reglages(const QString& chemin) {
    QFile fichier(chemin);
    if (fichier.size() != taille_fichier_reglages || !fichier.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray octets = fichier.read(instantane::octets_reglages_lus);
    return instantane::lit_reglages_serveur(
        std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
}

// What this process last read from, or wrote to, the settings of a preferences folder: a setting
// that differs in memory now was changed here, and is the only kind an export writes over what
// another instance may have written since.
std::mutex verrou_connues;
// One folder is remembered at a time: dossier_connu tells which folder valeurs_connues belongs to,
// so both change under the same lock.
QString dossier_connu;
valeurs_reglages valeurs_connues;

void retient(const QString& dossier, const valeurs_reglages& v) {
    const std::lock_guard garde(verrou_connues);
    dossier_connu = dossier;
    valeurs_connues = v;
}

std::optional<valeurs_reglages> connues(const QString& dossier) {
    const std::lock_guard garde(verrou_connues);
    return dossier_connu == dossier ? std::optional(valeurs_connues) : std::nullopt;
}

// The file as it is now, with the settings changed here since they were last read or written.
valeurs_reglages fusionne(const valeurs_reglages& fichier, const valeurs_reglages& memoire,
                          const valeurs_reglages& connu) {
    // With a known value of 20 and 50 now in the file, memory still at 20 gives 50, since nothing
    // changed here; memory at 30 gives 30, since the local change wins.
    const auto choisit = [](std::int64_t f, std::int64_t m, std::int64_t c) { return m != c ? m : f; };
    return {choisit(fichier.lancement_prefere, memoire.lancement_prefere, connu.lancement_prefere),
            choisit(fichier.rapport, memoire.rapport, connu.rapport),
            choisit(fichier.nb_erreurs_gardees, memoire.nb_erreurs_gardees, connu.nb_erreurs_gardees),
            choisit(fichier.afficher_ligne_commande, memoire.afficher_ligne_commande,
                    connu.afficher_ligne_commande)};
}

} // namespace

QString fichier_reglages_a_lire(const QString& dossier_preferences) {
    const QDir dossier(dossier_preferences);
    const QFileInfo actuel(dossier.filePath(nom_fichier_reglages));
    // Whatever exists under the current name ends the search, even if its content is refused
    // later: the legacy files are not a fallback for a damaged one.
    if (actuel.exists()) {
        return actuel.filePath();
    }
    for (const char* nom : noms_anciens) {
        const QFileInfo ancien(dossier.filePath(nom));
        if (ancien.exists() && !ancien.isDir()) {
            return ancien.filePath();
        }
    }
    return {};
}

bool importe_reglages_serveur(const QString& dossier_preferences, std::int64_t& lancement_prefere) {
    if (dossier_preferences.isEmpty() || !QFileInfo(dossier_preferences).isDir()) {
        return false;
    }
    const QString chemin = fichier_reglages_a_lire(dossier_preferences);
    if (chemin.isEmpty()) {
        // Memory becomes the reference even without a file: if another instance creates one before
        // the next export, only the settings changed here from now on will override it.
        retient(dossier_preferences, en_memoire(lancement_prefere));
        return false;
    }
    const auto valeurs = lit_reglages(chemin);
    met_en_memoire(valeurs.value_or(valeurs_reglages{}), lancement_prefere);
    // After a refusal the defaults are recorded too, matching what memory now holds; otherwise the
    // next export could take the reset itself for a change made here.
    retient(dossier_preferences, valeurs.value_or(valeurs_reglages{}));
    return valeurs.has_value();
}

bool exporte_reglages_serveur(const QString& dossier_preferences, std::int64_t& lancement_prefere) {
    if (dossier_preferences.isEmpty() || !QDir().mkpath(dossier_preferences)) {
        return false;
    }
    veldarix::mutex_multi_try verrou(QString::fromLatin1(nom_mutex_reglages));
    // Held until the function returns, so that no other instance taking this lock can write
    // between the read below and the replacement, which would erase its changes.
    if (!verrou.TryEnterProgressif(30)) {
        return false;
    }
    const QString chemin = QDir(dossier_preferences).filePath(nom_fichier_reglages);
    valeurs_reglages valeurs = en_memoire(lancement_prefere);
    // The merge needs both a record for this folder and a readable file. Without either, memory is
    // written as it stands, which also replaces a file that was refused.
    if (const auto connu = connues(dossier_preferences)) {
        if (const auto fichier = lit_reglages(chemin)) {
            valeurs = fusionne(*fichier, valeurs, *connu);
        }
    }
    // Zero-filled first, because the four 8-byte values cover only offsets 0 to 23 and 32 to 39:
    // bytes 24 to 31 and everything from 40 on stay zero.
    QByteArray octets(static_cast<int>(taille_fichier_reglages), '\0');
    ecrit_entier(octets, 0, valeurs.lancement_prefere);
    ecrit_entier(octets, 8, valeurs.rapport);
    ecrit_entier(octets, 16, valeurs.nb_erreurs_gardees);
    ecrit_entier(octets, 32, valeurs.afficher_ligne_commande);
    if (!remplace_fichier(chemin, octets)) {
        return false;
    }
    // Done only once the file is replaced: after a failure, memory and the record keep their
    // difference, so the next export still sees the pending changes.
    met_en_memoire(valeurs, lancement_prefere);
    retient(dossier_preferences, valeurs);
    return true;
}

QString met_de_cote_reglages(const QString& fichier) {
    const QString base = fichier + QStringLiteral(".endommage-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // The first try uses the bare name, the next ones add "-2" up to "-99". Only a name already
    // taken leads to another try; any other error would recur, so it ends the search.
    for (int n = 1; n < 100; ++n) {
        const QString destination = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (renomme_sans_remplacer(QFile::encodeName(fichier), QFile::encodeName(destination))) {
            return destination;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

} // namespace veldarix::serveur
