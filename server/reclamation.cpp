#include "server/reclamation.hpp"

#include "server/dossier_ecarte.hpp"
#include "server/fichier_partage.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

constexpr char prefixe_en_cours[] = ".Veldarix_en_cours";
constexpr char prefixe_repondu[] = ".Veldarix_repondu";

// The highest rank that earlier servers wrote.
constexpr int rang_maximal = 100;

// Folders set aside for one claim, at most: an account that makes the folder again at once keeps the
// file for a later pass, and a pass never spends long on one name.
constexpr int ecarts_par_reclamation = 3;

const char* prefixe(etat_reclame etat) {
    return etat == etat_reclame::en_cours ? prefixe_en_cours : prefixe_repondu;
}

bool est_hexadecimal(const QByteArray& chiffres) {
    return std::all_of(chiffres.begin(), chiffres.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The length of what the name holds after the prefix and before the client's name ("_", "-<rank>_" or
// "-x<random part>_"), or nullopt when the name does not go on as a working name does.
std::optional<qsizetype> marque_ecrite(const QByteArray& nom, qsizetype depuis) {
    if (nom.mid(depuis, 1) == "_") {
        return 1;
    }
    const qsizetype fin = nom.indexOf('_', depuis);
    if (nom.mid(depuis, 1) != "-" || fin < 0) {
        return std::nullopt;
    }
    const QByteArray marque = nom.mid(depuis + 1, fin - depuis - 1);
    if (marque.size() == chiffres_aleatoires + 1 && marque.startsWith('x') &&
        est_hexadecimal(marque.mid(1))) {
        return fin + 1 - depuis;
    }
    bool lu = false;
    const int rang = marque.toInt(&lu);
    if (!lu || rang < 2 || rang > rang_maximal || marque != QByteArray::number(rang)) {
        return std::nullopt;
    }
    return fin + 1 - depuis;
}

QByteArray nom_avec_marque(etat_reclame etat, const QByteArray& marque, const QByteArray& nom_client) {
    const QByteArray avant = QByteArray(prefixe(etat)) + marque;
    return avant + nom_client.left(NAME_MAX - avant.size());
}

QByteArray nom_de_travail_aleatoire(etat_reclame etat, const QByteArray& nom_client) {
    return nom_avec_marque(etat, '-' + partie_aleatoire() + '_', nom_client);
}

// Whether the process may rename and remove any account's files in a folder with the sticky bit.
bool passe_outre_au_bit_collant() {
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct donnees[2]{};
    return ::syscall(SYS_capget, &entete, donnees) == 0 &&
           (donnees[CAP_FOWNER / 32].effective & (1U << (CAP_FOWNER % 32))) != 0;
}

// Another account's entry, which cannot be a claim, bears the name.
bool pris_par_un_autre_compte(const QByteArray& chemin) {
    struct stat etat {};
    return ::lstat(chemin.constData(), &etat) == 0 && !reclame_possible(chemin, etat);
}

} // namespace

bool reclame_possible(const QByteArray& chemin, const struct stat& etat) {
    if (etat.st_uid == ::geteuid()) {
        return true;
    }
    // A folder that cannot be looked at gives no certainty.
    struct stat dossier {};
    return ::stat(chemin.left(chemin.lastIndexOf('/') + 1).constData(), &dossier) == 0 &&
           ((dossier.st_mode & S_ISVTX) == 0 || dossier.st_uid == ::geteuid() ||
            passe_outre_au_bit_collant());
}

QByteArray nom_de_travail(etat_reclame etat, const QByteArray& nom_client) {
    return nom_avec_marque(etat, "_", nom_client);
}

std::optional<nom_reclame> lit_nom_de_travail(const QByteArray& nom) {
    for (const etat_reclame etat : {etat_reclame::en_cours, etat_reclame::repondu}) {
        const QByteArray avant(prefixe(etat));
        if (!nom.startsWith(avant)) {
            continue;
        }
        const auto marque = marque_ecrite(nom, avant.size());
        if (marque && nom.size() > avant.size() + *marque) {
            return nom_reclame{etat, nom.mid(avant.size() + *marque)};
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> reclame(const QByteArray& chemin, etat_reclame etat, const QByteArray& nom_client) {
    const QByteArray dossier = chemin.left(chemin.lastIndexOf('/') + 1);
    const QByteArray destination = dossier + nom_de_travail(etat, nom_client);
    for (int ecarts = 0;; ++ecarts) {
        if (renomme_sans_remplacer(chemin, destination)) {
            return destination;
        }
        if (errno != EEXIST || ecarts == ecarts_par_reclamation) {
            return std::nullopt;
        }
        // A claimed request there is answered by a pass; a folder never goes away by itself, nor does
        // another account's file where the server may not remove it.
        const issue_ecart ecart = ecarte_dossier_genant(destination, dossier_du_serveur::instructions);
        if (ecart == issue_ecart::ecarte) {
            continue;
        }
        if (ecart == issue_ecart::aucun_dossier && !pris_par_un_autre_compte(destination)) {
            errno = EEXIST;
            return std::nullopt;
        }
        // Another account's entry where the server may not rename it: the request is worked on under a
        // name that nobody could take before.
        if (const QByteArray ailleurs = dossier + nom_de_travail_aleatoire(etat, nom_client);
            renomme_sans_remplacer(chemin, ailleurs)) {
            return ailleurs;
        }
        return std::nullopt;
    }
}

} // namespace veldarix::serveur
