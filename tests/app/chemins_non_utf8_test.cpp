// Paths whose names hold bytes that are not UTF-8 (a Latin-1 "é" from an older system or a mounted
// share) are used as the bytes they were given, never as another path: a file given to "-p", or alone, is
// read and answered, and is named with "?" for those bytes. The server folder, which the program cannot hold
// under such a name, is refused by every launch that needs it, with status 1: nothing is made, neither there
// nor under a name of its own. No server runs there: "-q" says nothing and ends with status 0.

#include "serveur_sans_fenetre.hpp"

#include <QDir>

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

// "café" in Latin-1, as printf writes it.
constexpr const char* cafe_latin1 = "caf\\351";

class chemins_non_utf8 : public serveur_sans_fenetre {
  protected:
    // The bytes of racine's path, then the name given as printf writes it.
    QByteArray octets(const char* nom) const {
        QByteArray chemin = QFile::encodeName(racine.path()) + '/';
        for (const char* c = nom; *c != '\0'; ++c) {
            if (c[0] == '\\' && c[1] == '3') {
                chemin += static_cast<char>(std::strtol(QByteArray(c + 1, 3).constData(), nullptr, 8));
                c += 3;
            } else {
                chemin += *c;
            }
        }
        return chemin;
    }

    // What printf is given to write that path; empty for none.
    QString format_printf(const char* nom) const {
        return nom != nullptr ? racine.path() + u'/' + QString::fromLatin1(nom) : QString();
    }

    static bool existe(const QByteArray& chemin) {
        struct stat etat {};
        return ::lstat(chemin.constData(), &etat) == 0;
    }

    // The names in a folder.
    static QList<QByteArray> noms(const QByteArray& dossier) {
        QList<QByteArray> liste;
        DIR* flux = ::opendir(dossier.constData());
        if (flux == nullptr) {
            return liste;
        }
        while (const dirent* entree = ::readdir(flux)) {
            if (std::strcmp(entree->d_name, ".") != 0 && std::strcmp(entree->d_name, "..") != 0) {
                liste << QByteArray(entree->d_name);
            }
        }
        ::closedir(flux);
        return liste;
    }
};

TEST_F(chemins_non_utf8, utilises_tels_quels_ou_refuses) {
    const QByteArray demande = "\xC2\xA7Veldarix\n13\nP0100\n400638133393";
    ecrit(racine.filePath(QStringLiteral("demande.txt")), demande);
    ecrit_octets(octets("demande\\351.txt"), demande);
    ecrit_octets(octets("lettre\\351.txt"), "Bonjour");
    ASSERT_EQ(::mkdir(octets(cafe_latin1).constData(), 0777), 0);
    const QString refus =
        QStringLiteral("Le nom du dossier «\u00A0%1\u00A0» (%2) n'est pas en UTF-8\u00A0; Veldarix "
                       "ne peut pas y tenir son dossier serveur.");
    const QString refus_partage =
        refus.arg(racine.path() + QStringLiteral("/caf?"), QStringLiteral("variable VELDARIX_SHARED_DIR"));
    const QString refus_documents =
        refus.arg(racine.path() + QStringLiteral("/caf?/Documents"), QStringLiteral("dossier des documents"));
    // Where the name that is not UTF-8 stands.
    enum class ou { chemin, partage, maison };
    struct cas {
        const char* quoi;
        ou nom;
        QStringList arguments;
        int code;
        QString dit; // on standard error
        bool repond; // Result_13.txt in partage()'s server folder, with the result of demande
    };
    const QStringList f = {QStringLiteral("-f"), QStringLiteral("13"),    QStringLiteral("U8"),
                           QStringLiteral("10"), QStringLiteral("P0100"), QStringLiteral("400638133393")};
    const QStringList p = {QStringLiteral("-p"), racine.filePath(QStringLiteral("demande.txt"))};
    const QStringList o = {QStringLiteral("-o")};
    const QStringList q = {QStringLiteral("-q")};
    const cas table[] = {
        {"server folder by VELDARIX_SHARED_DIR, -o", ou::partage, o, 1, refus_partage, false},
        {"server folder by VELDARIX_SHARED_DIR, -f", ou::partage, f, 1, refus_partage, false},
        {"server folder by VELDARIX_SHARED_DIR, -p", ou::partage, p, 1, refus_partage, false},
        {"server folder in the documents of HOME, -o", ou::maison, o, 1, refus_documents, false},
        {"server folder in the documents of HOME, -f", ou::maison, f, 1, refus_documents, false},
        // No server can serve such a folder: none runs there, which "-q" makes nothing of.
        {"server folder by VELDARIX_SHARED_DIR, -q", ou::partage, q, 0, {}, false},
        {"server folder in the documents of HOME, -q", ou::maison, q, 0, {}, false},
        {"-p, an instruction file",
         ou::chemin,
         {QStringLiteral("-p"), QStringLiteral("demande\\351.txt")},
         0,
         {},
         true},
        {"an instruction file given alone", ou::chemin, {QStringLiteral("demande\\351.txt")}, 0, {}, true},
        {"-p, a missing file",
         ou::chemin,
         {QStringLiteral("-p"), QStringLiteral("absent\\351.txt")},
         1,
         QStringLiteral(" -p %1/absent?.txt\nmais la seconde partie n'est pas le chemin d'un fichier.")
             .arg(racine.path()),
         false},
        {"-p, not an instruction file",
         ou::chemin,
         {QStringLiteral("-p"), QStringLiteral("lettre\\351.txt")},
         1,
         QStringLiteral("Le fichier «\u00A0lettre?.txt », transmis par ligne de commande, ne présente pas un "
                        "entête de fichier d'instructions valide"),
         false},
    };
    const QString resultat = resultats() + QStringLiteral("/Result_13.txt");
    for (const cas& c : table) {
        SCOPED_TRACE(c.quoi);
        QFile::remove(resultat);
        const QString autre_nom = racine.filePath(QStringLiteral("caf\uFFFD"));
        QDir(autre_nom).removeRecursively();
        // The bytes reach the program through printf: QProcess hands over only UTF-8.
        QStringList arguments = c.arguments;
        QString script = QStringLiteral("exec \"$0\" \"$@\"");
        if (c.nom == ou::chemin) {
            variables_en_plus.insert(QStringLiteral("CHEMIN_OCTETS"),
                                     format_printf(qPrintable(arguments.takeLast())));
            script += QStringLiteral(" \"$(printf \"$CHEMIN_OCTETS\")\"");
        } else {
            variables_en_plus.insert(QStringLiteral("DOSSIER_OCTETS"), format_printf(cafe_latin1));
            script.prepend(
                c.nom == ou::partage
                    ? QStringLiteral("export VELDARIX_SHARED_DIR=\"$(printf \"$DOSSIER_OCTETS\")\"; ")
                    : QStringLiteral("unset VELDARIX_SHARED_DIR; export HOME=\"$(printf "
                                     "\"$DOSSIER_OCTETS\")\"; "));
        }
        lanceur = {QStringLiteral("/bin/sh"), QStringLiteral("-c"), script};
        QProcess processus;
        demarre(processus, arguments);
        lanceur.clear();
        processus.closeWriteChannel();
        const bool fini = processus.waitForFinished(20000);
        if (!fini) {
            // A server started on some folder: stopped, as a failure.
            processus.kill();
            processus.waitForFinished(5000);
        }
        EXPECT_TRUE(fini);
        EXPECT_EQ(processus.exitCode(), c.code);
        const QByteArray erreurs = processus.readAllStandardError();
        if (c.dit.isEmpty()) {
            EXPECT_EQ(erreurs, QByteArray());
        } else {
            EXPECT_THAT(erreurs.toStdString(), HasSubstr(c.dit.toStdString()));
        }
        EXPECT_EQ(lit(resultat), c.repond ? QByteArray("(:AKGDSL=XXX^XV:") : QByteArray());
        // Nothing under another name, nothing in the folder it could not hold.
        EXPECT_FALSE(existe(QFile::encodeName(autre_nom)));
        EXPECT_EQ(noms(octets(cafe_latin1)), QList<QByteArray>{});
    }
}

} // namespace
