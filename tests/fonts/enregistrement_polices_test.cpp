/*
 * Checks the saving of library fonts as plain files in a folder the user picks, and the report
 * that follows. ui.dossier_choisi stands in for the user's choice; enregistre_polices writes the
 * files there and its report lands in the shared journal as a link alert. The tests then compare
 * the files on disk and the journal with what is expected. The wording function is also called
 * directly, with counts that need no files.
 */
#include "environnement_polices.hpp"

#include "fonts/enregistrement_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "tests/support/droits_fichiers.hpp"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <sys/stat.h>

using namespace veldarix::polices_fonctions;
using ::testing::ElementsAre;

namespace veldarix::essais_polices {

// Serves twice: as the link text expected in a report, and as the answer that makes the fake alert
// behave as if the link had been chosen.
const QString ouvrir = QStringLiteral("Ouvrir le dossier d'enregistrement");

// The report of a save: an alert with "OK" and the link that opens the folder.
QString lien(const QString& texte) {
    return "lien:" + texte + "|OK|" + ouvrir;
}

class EnregistrementPolices : public EnvironnementPolices {
  protected:
    void SetUp() override {
        EnvironnementPolices::SetUp();
        // The folder lies under the fixture's temporary root, so the saved files disappear with
        // it.
        ui.dossier_choisi = chemin("choisi");
        ASSERT_TRUE(QDir().mkpath(ui.dossier_choisi));
    }
    QString fichier(const QString& nom) const { return ui.dossier_choisi + "/" + nom + ".ttf"; }
};

TEST_F(EnregistrementPolices, SavedFontsComeOutWhole) {
    enregistre_polices({"ItfT75N", "ItfT108N"}, ui.manu);
    for (const char* nom : {"ItfT75N", "ItfT108N"})
        EXPECT_TRUE(fichier_police_valide(fichier(nom), nom)) << nom;
    // The whole journal is compared, so a second alert or a folder opened unasked would fail the
    // test too.
    EXPECT_THAT(ui.journal,
                ElementsAre(lien(QStringLiteral(u"2 polices ont été enregistrées en tant que "
                                                u"fichiers, à charge pour vous de les installer par le moyen "
                                                u"de votre choix"))));
}

// A saved font is the user's own file, with the user's default permissions: no other account may replace it
// before it is installed.
TEST_F(EnregistrementPolices, SavedFontsHaveTheUsersDefaultPermissions) {
    // umask can only be read by setting it, so this call fetches the old mask for the end of the
    // test; the 0 is replaced in the first round.
    const mode_t masque_avant = ::umask(0);
    for (const mode_t masque : {mode_t(022), mode_t(002), mode_t(077)}) {
        ::umask(masque);
        // A valid font already there is not rewritten and would keep the mode of the previous
        // round, so it has to go first.
        QFile::remove(fichier("EanT18N"));
        enregistre_polices({"EanT18N"}, ui.manu);
        // For example 0666 without 022 is 0644, without 002 it is 0664, and without 077 it is
        // 0600.
        EXPECT_EQ(essais::mode_de(fichier("EanT18N")), 0666 & ~masque) << "umask " << std::oct << masque;
    }
    ::umask(masque_avant);
}

TEST_F(EnregistrementPolices, OneFontAlreadyThereIsNamedAndNotRewritten) {
    place_police("UpcT30L", ui.dossier_choisi);
    struct stat avant {
    }, apres{};
    ::stat(QFile::encodeName(fichier("UpcT30L")).constData(), &avant);
    // With this answer the alert acts as if its link was chosen, which explains the second journal
    // entry, "ouvre:" with the folder.
    ui.alertes.reponse = ouvrir;
    enregistre_polices({"UpcT30L"}, ui.manu);
    ::stat(QFile::encodeName(fichier("UpcT30L")).constData(), &apres);
    // A new file moved over the old one would show another inode number.
    EXPECT_EQ(avant.st_ino, apres.st_ino);
    EXPECT_THAT(ui.journal,
                ElementsAre(lien(QStringLiteral(u"La police UpcT30L était déjà enregistrée en tant "
                                                u"que fichier dans le dossier choisi\u00a0!")),
                            "ouvre:" + ui.dossier_choisi));
}

TEST_F(EnregistrementPolices, BrokenFileOfThatNameIsReplacedAndCountedSaved) {
    // An empty file under the font's name is not a valid font, so it does not count as already
    // saved. It is replaced, and both names end up in the count of 2.
    QFile vide(fichier("EanT18N"));
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    vide.close();
    enregistre_polices({"EanT18N", "EanT24N"}, ui.manu);
    EXPECT_TRUE(fichier_police_valide(fichier("EanT18N"), "EanT18N"));
    EXPECT_THAT(ui.messages(),
                ElementsAre(lien(QStringLiteral(u"2 polices ont été enregistrées en tant que "
                                                u"fichiers, à charge pour vous de les installer par le "
                                                u"moyen de votre choix"))));
}

TEST_F(EnregistrementPolices, MixedOutcomesGiveOneParagraphEach) {
    place_police("C39T24N", ui.dossier_choisi);
    // A name the library does not hold fails; so does a folder in the way.
    ASSERT_TRUE(QDir().mkpath(fichier("C39T36N")));
    // One name per outcome and two failures: C39T24N is already there, C39T18N is saved, C39T99N
    // is not in the library, and C39T36N is blocked by a folder bearing its file name.
    enregistre_polices({"C39T24N", "C39T18N", "C39T99N", "C39T36N"}, ui.manu);
    // The paragraphs come in a fixed order, saved, already there, failed, with a blank line
    // between them. One font saved out of four is still counted and not named.
    EXPECT_THAT(
        ui.messages(),
        ElementsAre(lien(QStringLiteral(
            u"1 police a été enregistrée en tant que fichier, à charge pour vous de l'installer par "
            u"le moyen de votre choix\n\n1 police était déjà enregistrée en tant que fichier dans le dossier "
            u"choisi\u00a0!\n\n2 polices n'ont pas pu être enregistrées en tant que fichier dans le dossier "
            u"choisi\u00a0!"))));
    EXPECT_FALSE(QFileInfo::exists(fichier("C39T99N"))) << "no empty file left for a failure";
}

// Covers two ways out before any work: an empty list with a folder chosen, and a name with no
// folder chosen. One look at the journal afterwards serves for both.
TEST_F(EnregistrementPolices, NothingHappensWithoutNamesOrFolder) {
    enregistre_polices({}, ui.manu);
    ui.dossier_choisi.clear();
    enregistre_polices({"C39T24N"}, ui.manu);
    EXPECT_TRUE(ui.journal.isEmpty());
}

// The arguments are the number of fonts asked for, a name, then the counts saved, already there
// and failed. The first one decides between naming and counting: 1 gives the name, 5 gives "3
// polices" and "2 polices". An outcome with count 0 gets no paragraph.
TEST(TexteEnregistrement, SingleFontIsNamedSeveralAreCounted) {
    EXPECT_EQ(
        texte_enregistrement(1, "CodT12N", 0, 0, 1),
        QStringLiteral(u"La police CodT12N n'a pas pu être enregistrée en tant que fichier dans le dossier "
                       u"choisi\u00a0!"));
    EXPECT_EQ(texte_enregistrement(5, "CodT12N", 0, 3, 2),
              QStringLiteral(
                  u"3 polices étaient déjà enregistrées en tant que fichier dans le dossier "
                  u"choisi\u00a0!\n\n2 polices n'ont pas pu être enregistrées en tant que fichier dans le "
                  u"dossier choisi\u00a0!"));
    EXPECT_EQ(
        texte_enregistrement(1, "CodT12N", 1, 0, 0),
        QStringLiteral(u"La police CodT12N a été enregistrée en tant que fichier, à charge pour vous de "
                       u"l'installer par le moyen de votre choix"));
}

} // namespace veldarix::essais_polices
