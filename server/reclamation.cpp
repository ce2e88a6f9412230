#include "server/reclamation.hpp"

#include "server/erreurs_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/operations_fichiers.hpp"

#include <QString>

#include <cerrno>
#include <chrono>
#include <climits>
#include <sys/stat.h>
#include <utility>

namespace veldarix::serveur {
namespace {

constexpr char prefixe_en_cours[] = ".Veldarix_en_cours";
constexpr char prefixe_repondu[] = ".Veldarix_repondu";
constexpr char prefixe_ecarte[] = ".Veldarix_ecarte_";

// The highest rank that earlier servers wrote.
constexpr int rang_maximal = 100;

// Folders set aside for one claim, at most: an account that makes the folder again at once keeps the
// file for a later pass, and a pass never spends long on one name.
constexpr int ecarts_par_reclamation = 3;

// Set-aside names tried for one folder, at most, when others already bear them.
constexpr int noms_d_ecart_essayes = 16;

const char* prefixe(etat_reclame etat) {
    return etat == etat_reclame::en_cours ? prefixe_en_cours : prefixe_repondu;
}

// The rank written in the name after the prefix, with the length of what it takes ("_" or "-<rank>_"),
// or nullopt when the name does not go on as a working name does.
std::optional<std::pair<int, qsizetype>> rang_ecrit(const QByteArray& nom, qsizetype depuis) {
    if (nom.mid(depuis, 1) == "_") {
        return std::pair{1, qsizetype{1}};
    }
    const qsizetype fin = nom.indexOf('_', depuis);
    if (nom.mid(depuis, 1) != "-" || fin < 0) {
        return std::nullopt;
    }
    const QByteArray chiffres = nom.mid(depuis + 1, fin - depuis - 1);
    bool lu = false;
    const int rang = chiffres.toInt(&lu);
    if (!lu || rang < 2 || rang > rang_maximal || chiffres != QByteArray::number(rang)) {
        return std::nullopt;
    }
    return std::pair{rang, fin + 1 - depuis};
}

// Renames the folder, in its folder, to a set-aside name that nothing bears yet (the rename never
// follows a link, nor replaces anything): its new path, or nullopt (errno tells why).
std::optional<QByteArray> ecarte(const QByteArray& chemin) {
    const QByteArray dossier = chemin.left(chemin.lastIndexOf('/') + 1);
    const auto numero = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    for (int essai = 0; essai < noms_d_ecart_essayes; ++essai) {
        const QByteArray destination = dossier + prefixe_ecarte + QByteArray::number(numero + essai);
        if (renomme_sans_remplacer(chemin, destination)) {
            return destination;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QString message_dossier_ecarte(const QByteArray& chemin, const QByteArray& ecarte_sous, uid_t proprietaire) {
    return QStringLiteral(
               "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte un nom de "
               "travail du serveur%2.\nLe serveur l'a renommé «\u00A0%3\u00A0», un nom qu'il ne lit "
               "jamais, pour traiter le fichier d'instructions de ce nom\u00A0; supprimez ce dossier.")
        .arg(nom_affichable(chemin), mention_autre_compte(proprietaire), nom_affichable(ecarte_sous));
}

} // namespace

QByteArray nom_de_travail(etat_reclame etat, const QByteArray& nom_client) {
    const QByteArray avant = QByteArray(prefixe(etat)) + '_';
    return avant + nom_client.left(NAME_MAX - avant.size());
}

std::optional<nom_reclame> lit_nom_de_travail(const QByteArray& nom) {
    for (const etat_reclame etat : {etat_reclame::en_cours, etat_reclame::repondu}) {
        const QByteArray avant(prefixe(etat));
        if (!nom.startsWith(avant)) {
            continue;
        }
        const auto rang = rang_ecrit(nom, avant.size());
        if (rang && nom.size() > avant.size() + rang->second) {
            return nom_reclame{etat, nom.mid(avant.size() + rang->second)};
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> reclame(const QByteArray& chemin, etat_reclame etat, const QByteArray& nom_client) {
    const QByteArray destination =
        chemin.left(chemin.lastIndexOf('/') + 1) + nom_de_travail(etat, nom_client);
    for (int ecarts = 0;; ++ecarts) {
        if (renomme_sans_remplacer(chemin, destination)) {
            return destination;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
        // A file there is a claimed request that a pass answers; a folder never goes away by itself.
        struct stat obstacle {};
        if (ecarts == ecarts_par_reclamation || ::lstat(destination.constData(), &obstacle) != 0 ||
            !S_ISDIR(obstacle.st_mode)) {
            errno = EEXIST;
            return std::nullopt;
        }
        const auto ecarte_sous = ecarte(destination);
        if (!ecarte_sous) {
            return std::nullopt;
        }
        serveur_journalise(message_dossier_ecarte(destination, *ecarte_sous, obstacle.st_uid));
    }
}

} // namespace veldarix::serveur
