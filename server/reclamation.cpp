#include "server/reclamation.hpp"

#include "server/fichier_partage.hpp"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <utility>

namespace veldarix::serveur {
namespace {

constexpr char prefixe_en_cours[] = ".Veldarix_en_cours";
constexpr char prefixe_repondu[] = ".Veldarix_repondu";

// The folders passed over for one name, at most: beyond them the request waits for a later pass (each
// folder is told in the history), and a pass never spends long on one name.
constexpr int rang_maximal = 100;

const char* prefixe(etat_reclame etat) {
    return etat == etat_reclame::en_cours ? prefixe_en_cours : prefixe_repondu;
}

// "_" for the first rank, "-<rank>_" for the others.
QByteArray debut(etat_reclame etat, int rang) {
    return QByteArray(prefixe(etat)) + (rang == 1 ? QByteArray("_") : '-' + QByteArray::number(rang) + '_');
}

// The rank written in the name after the prefix, with the length of what it takes ("_" or "-<rank>_"),
// or nullopt when the name does not go on as a working name does. Only the form that nom_de_travail
// writes is read.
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

// Leaves errno as it was.
bool est_dossier(const QByteArray& chemin) {
    const int avant = errno;
    struct stat etat {};
    const bool dossier = ::lstat(chemin.constData(), &etat) == 0 && S_ISDIR(etat.st_mode);
    errno = avant;
    return dossier;
}

} // namespace

QByteArray nom_de_travail(etat_reclame etat, const QByteArray& nom_client, int rang) {
    const QByteArray avant = debut(etat, rang);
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
    const QByteArray dossier = chemin.left(chemin.lastIndexOf('/') + 1);
    for (int rang = 1; rang <= rang_maximal; ++rang) {
        const QByteArray destination = dossier + nom_de_travail(etat, nom_client, rang);
        if (renomme_sans_remplacer(chemin, destination)) {
            return destination;
        }
        // A file there is a claimed request that a pass answers; a folder never goes away by itself.
        if (errno != EEXIST || !est_dossier(destination)) {
            return std::nullopt;
        }
    }
    errno = EEXIST;
    return std::nullopt;
}

} // namespace veldarix::serveur
