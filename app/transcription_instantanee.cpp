/*
 * Turns an instant command line into results and delivers them to one of three outputs: result
 * file, standard output or clipboard. The line's form is recognised first, and a line that fits
 * none, or a bad process number, gets the error message before anything is transcribed. An empty
 * return means success; other text is the report to show. The file and standard output routes
 * leave the reason for a failure in errno, which is read before the report is built.
 */
#include "app/transcription_instantanee.hpp"

#include "app/ligne_commande.hpp"
#include "instantane/transcription_ligne_commande.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/numero_process.hpp"
#include "server/operations_fichiers.hpp"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace veldarix::app {
namespace {

using instantane::sortie_instantanee;

// The process number of "-f": the decimal value, any fraction dropped; none outside 1 to 999,999,999.
std::optional<std::int64_t> numero_process(const QString& item) {
    bool lu = false;
    const double valeur = item.trimmed().toDouble(&lu);
    if (!lu || !std::isfinite(valeur)) {
        return std::nullopt;
    }
    // Truncating before the range test makes "0.9" a refused 0, while "999999999.5" is accepted as
    // 999999999.
    const double entier = std::trunc(valeur);
    if (entier < 1 || entier > 999'999'999) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(entier);
}

// With a limit of 5, seven items give the first five then " ..."; five or fewer are listed whole.
QString rapport_non_cree(const QStringList& items, qsizetype limite) {
    QString liste = items.mid(0, limite).join(u' ');
    if (items.size() > limite) {
        liste += QStringLiteral(" ...");
    }
    return QStringLiteral(
               "Le fichier de résultats correspondant aux paramètres de ligne de commande\u00A0:\n") +
           liste + QStringLiteral("\nn'a pas pu être créé\u00A0!");
}

// Writes the result file as the server writes its answers: true once it bears its final name; otherwise
// errno tells why, or is 0 when the Results folder is unusable (the server's state then says why).
bool ecrit_fichier_resultat(std::int64_t numero, std::int64_t code_bom, const std::string& octets) {
    const QString resultats = serveur::serveur_fi_dossier_resultats(serveur::mode_localisation::traite);
    if (resultats.isEmpty()) {
        // Clears any errno left by an earlier call, so that the caller adds no unrelated system
        // reason.
        errno = 0;
        return false;
    }
    const QDir dossier(resultats);
    const QString final = serveur::nom_fichier_resultat(numero);
    const QString temporaire = dossier.filePath(QStringLiteral("Pre_%1.txt").arg(numero));
    // The bytes go to the "Pre_" name and are renamed only once written, so a reader never finds a
    // partial file under the final name. The chain stops at the first step that fails.
    if (!serveur::serveur_libere_noms_reponse(QFile::encodeName(temporaire),
                                              QFile::encodeName(dossier.filePath(final)), 100) ||
        !serveur::serveur_multi_write(temporaire, code_bom, QByteArray::fromStdString(octets), 100) ||
        !serveur::serveur_multi_rename(temporaire, final, 100)) {
        return false;
    }
    serveur::synchronise_dossier(QFile::encodeName(resultats)); // the rename outlives a power cut
    return true;
}

} // namespace

QString remplace_echappements_ligne_commande(const QString& donnee) {
    const std::u16string remplacee = instantane::remplace_echappements_ligne_commande(vue(donnee));
    return QString::fromUtf16(remplacee.data(), static_cast<qsizetype>(remplacee.size()));
}

QString lc_execute_plusieurs_parametres(const QStringList& items, const sorties_instantanees& sorties) {
    // These are views into the strings of items, which must stay alive and unchanged while they
    // are used.
    const std::vector<std::u16string_view> textes = vues(items);
    const auto forme = instantane::forme_instantanee_de(textes);
    if (!forme) {
        return lc_compose_message_erreur(items);
    }
    std::int64_t numero = 0;
    if (forme->sortie == sortie_instantanee::fichier) {
        // value(1) gives an empty string when the item is absent, which numero_process refuses
        // like any other non-number.
        const auto numero_lu = numero_process(items.value(1));
        if (!numero_lu) {
            return lc_compose_message_erreur(items);
        }
        numero = *numero_lu;
    }
    const instantane::resultats_instantanes resultats = instantane::transcrit_ligne_commande(textes, *forme);
    if (forme->sortie == sortie_instantanee::presse_papier) {
        // The clipboard takes the text itself rather than encoded bytes, and its report is
        // returned as it stands.
        return sorties.presse_papier(
            QString::fromUtf16(resultats.texte.data(), static_cast<qsizetype>(resultats.texte.size())));
    }
    if (forme->sortie == sortie_instantanee::standard) {
        if (sorties.sortie_standard(instantane::octets_resultats(resultats, true))) {
            return {};
        }
        // Copied at once, since building the report may change errno.
        const int raison = errno;
        return rapport_non_cree(items, forme->nombre_invalide ? 1 : 5) +
               (raison != 0 ? serveur::raison_du_systeme(raison) : QString());
    }
    if (ecrit_fichier_resultat(numero, resultats.code_bom, instantane::octets_resultats(resultats, false))) {
        return {};
    }
    // Why the file could not be written, or why the Results folder could not be used, follows the report.
    const int raison = errno;
    return rapport_non_cree(items, 6) + (raison != 0 ? serveur::raison_du_systeme(raison) : QString()) +
           serveur::raisons_potentielles();
}

} // namespace veldarix::app
