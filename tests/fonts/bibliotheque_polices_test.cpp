/*
 * Opens the SQLCipher font library, extracts fonts from it into a temporary folder and compares
 * the bytes, permissions and folder listings with what is expected. Most tests read the supplied
 * library; the others build a small one, or point the settings at a missing or damaged one, to see
 * that a failure gives false and leaves no file. The resource folder and the key are settings that
 * live outside the fixture, so they must be set before the opening that is to use them, and are
 * put back after each test. Alerts and opened addresses go to fakes, whose records the tests read.
 */
#include "fonts/bibliotheque_polices.hpp"
#include "fonts/reglages_polices.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/site_web.hpp"
#include "tables_glyphes.hpp"
#include "tests/support/factices.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

using namespace veldarix;

using namespace veldarix::polices_fonctions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// An unreadable file gives a marker text instead of an empty array, so that a missing font cannot
// pass for an empty one in a comparison.
QByteArray lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

class BibliothequePolices : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        // Set before the test body, so that the download button hands its address to the fake and
        // opens no browser.
        bibliotheque::definit_ouvreur_adresse(ouvreur.fonction());
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the resource folder no longer points into the
        // temporary folder when that one is deleted. Without these three resets the next test
        // would inherit the folder, the key or an opener whose object is gone.
        definit_dossier_ressources(ressources_fournies);
        definit_cle_bibliotheque(QString());
        bibliotheque::definit_ouvreur_adresse({});
    }

    // A library of our own in the temporary folder, made with the given table definition.
    void cree_bibliotheque(const char* table, const char* insertion) {
        // From here on the opening looks for the library in the temporary folder, so the tests
        // that call this never touch the supplied one.
        definit_dossier_ressources(dossier.path());
        sqlite3* base = nullptr;
        const QByteArray chemin = QFile::encodeName(dossier.filePath(nom_fichier_bibliotheque));
        ASSERT_EQ(sqlite3_open(chemin.constData(), &base), SQLITE_OK);
        // SQLCipher needs the key before the first statement that reads or writes the base; given
        // later, it could not encrypt the table created below.
        ASSERT_EQ(applique_cle(base, cle_bibliotheque()), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(base, table, nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(base, insertion, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(base);
    }

    QTemporaryDir dossier;
    // The supplied library's folder, which the next tests read.
    const QString ressources_fournies = dossier_ressources();
    // The alerts asked of the opening, and the addresses it opens.
    essais::messages_factices ui;
    essais::ouvreur_factice ouvreur;
};

TEST_F(BibliothequePolices, EveryFontComesOutByteForByteWithPermissions666) {
    const auto connexion = database_polices_ouvrir(false, &ui);
    ASSERT_TRUE(connexion);
    const auto polices = tables_glyphes::toutes_les_polices();
    // The count guards the loop: an empty or shortened list would otherwise pass with fewer fonts
    // checked.
    ASSERT_EQ(polices.size(), 141u);
    for (const auto& p : polices) {
        const QString cible = dossier.filePath(p.nom + ".ttf");
        ASSERT_TRUE(database_polices_extraire(p.nom, *connexion, cible, 0666)) << p.nom.toStdString();
        EXPECT_EQ(lit(cible), lit(tables_glyphes::dossier_polices_generees() + "/" + p.nom + ".ttf"))
            << p.nom.toStdString();
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(cible).constData(), &info), 0);
        // The exact mode is required whatever the umask: with the usual 022, a file merely created
        // with 0666 would end up as 0644.
        EXPECT_EQ(info.st_mode & 0777, 0666u);
    }
    // Hidden files are counted too, so a temporary file left beside the fonts would make more than
    // 141.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 141);
    EXPECT_THAT(ui.journal, IsEmpty());
}

TEST_F(BibliothequePolices, ExtractionReplacesAnExistingFileWhole) {
    const QString cible = dossier.filePath("C39T12N.ttf");
    QFile ancien(cible);
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    // The old content is long on purpose: a shorter font written over it without truncation would
    // keep a tail of x and fail the comparison.
    ancien.write(QByteArray(500000, 'x'));
    ancien.close();
    const auto connexion = database_polices_ouvrir(false, nullptr);
    ASSERT_TRUE(connexion);
    ASSERT_TRUE(database_polices_extraire("C39T12N", *connexion, cible, 0666));
    EXPECT_EQ(lit(cible), lit(tables_glyphes::dossier_polices_generees() + "/C39T12N.ttf"));
}

TEST_F(BibliothequePolices, ANameWithoutARowGivesFalseAndNoFile) {
    const auto connexion = database_polices_ouvrir(false, nullptr);
    ASSERT_TRUE(connexion);
    // The name is bound, not spliced into the query: a quote is just an unknown name.
    for (const QString nom : {"C39T13N", "", "x' OR '1'='1"}) {
        const QString cible = dossier.filePath("f.ttf");
        EXPECT_FALSE(database_polices_extraire(nom, *connexion, cible, 0666)) << nom.toStdString();
        EXPECT_FALSE(QFile::exists(cible));
    }
    // The supplied library lies elsewhere, so the folder must be wholly empty, with no hidden
    // leftover from the refused names.
    EXPECT_THAT(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
    // The connection stays usable after a failure.
    EXPECT_TRUE(database_polices_extraire("C39T12N", *connexion, dossier.filePath("C39T12N.ttf"), 0666));
}

TEST_F(BibliothequePolices, ATargetThatCannotBeWrittenGivesFalseAndLeavesNothing) {
    const auto connexion = database_polices_ouvrir(false, nullptr);
    ASSERT_TRUE(connexion);
    EXPECT_FALSE(
        database_polices_extraire("C39T12N", *connexion, dossier.filePath("missing/C39T12N.ttf"), 0666));
    // Folders are listed as well: the extraction must not create the absent "missing" folder to
    // reach its target.
    EXPECT_THAT(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                IsEmpty());
}

// A row that is no sound font of its name is never written: cut short, garbage, empty, or the font of
// another name.
TEST_F(BibliothequePolices, ADamagedRowGivesFalseAndNoFile) {
    const QByteArray police = lit(tables_glyphes::dossier_polices_generees() + "/C39T12N.ttf");
    // In order: the first 1000 bytes of a font, as many bytes as the font but all x, no bytes, and
    // a sound font stored under a name that is not its own.
    const std::pair<const char*, QByteArray> lignes[] = {
        {"C39T24N", police.left(1000)},
        {"C39T30N", QByteArray(police.size(), 'x')},
        {"C39T36N", QByteArray()},
        {"C39T48N", police},
    };
    // Builds one INSERT of five rows, the sound one first. Hexadecimal digits need no quoting
    // inside x'...', so any font bytes can be written this way.
    QByteArray insertion = "INSERT INTO t VALUES ('C39T12N', x'" + police.toHex() + "')";
    for (const auto& [nom, octets] : lignes)
        insertion += QByteArray(", ('") + nom + "', x'" + octets.toHex() + "')";
    cree_bibliotheque("CREATE TABLE t (n TEXT, d BLOB)", insertion.constData());
    const auto connexion = database_polices_ouvrir(false, nullptr);
    ASSERT_TRUE(connexion);
    for (const auto& [nom, octets] : lignes) {
        EXPECT_FALSE(
            database_polices_extraire(nom, *connexion, dossier.filePath(QString(nom) + ".ttf"), 0666))
            << nom;
    }
    // The sound row of the same table still comes out on the same connection, so the refusals
    // above are due to the content of their rows and not to the table or the key.
    EXPECT_TRUE(database_polices_extraire("C39T12N", *connexion, dossier.filePath("C39T12N.ttf"), 0666));
    EXPECT_THAT(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                ElementsAre("C39T12N.ttf", nom_fichier_bibliotheque));
}

TEST_F(BibliothequePolices, ATableWithAThirdColumnFailsBeforeAnyFileIsCreated) {
    cree_bibliotheque("CREATE TABLE t (n TEXT, d BLOB, x INTEGER)",
                      "INSERT INTO t VALUES ('C39T12N', x'00', 1)");
    const auto connexion = database_polices_ouvrir(false, nullptr);
    // The opening accepts the three-column table; it is the extraction that must refuse it.
    ASSERT_TRUE(connexion);
    EXPECT_FALSE(database_polices_extraire("C39T12N", *connexion, dossier.filePath("C39T12N.ttf"), 0666));
    EXPECT_FALSE(QFile::exists(dossier.filePath("C39T12N.ttf")));
    EXPECT_THAT(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
                ElementsAre(nom_fichier_bibliotheque));
}

TEST_F(BibliothequePolices, AMissingLibraryGivesNothingSilentlyUnlessAReportIsAsked) {
    definit_dossier_ressources(dossier.path());
    EXPECT_FALSE(database_polices_ouvrir(false, nullptr));
    EXPECT_THAT(ui.journal, IsEmpty());

    // The fake answers each alert with this button text, so it must be set before the call. An
    // alert is recorded as its kind, its text and its buttons, joined by a colon and bars.
    ui.reponse = "Annuler";
    EXPECT_FALSE(database_polices_ouvrir(false, &ui));
    ASSERT_EQ(ui.journal.size(), 1);
    EXPECT_EQ(ui.journal[0], QString::fromUtf8("lien:Un défaut d'installation de Veldarix a été détecté.\n\n"
                                               "Téléchargez sa dernière version puis recommencez "
                                               "l'installation.|Annuler|Télécharger la dernière version"));
    EXPECT_THAT(ouvreur.ouvertes, IsEmpty());

    ui.reponse = QString::fromUtf8("Télécharger la dernière version");
    // Choosing the download opens the page but repairs nothing, so the result is still false.
    EXPECT_FALSE(database_polices_ouvrir(false, &ui));
    ASSERT_EQ(ouvreur.ouvertes.size(), 1);
    EXPECT_EQ(ouvreur.ouvertes[0].toString(), bibliotheque::adresse_page_site("telecharger.html#veldarix"));
    // The fragment must stay a fragment: with its # escaped as %23, the address would name another
    // page.
    EXPECT_TRUE(ouvreur.ouvertes[0].toString().endsWith("#veldarix"));
}

TEST_F(BibliothequePolices, AWrongKeyOrADamagedFileIsRefusedAtOpening) {
    ui.reponse = "Annuler";
    // SQLite accepts a wrong key without complaint and fails only when it reads the first page, so
    // the refusal needs a read during the opening.
    definit_cle_bibliotheque("Veldarix gardien police numerique");
    EXPECT_FALSE(database_polices_ouvrir(false, &ui));
    EXPECT_EQ(ui.journal.size(), 1);

    // Back to the built-in key, so that the next refusal comes from the file alone.
    definit_cle_bibliotheque(QString());
    definit_dossier_ressources(dossier.path());
    QFile abime(dossier.filePath(nom_fichier_bibliotheque));
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    abime.write(QByteArray(8192, '\x5a'));
    abime.close();
    EXPECT_FALSE(database_polices_ouvrir(false, nullptr));
    // Still one alert, the one for the wrong key: the second opening was given no interface to
    // report to.
    EXPECT_EQ(ui.journal.size(), 1);
}

TEST_F(BibliothequePolices, TheKeySettingDefaultsToTheBuiltInKey) {
    const QString cle = cle_bibliotheque_defaut();
    EXPECT_EQ(cle.size(), 33);
    // 33 characters in 34 bytes means that one of them takes two bytes in UTF-8; a key passed on
    // in Latin-1, or cut at 33 bytes, would be another key.
    EXPECT_EQ(cle.toUtf8().size(), 34);
    EXPECT_EQ(cle.split(' ').size(), 4);
    EXPECT_EQ(cle_bibliotheque(), cle);
    definit_cle_bibliotheque("autre cle de test");
    EXPECT_EQ(cle_bibliotheque(), "autre cle de test");
    // A null string does not set an empty key: it brings the built-in one back.
    definit_cle_bibliotheque(QString());
    EXPECT_EQ(cle_bibliotheque(), cle);
}

TEST_F(BibliothequePolices, CreateModeReplacesTheLibraryByAnEmptyEncryptedOne) {
    // Also turns the resource folder to the temporary one; without this step, create mode would
    // replace the supplied library that the other tests read.
    cree_bibliotheque("CREATE TABLE t (n TEXT, d BLOB)", "INSERT INTO t VALUES ('C39T12N', x'00')");
    const auto connexion = database_polices_ouvrir(true, nullptr);
    ASSERT_TRUE(connexion);
    EXPECT_FALSE(database_polices_extraire("C39T12N", *connexion, dossier.filePath("C39T12N.ttf"), 0666));
    EXPECT_THAT(ui.journal, IsEmpty());
}

} // namespace
