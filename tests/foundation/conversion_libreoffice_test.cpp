// The conversions of the read-back tests. With a stand-in for soffice that ends each start as the case
// says: a LibreOffice that crashed is started once more, saying so, and a second crash fails; a failure
// that is no crash is never retried. With LibreOffice itself: it keeps the folders it shares between its
// starts in the conversion's profile.
#include "tests/support/libreoffice_isole.hpp"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using veldarix::essais::conversion_libreoffice;

// Start N ends as the Nth word of FINS says: "abort", killed by SIGABRT; a number, that exit status, as
// soffice's launcher reports the office process killed (134: SIGABRT); no word left, converted. Each
// start adds its arguments to the file DEPARTS.
const QByteArray faux_soffice = R"sh(#!/bin/sh
echo "$*" >>"$DEPARTS"
fin=$(echo "$FINS" | awk -v n="$(wc -l <"$DEPARTS")" '{ print $n }')
case $fin in
abort) kill -ABRT $$ ;;
"") exit 0 ;;
*) exit "$fin" ;;
esac
)sh";

struct cas_de_fins {
    const char* nom;
    const char* fins;
    int departs;
    const char* note;  // in the test's output, or nullptr: nothing said there
    const char* echec; // in the failure's message, or nullptr: converted
};

const char* const crash_puis_reprise =
    "LibreOffice crashed (signal 6) converting a.rtf, b.html to odt; trying once more";

const cas_de_fins cas[] = {
    {"converted at once", "", 1, nullptr, nullptr},
    {"killed by a signal, then converted", "abort", 2, crash_puis_reprise, nullptr},
    {"killed as its launcher reports it, then converted", "134", 2, crash_puis_reprise, nullptr},
    {"crashed twice", "abort 139", 2, crash_puis_reprise, "LibreOffice crashed again (signal 11) converting"},
    {"failed without crashing", "1 0", 1, nullptr, "LibreOffice ended with status 1 converting"},
};

TEST(conversion_libreoffice, reprise_une_fois_apres_un_crash) {
    for (const cas_de_fins& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        QFile script(dossier.filePath("soffice"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(faux_soffice);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environnement = veldarix::essais::environnement_libreoffice(dossier);
        environnement.insert("DEPARTS", dossier.filePath("departs"));
        environnement.insert("FINS", c.fins);
        QDir().mkpath(dossier.filePath("profil/user"));

        testing::internal::CaptureStdout();
        const testing::AssertionResult resultat =
            veldarix::essais::convertit({.profil = dossier.filePath("profil"),
                                         .filtre = "odt",
                                         .sortie = dossier.filePath("odt"),
                                         .fichiers = {dossier.filePath("a.rtf"), dossier.filePath("b.html")},
                                         .environnement = environnement,
                                         .soffice = script.fileName()});
        const std::string sortie = testing::internal::GetCapturedStdout();

        if (c.echec == nullptr)
            EXPECT_TRUE(resultat);
        else
            EXPECT_THAT(std::string(resultat.message()), testing::HasSubstr(c.echec));
        if (c.note == nullptr)
            EXPECT_THAT(sortie, testing::Not(testing::HasSubstr("LibreOffice")));
        else
            EXPECT_THAT(sortie, testing::HasSubstr(c.note));
        QFile departs(dossier.filePath("departs"));
        ASSERT_TRUE(departs.open(QIODevice::ReadOnly));
        const QList<QByteArray> lignes = departs.readAll().trimmed().split('\n');
        EXPECT_EQ(lignes.size(), c.departs);
        EXPECT_EQ(lignes.last(), lignes.first()) << "the same conversion started again";
        if (c.departs == 2) {
            EXPECT_FALSE(QFileInfo::exists(dossier.filePath("profil/user")))
                << "the second start makes its profile anew";
        }
    }
}

// LibreOffice keeps the extensions installed for every account in a folder of its installation, which
// it writes as it starts when it may (as root): the first start on a machine makes its folder there, and
// a start that finds it missing, then sees another start make it an instant before its own try, aborts.
// A conversion of the tests makes that folder in its own profile, shared with no other start. (The
// installation's folder is not watched: other programs on the machine may start LibreOffice meanwhile.)
TEST(conversion_libreoffice, extensions_communes_dans_son_profil) {
    ASSERT_FALSE(QStandardPaths::findExecutable("soffice").isEmpty())
        << "soffice not found: libreoffice-writer-nogui is in deps.txt";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QFile document(dossier.filePath("a.rtf"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("{\\rtf1 a}");
    document.close();

    ASSERT_TRUE(
        veldarix::essais::convertit({.profil = dossier.filePath("profil"),
                                     .filtre = "odt",
                                     .sortie = dossier.filePath("odt"),
                                     .fichiers = {document.fileName()},
                                     .environnement = veldarix::essais::environnement_libreoffice(dossier)}));
    EXPECT_TRUE(QFileInfo::exists(dossier.filePath("odt/a.odt")));
    EXPECT_TRUE(QFileInfo(dossier.filePath("profil/extensions_partagees/uno_packages")).isDir())
        << "LibreOffice made the folder of the extensions for every account elsewhere";
}

} // namespace
