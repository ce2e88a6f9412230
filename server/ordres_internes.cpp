#include "server/ordres_internes.hpp"

#include "server/dossiers_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/identite_processus.hpp"
#include "server/serveur_etat.hpp"
#include "server/session.hpp"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace veldarix::serveur {
namespace {

constexpr std::pair<ordre_interne, std::string_view> mots_ordres[] = {
    {ordre_interne::montre, "Mont"},
    {ordre_interne::erreur, "Erre"},
    {ordre_interne::etat, "Etat"},
    {ordre_interne::quitte, "Quit"},
};

} // namespace

QByteArray instruction_interne(ordre_interne ordre, const QString& argument, const QByteArray& destinataire) {
    QByteArray contenu("Veldarix");
    for (const auto& [o, mot] : mots_ordres) {
        if (o == ordre) {
            contenu.append(mot.data(), static_cast<qsizetype>(mot.size()));
        }
    }
    return contenu + argument.toUtf8() + '\0' + destinataire;
}

std::optional<ordre_interne> lit_ordre_interne(std::string_view mot) {
    for (const auto& [ordre, m] : mots_ordres) {
        if (m == mot) {
            return ordre;
        }
    }
    return std::nullopt;
}

suite_ordre_interne lit_suite_ordre_interne(std::string_view suite) {
    // Neither a path nor a text of the program holds a null byte.
    const std::size_t separateur = suite.rfind('\0');
    if (separateur == std::string_view::npos) {
        return {suite, {}};
    }
    const std::string_view destinataire = suite.substr(separateur + 1);
    return {suite.substr(0, separateur),
            QByteArray(destinataire.data(), static_cast<qsizetype>(destinataire.size()))};
}

namespace {

constexpr std::string_view prefixe_aleatoire = "Veldarix_instruction_interne-";
constexpr std::string_view extension = ".txt";

// An order of this user's that the server has not read yet: the one thing worth waiting for.
bool ordre_en_attente(const QByteArray& chemin) {
    struct stat etat {};
    return ::lstat(chemin.constData(), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid();
}

// What holds the name of an order file, as a clause that follows the name.
QString obstacle_ordre(const QByteArray& chemin) {
    struct stat etat {};
    if (::lstat(chemin.constData(), &etat) != 0) {
        return QStringLiteral("n'a pas pu être écrit");
    }
    if (S_ISDIR(etat.st_mode)) {
        return QStringLiteral("est pris par un dossier");
    }
    if (etat.st_uid != ::geteuid()) {
        return QStringLiteral("est pris par un fichier d'un autre compte (uid %1)").arg(etat.st_uid);
    }
    if (S_ISREG(etat.st_mode)) {
        return QStringLiteral("est pris par un ordre précédent, que le serveur n'a pas lu");
    }
    return QStringLiteral("est pris par un fichier spécial");
}

bool echec(QString* pourquoi, const QString& texte) {
    if (pourquoi != nullptr) {
        *pourquoi = texte;
    }
    return false;
}

// The order's name with a part chosen at random, which no account can take in advance.
QByteArray nom_aleatoire() {
    return QByteArray(prefixe_aleatoire.data(), static_cast<qsizetype>(prefixe_aleatoire.size())) +
           partie_aleatoire() + QByteArray(extension.data(), static_cast<qsizetype>(extension.size()));
}

bool echec_sur(QString* pourquoi, const QByteArray& chemin) {
    return echec(pourquoi,
                 QStringLiteral("le nom «\u00A0%1\u00A0» %2.")
                     .arg(QDir::toNativeSeparators(QFile::decodeName(chemin)), obstacle_ordre(chemin)));
}

bool est_nom_aleatoire(QByteArrayView nom) {
    const auto debut =
        QByteArrayView(prefixe_aleatoire.data(), static_cast<qsizetype>(prefixe_aleatoire.size()));
    const auto fin = QByteArrayView(extension.data(), static_cast<qsizetype>(extension.size()));
    if (nom.size() != debut.size() + 1 + chiffres_aleatoires + fin.size() || !nom.startsWith(debut) ||
        !nom.endsWith(fin) || nom[debut.size()] != 'x') {
        return false;
    }
    for (const char c : nom.sliced(debut.size() + 1, chiffres_aleatoires)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// Whether the file holds an order for the server that this process's session names.
bool ordre_pour_ce_serveur(const QByteArray& chemin, const QByteArray& serveur) {
    QFile fichier(QFile::decodeName(chemin));
    if (!fichier.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray contenu = fichier.readAll();
    return contenu.startsWith("Veldarix") && contenu.size() >= 12 &&
           designe(lit_suite_ordre_interne(contenu.toStdString().substr(12)).destinataire, serveur);
}

} // namespace

bool serveur_fi_instruction_interne_cree(const QByteArray& contenu, mode_localisation mode, QString* pourquoi,
                                         ordre_depose* depose) {
    const QString instructions = serveur_fi_dossier_instructions_depot(mode);
    if (instructions.isEmpty()) {
        const QString raison = serveur_erreur_sous_dossier().isEmpty() ? serveur_erreur_dossier()
                                                                       : serveur_erreur_sous_dossier();
        return echec(pourquoi, raison.isEmpty()
                                   ? QStringLiteral("le dossier des instructions est inutilisable.")
                                   : raison);
    }
    const QByteArray dossier = QFile::encodeName(instructions) + '/';
    const QByteArray source = dossier + '_' + nom_aleatoire();
    if (!ecrit_fichier_partage(QFile::decodeName(source), contenu)) {
        return echec_sur(pourquoi, source);
    }
    struct stat ecrit {};
    const bool vu = ::lstat(source.constData(), &ecrit) == 0;
    const auto laisse_sous = [&](const QByteArray& chemin) {
        if (depose != nullptr) {
            *depose = {chemin, vu ? ecrit.st_dev : 0, vu ? ecrit.st_ino : 0};
        }
        return true;
    };
    const auto abandonne = [&](const QByteArray& chemin) {
        ::unlink(source.constData());
        return echec_sur(pourquoi, chemin);
    };
    const QByteArray destination = dossier + nom_instruction_interne;
    // An order still waiting is the server's to read: wait for it rather than replace it.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!renomme_sans_remplacer(source, destination)) {
        if (errno == EEXIST && !ordre_en_attente(destination)) {
            // Another entry keeps the name from this account's orders: the order takes one of its own.
            const QByteArray ailleurs = dossier + nom_aleatoire();
            return renomme_sans_remplacer(source, ailleurs) ? laisse_sous(ailleurs) : abandonne(ailleurs);
        }
        if (errno != EEXIST || std::chrono::steady_clock::now() > limite) {
            return abandonne(destination);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return laisse_sous(destination);
}

bool reprend_ordre(const ordre_depose& ordre) {
    // Moved first under a name that no pass reads: the server claims an order by a rename too, and only
    // one of the two renames succeeds.
    const QByteArray dossier = ordre.chemin.left(ordre.chemin.lastIndexOf('/') + 1);
    const QByteArray a_l_ecart = dossier + '_' + nom_aleatoire();
    if (!renomme_sans_remplacer(ordre.chemin, a_l_ecart)) {
        return false;
    }
    struct stat etat {};
    if (::lstat(a_l_ecart.constData(), &etat) == 0 && etat.st_dev == ordre.peripherique &&
        etat.st_ino == ordre.inode) {
        ::unlink(a_l_ecart.constData());
        return true;
    }
    // An order left after this one was taken, under the same name: it goes back, or where a third took
    // that name meanwhile, under a name of its own that the scanning reads.
    if (!renomme_sans_remplacer(a_l_ecart, ordre.chemin)) {
        renomme_sans_remplacer(a_l_ecart, dossier + nom_aleatoire());
    }
    return false;
}

bool est_nom_d_ordre(QByteArrayView nom) {
    return nom == QByteArrayView(nom_instruction_interne) || est_nom_aleatoire(nom);
}

void retire_ordres_abandonnes() {
    const auto serveur = serveur_identite_session();
    const QString instructions = serveur_fi_dossier_instructions(mode_localisation::scan);
    if (!serveur || instructions.isEmpty()) {
        return;
    }
    const QByteArray dossier = QFile::encodeName(instructions);
    DIR* flux = ::opendir(dossier.constData());
    if (flux == nullptr) {
        return;
    }
    while (const dirent* e = ::readdir(flux)) {
        const QByteArrayView nom(e->d_name);
        if (!nom.startsWith('_') || !est_nom_aleatoire(nom.sliced(1))) {
            continue;
        }
        const QByteArray chemin = dossier + '/' + nom.toByteArray();
        struct stat etat {};
        if (::lstat(chemin.constData(), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
            !ordre_pour_ce_serveur(chemin, *serveur)) {
            ::unlink(chemin.constData());
        }
    }
    ::closedir(flux);
}

} // namespace veldarix::serveur
