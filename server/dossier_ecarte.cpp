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

// What the history says of a folder in each place: set aside (%1 the folder, %2 its owner, %3 its new
// name), or left where it is (%3 why).
struct textes_lieu {
    const char* ecarte;
    const char* laisse;
};

const textes_lieu& textes(dossier_du_serveur ou) {
    static const textes_lieu instructions{
        "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte un nom de travail du "
        "serveur%2.\nLe serveur l'a renommé «\u00A0%3\u00A0», un nom qu'il ne lit jamais, pour traiter le "
        "fichier d'instructions de ce nom\u00A0; supprimez ce dossier.",
        "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte un nom de travail du "
        "serveur%2.\nLe serveur n'a pas pu le renommer (%3)\u00A0; il traite le fichier d'instructions de ce "
        "nom sous un autre nom. Supprimez ce dossier."};
    static const textes_lieu resultats{
        "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des résultats, porte le nom d'un fichier de "
        "résultats%2.\nLe serveur l'a renommé «\u00A0%3\u00A0», un nom qu'il ne lit jamais, pour y écrire la "
        "réponse de ce numéro\u00A0; supprimez ce dossier.",
        "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des résultats, porte le nom d'un fichier de "
        "résultats%2.\nLe serveur n'a pas pu le renommer (%3)\u00A0; supprimez ce dossier."};
    static const textes_lieu erreurs{
        "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des erreurs, porte le nom d'un fichier "
        "d'instructions erroné%2.\nLe serveur l'a renommé «\u00A0%3\u00A0», un nom qu'il ne lit jamais, "
        "pour y transférer le fichier d'instructions erroné de ce nom\u00A0; supprimez ce dossier.",
        "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des erreurs, porte le nom d'un fichier "
        "d'instructions erroné%2.\nLe serveur n'a pas pu le renommer (%3)\u00A0; supprimez ce dossier."};
    static const textes_lieu ordres{
        "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte le nom des ordres que "
        "les lancements de Veldarix transmettent au serveur%2.\nLe serveur l'a renommé «\u00A0%3\u00A0», un "
        "nom qu'il ne lit jamais\u00A0; supprimez ce dossier.",
        "Le dossier «\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte le nom des ordres que "
        "les lancements de Veldarix transmettent au serveur%2.\nLe serveur n'a pas pu le renommer "
        "(%3)\u00A0; les ordres lui parviennent sous un autre nom. Supprimez ce dossier."};
    switch (ou) {
    case dossier_du_serveur::instructions:
        return instructions;
    case dossier_du_serveur::ordres:
        return ordres;
    case dossier_du_serveur::resultats:
        return resultats;
    case dossier_du_serveur::erreurs:
        break;
    }
    return erreurs;
}

// Sets the entry aside and says so in the history; or says, the first time only, that it stays. `texte`
// words either, from its text in `t` and the last of its arguments (the new name, or the system's reason).
template <typename Texte>
bool ecarte_et_dit(const QByteArray& chemin, const struct stat& etat, const textes_lieu& t, Texte texte) {
    if (const auto ecarte_sous = ecarte(chemin)) {
        serveur_journalise(texte(t.ecarte, nom_affichable(*ecarte_sous)));
        return true;
    }
    const int raison = errno;
    bool nouveau = false;
    {
        const std::lock_guard verrou(verrou_signales);
        nouveau = !signales.contains({etat.st_dev, etat.st_ino});
        signales.insert({etat.st_dev, etat.st_ino});
    }
    if (nouveau) {
        serveur_journalise(texte(t.laisse, qt_error_string(raison)));
    }
    errno = raison;
    return false;
}

} // namespace

bool ecarte_reclame_devance(const QByteArray& chemin, const QByteArray& nom_client) {
    static const textes_lieu devance{
        "Le fichier «\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte un nom de travail du "
        "serveur%2.\nIl attend d'être repris plus tard, mais un nouveau fichier «\u00A0%3\u00A0» porte le "
        "nom qu'il reprendrait\u00A0: le serveur l'a renommé «\u00A0%4\u00A0», un nom qu'il ne lit jamais, "
        "pour traiter le nouveau\u00A0; supprimez ce fichier.",
        "Le fichier «\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte un nom de travail du "
        "serveur%2.\nIl attend d'être repris plus tard, mais un nouveau fichier «\u00A0%3\u00A0» porte le "
        "nom qu'il reprendrait, et le serveur n'a pas pu le renommer (%4)\u00A0; supprimez ce fichier."};
    struct stat etat {};
    if (::lstat(chemin.constData(), &etat) != 0) {
        return false;
    }
    return ecarte_et_dit(chemin, etat, devance, [&](const char* modele, const QString& dernier) {
        return QString::fromUtf8(modele).arg(nom_affichable(chemin), mention_autre_compte(etat.st_uid),
                                             nom_affichable(nom_client), dernier);
    });
}

issue_ecart ecarte_dossier_genant(const QByteArray& chemin, dossier_du_serveur ou) {
    struct stat etat {};
    if (::lstat(chemin.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode)) {
        return issue_ecart::aucun_dossier;
    }
    const bool reussi =
        ecarte_et_dit(chemin, etat, textes(ou), [&](const char* modele, const QString& dernier) {
            return QString::fromUtf8(modele).arg(nom_affichable(chemin), mention_autre_compte(etat.st_uid),
                                                 dernier);
        });
    return reussi ? issue_ecart::ecarte : issue_ecart::impossible;
}

} // namespace veldarix::serveur
