// The build's font packer, run as the build runs it, on a font folder of the test's own: it packs sound
// fonts, and refuses a font that the installer would refuse (cut short, empty, of another name), failing
// the build with a message that names the file and writing no library, an earlier one left as it was.
#include "fonts/bibliotheque_polices.hpp"
#include "tests/nom_de_cas.hpp"
#include "tests/support/contenu_fichier.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QByteArray police_generee(const char* nom) {
    return contenu(
        QDir(QStringLiteral(VELDARIX_POLICES_GENEREES)).filePath(QString::fromLatin1(nom) + ".ttf"));
}

struct cas_empaquetage {
    const char* nom;
    // The bytes put in the folder under the name EanT36L.ttf.
    QByteArray octets;
    bool accepte;
};

void PrintTo(const cas_empaquetage& cas, std::ostream* os) {
    *os << cas.nom;
}

class Empaquetage : public ::testing::TestWithParam<cas_empaquetage> {};

TEST_P(Empaquetage, PacksOnlyAFontTheInstallerWouldTake) {
    const cas_empaquetage& cas = GetParam();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QDir polices(dossier.filePath("polices"));
    ASSERT_TRUE(QDir().mkpath(polices.path()));
    QFile liste(polices.filePath("polices.txt"));
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.write("C39T12N\nEanT36L\n");
    liste.close();
    QFile sure(polices.filePath("C39T12N.ttf"));
    ASSERT_TRUE(sure.open(QIODevice::WriteOnly));
    sure.write(police_generee("C39T12N"));
    sure.close();
    QFile essayee(polices.filePath("EanT36L.ttf"));
    ASSERT_TRUE(essayee.open(QIODevice::WriteOnly));
    essayee.write(cas.octets);
    essayee.close();
    const QString bibliotheque = dossier.filePath(veldarix::polices_fonctions::nom_fichier_bibliotheque);
    QFile ancienne(bibliotheque);
    ASSERT_TRUE(ancienne.open(QIODevice::WriteOnly));
    ancienne.write("la bibliothèque d'avant");
    ancienne.close();

    QProcess empaqueteur;
    empaqueteur.start(QStringLiteral(EMPAQUETEUR), {polices.path(), bibliotheque});
    ASSERT_TRUE(empaqueteur.waitForFinished(60000));
    const QString erreurs = QString::fromUtf8(empaqueteur.readAllStandardError());
    EXPECT_EQ(empaqueteur.exitStatus(), QProcess::NormalExit);
    if (cas.accepte) {
        EXPECT_EQ(empaqueteur.exitCode(), 0) << erreurs.toStdString();
        EXPECT_NE(contenu(bibliotheque), QByteArray("la bibliothèque d'avant"));
    } else {
        EXPECT_NE(empaqueteur.exitCode(), 0);
        EXPECT_TRUE(erreurs.contains(essayee.fileName())) << erreurs.toStdString();
        EXPECT_EQ(contenu(bibliotheque), QByteArray("la bibliothèque d'avant"));
    }
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{veldarix::polices_fonctions::nom_fichier_bibliotheque});
}

const cas_empaquetage cas[] = {
    {"sound", police_generee("EanT36L"), true},
    {"cut_to_1000_bytes", police_generee("EanT36L").left(1000), false},
    {"empty", QByteArray(), false},
    {"another_font", police_generee("EanT18N"), false},
};

INSTANTIATE_TEST_SUITE_P(Polices, Empaquetage, ::testing::ValuesIn(cas), veldarix::nom_de_cas{});

} // namespace
