#include "server/reglages_serveur.hpp"

#include "server/fichier_partage.hpp"
#include "server/serveur_etat.hpp"

#include "instantane/reglages_lus.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace veldarix::serveur {
namespace {

constexpr std::array noms_anciens = {"Veldarix_5_11_server.prefs", "Veldarix_5_1_server.prefs"};

void ecrit_entier(QByteArray& octets, int position, std::int64_t valeur) {
    std::memcpy(octets.data() + position, &valeur, sizeof valeur);
}

void retablit_valeurs_par_defaut(std::int64_t& lancement_prefere) {
    lancement_prefere = 0;
    serveur_rapport_type = enum_rapport_serveur::liste_decompte;
    serveur_nb_erreurs_gardees = 5;
    serveur_afficher_ligne_commande = 0;
}

} // namespace

QString fichier_reglages_a_lire(const QString& dossier_preferences) {
    const QDir dossier(dossier_preferences);
    const QFileInfo actuel(dossier.filePath(nom_fichier_reglages));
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
        return false;
    }
    QFile fichier(chemin);
    if (fichier.size() != taille_fichier_reglages || !fichier.open(QIODevice::ReadOnly)) {
        retablit_valeurs_par_defaut(lancement_prefere);
        return false;
    }
    const QByteArray octets = fichier.read(instantane::octets_reglages_lus);
    const auto reglages = instantane::lit_reglages_serveur(
        std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
    if (!reglages) {
        retablit_valeurs_par_defaut(lancement_prefere);
        return false;
    }
    lancement_prefere = reglages->lancement_prefere;
    serveur_rapport_type = static_cast<enum_rapport_serveur>(reglages->rapport);
    serveur_nb_erreurs_gardees = reglages->nb_erreurs_gardees;
    serveur_afficher_ligne_commande = reglages->afficher_ligne_commande;
    return true;
}

bool exporte_reglages_serveur(const QString& dossier_preferences, std::int64_t lancement_prefere) {
    if (dossier_preferences.isEmpty() || !QDir().mkpath(dossier_preferences)) {
        return false;
    }
    QByteArray octets(static_cast<int>(taille_fichier_reglages), '\0');
    ecrit_entier(octets, 0, lancement_prefere);
    ecrit_entier(octets, 8, static_cast<std::int64_t>(serveur_rapport_type.load()));
    ecrit_entier(octets, 16, serveur_nb_erreurs_gardees);
    ecrit_entier(octets, 32, serveur_afficher_ligne_commande);
    QSaveFile fichier(QDir(dossier_preferences).filePath(nom_fichier_reglages));
    if (!fichier.open(QIODevice::WriteOnly)) {
        return false;
    }
    return fichier.write(octets) == octets.size() && fichier.commit();
}

QString met_de_cote_reglages(const QString& fichier) {
    const QString base = fichier + QStringLiteral(".endommage-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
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
