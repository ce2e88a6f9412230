#include "server/dossier_ecarte.hpp"

#include "server/erreurs_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/operations_fichiers.hpp"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace veldarix::serveur {
namespace {

constexpr char prefixe_ecarte[] = ".Veldarix_ecarte_";

// Set-aside names tried for one folder, at most, when others already bear them.
constexpr int noms_d_ecart_essayes = 16;

// The folders that could not be set aside and were said so: each is said once.
std::mutex verrou_signales;
QSet<std::pair<dev_t, ino_t>> signales;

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

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// "Le dossier « name », trouvé dans le dossier des …, porte …[ et appartient à …].\n"
QString constat(const QByteArray& chemin, dossier_du_serveur ou, uid_t proprietaire) {
    const char* lieu = ou == dossier_du_serveur::instructions ? "des instructions"
                       : ou == dossier_du_serveur::resultats  ? "des résultats"
                                                              : "des erreurs";
    const char* nom = ou == dossier_du_serveur::instructions ? "un nom de travail du serveur"
                                                             : "le nom d'un fichier que le serveur écrit";
    return u("Le dossier «\u00A0") + nom_affichable(chemin) + u("\u00A0», trouvé dans le dossier ") +
           u(lieu) + u(", porte ") + u(nom) + mention_autre_compte(proprietaire) + u(".\n");
}

} // namespace

issue_ecart ecarte_dossier_genant(const QByteArray& chemin, dossier_du_serveur ou, const char* pour) {
    struct stat etat {};
    if (::lstat(chemin.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode)) {
        return issue_ecart::aucun_dossier;
    }
    if (const auto ecarte_sous = ecarte(chemin)) {
        serveur_journalise(constat(chemin, ou, etat.st_uid) + u("Le serveur l'a renommé «\u00A0") +
                           nom_affichable(*ecarte_sous) + u("\u00A0», un nom qu'il ne lit jamais, ") +
                           u(pour) + u("\u00A0; supprimez ce dossier."));
        return issue_ecart::ecarte;
    }
    const int raison = errno;
    bool nouveau = false;
    {
        const std::lock_guard verrou(verrou_signales);
        nouveau = !signales.contains({etat.st_dev, etat.st_ino});
        signales.insert({etat.st_dev, etat.st_ino});
    }
    if (nouveau) {
        serveur_journalise(constat(chemin, ou, etat.st_uid) + u("Le serveur n'a pas pu le renommer (") +
                           qt_error_string(raison) + u(")\u00A0; supprimez ce dossier."));
    }
    errno = raison;
    return issue_ecart::impossible;
}

} // namespace veldarix::serveur
