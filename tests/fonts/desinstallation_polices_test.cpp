/*
 * Puts fonts into the test folders, uninstalls them singly or from a list, and compares three
 * traces: the files on disk, the table of active fonts and the journal of what the interface was
 * asked to do. An uninstalled font is not deleted but moved to a private folder under a new name.
 * Tests that install first clear the journal before uninstalling, so that it holds the entries of
 * the uninstallation alone. The table is shared state, refreshed with maj_t_polices_actives()
 * before a status is read.
 */
#include "environnement_polices.hpp"

#include "fonts/desinstallation_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <sys/stat.h>

using namespace veldarix::polices_fonctions;
using ::testing::ElementsAre;

namespace veldarix::essais_polices {

class DesinstallationPolices : public EnvironnementPolices {
  protected:
    // The files in the private folder that received the uninstalled fonts.
    QStringList desinstallees() const {
        return QDir(dossier_polices_desinstallees()).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(DesinstallationPolices, OneFontOnItsOwnIsMovedAwayAndForgotten) {
    installe_police("CodT24N", statut_utilisateur_veldarix, rapport_silencieux());
    ui.journal.clear();
    desinstalle_police("CodT24N", rapport_silencieux());
    EXPECT_FALSE(QFileInfo::exists(utilisateur() + "/Veldarix/CodT24N.ttf"));
    ASSERT_EQ(desinstallees().size(), 1);
    // The moved file takes a suffix of digits after the font's name, so its exact name cannot be
    // written here.
    EXPECT_THAT(desinstallees()[0].toStdString(), ::testing::MatchesRegex("CodT24N_[0-9]+\\.ttf"));
    EXPECT_FALSE(t_noms_polices_actives().contains("CodT24N"));
    EXPECT_THAT(ui.journal, ElementsAre("police"));
    EXPECT_TRUE(ui.polices_application.isEmpty()) << "taken off the application's font database";
    struct stat s {};
    // lstat does not follow links: a symbolic link standing in for the folder would show its own
    // mode and not the 0700 of its target.
    ASSERT_EQ(::lstat(QFile::encodeName(dossier_polices_desinstallees()).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u) << "only the user can write where the files go";
    // The table is built again so that the status comes from what is really installed, not just
    // from the name having been removed above.
    maj_t_polices_actives();
    EXPECT_EQ(retourne_statut_police("CodT24N"), statut_non_installee);
    // Asked again: nothing to find, and nothing reported as installed elsewhere.
    QStringList encore{"CodT24N"};
    desinstalle_polices_selon_tableaux(encore, {}, 0, 0, ui.manu);
    // The list goes in as the fonts to remove and comes back as the fonts removed; nothing was
    // found, so it is empty.
    EXPECT_TRUE(encore.isEmpty());
    EXPECT_EQ(ui.journal.last(), "police");
    EXPECT_EQ(ui.messages(),
              QStringList({QStringLiteral(u"message:Une erreur semble être survenue pendant la "
                                          u"désinstallation d'une police\u00a0!")}));
}

TEST_F(DesinstallationPolices, BeforeAnotherInstallationNothingIsRefreshedOrBroadcast) {
    installe_police("CodT36N", statut_utilisateur, rapport_silencieux());
    ui.journal.clear();
    desinstalle_police("CodT36N", rapport_avant_installation());
    EXPECT_FALSE(QFileInfo::exists(utilisateur() + "/CodT36N.ttf"));
    // The file is gone but its name stays in the table: with this report the refresh is left to
    // the installation that follows.
    EXPECT_TRUE(t_noms_polices_actives().contains("CodT36N"));
    EXPECT_TRUE(ui.journal.isEmpty());
}

TEST_F(DesinstallationPolices, ManualPaneHearsOfTheFontsThatCouldNotGo) {
    installe_polices({"MsiT24N", "MsiT36N"}, statut_utilisateur, rapport_silencieux());
    ui.journal.clear();
    QStringList noms{"MsiT24N", "MsiT48N", "MsiT36N"}; // the middle one is not installed
    desinstalle_polices_selon_tableaux(noms, {}, 0, 0, ui.manu);
    // The font that was not installed is dropped from the list and the order of the others is
    // kept.
    EXPECT_EQ(noms, QStringList({"MsiT24N", "MsiT36N"}));
    // The bar advances for each font asked for, failures included: 3, though 2 files were moved.
    EXPECT_EQ(ui.barre.valeur(), 3);
    EXPECT_THAT(
        ui.journal,
        ElementsAre("police",
                    QStringLiteral(u"message:Une erreur semble être survenue pendant la désinstallation de "
                                   u"plusieurs polices\u00a0!\n\nPour les 3 polices à désinstaller, seuls 2 "
                                   u"fichiers ont pu être désinstallés."),
                    "police"));
}

TEST_F(DesinstallationPolices, FontInstalledElsewhereIsLeftInPlace) {
    // Three places: outside the user's folder, in a subfolder of its Veldarix folder, and directly
    // in the user's folder. Only the last counts as removable; the search for a file to remove
    // does not go down into "plus_bas".
    place_police("C128T24A", ailleurs());
    place_police("C128T24B", utilisateur() + "/Veldarix/plus_bas");
    place_police("C128T24C", utilisateur());
    maj_t_polices_actives();
    EXPECT_EQ(retourne_statut_police("C128T24A"), statut_ailleurs);
    EXPECT_EQ(retourne_statut_police("C128T24B"), statut_ailleurs);
    QStringList noms{"C128T24A", "C128T24B", "C128T24C"};
    desinstalle_polices_selon_tableaux(noms, {}, 0, 0, ui.manu);
    EXPECT_EQ(noms, QStringList({"C128T24C"}));
    EXPECT_TRUE(QFileInfo::exists(ailleurs() + "/C128T24A.ttf"));
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/Veldarix/plus_bas/C128T24B.ttf"));
    EXPECT_FALSE(QFileInfo::exists(utilisateur() + "/C128T24C.ttf"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].endsWith(u"laissées en place\u00a0: C128T24A, C128T24B."));
    // One file out of three was moved, which calls for the singular wording; the two fonts left in
    // place are named at the end of the same message.
    EXPECT_TRUE(ui.messages()[0].contains(u"un seul fichier a pu être désinstallé."));
}

TEST_F(DesinstallationPolices, MoveWorksAcrossFileSystemsAndReplacesNothing) {
    QTemporaryDir memoire("/dev/shm/veldarix-test-XXXXXX");
    ASSERT_TRUE(memoire.isValid());
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(QFile::encodeName(racine.path()).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(memoire.path()).constData(), &b), 0);
    // A plain rename fails between two file systems, so the move has to copy and then delete. That
    // path is exercised only if the device numbers differ; otherwise the test would prove nothing
    // and is skipped.
    if (a.st_dev == b.st_dev)
        GTEST_SKIP() << "/dev/shm and the temporary folder share a file system here";
    place_police("EanT36L", utilisateur());
    // Read before the move, since the source no longer exists when the contents are compared.
    const QByteArray octets = [&] {
        QFile f(utilisateur() + "/EanT36L.ttf");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QFile gene(memoire.filePath("occupe.ttf"));
    ASSERT_TRUE(gene.open(QIODevice::WriteOnly));
    gene.write("x");
    gene.close();
    // The target name is taken: the move must refuse, keep the source and leave the one-byte file
    // as it was.
    EXPECT_FALSE(deplace_fichier(utilisateur() + "/EanT36L.ttf", memoire.path(), "occupe.ttf"));
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/EanT36L.ttf"));
    EXPECT_EQ(QFileInfo(memoire.filePath("occupe.ttf")).size(), 1);
    EXPECT_TRUE(deplace_fichier(utilisateur() + "/EanT36L.ttf", memoire.path(), "EanT36L_1.ttf"));
    EXPECT_FALSE(QFileInfo::exists(utilisateur() + "/EanT36L.ttf"));
    QFile deplace(memoire.filePath("EanT36L_1.ttf"));
    ASSERT_TRUE(deplace.open(QIODevice::ReadOnly));
    EXPECT_EQ(deplace.readAll(), octets);
}

// n is the number of fonts to uninstall and s the number that went. With 1 and 0 the text is
// singular; with 2 and 0 it is plural without counts; with 2 and 1 a sentence gives both counts;
// with 3 and 3 nothing failed and the text is empty. The third argument, the fonts left elsewhere,
// is empty in all the cases.
TEST(MessageDesinstallation, FormsByCounts) {
    const QString plusieurs = QStringLiteral(
        u"Une erreur semble être survenue pendant la désinstallation de plusieurs polices\u00a0!");
    const struct {
        std::int64_t n, s;
        QString texte;
    } cas[] = {
        {1, 0,
         QStringLiteral(u"Une erreur semble être survenue pendant la désinstallation d'une police\u00a0!")},
        {2, 0, plusieurs},
        {2, 1,
         plusieurs + QStringLiteral(u"\n\nPour les 2 polices à désinstaller, un seul fichier a pu être "
                                    u"désinstallé.")},
        {3, 3, QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(texte_message_desinstallation(c.n, c.s, {}), c.texte) << c.n << "/" << c.s;
}

} // namespace veldarix::essais_polices
