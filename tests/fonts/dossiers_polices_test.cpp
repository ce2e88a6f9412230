/*
 * Checks where the font folders are found, when they are created and with which permissions, how
 * the rights level is derived from them, and how a font's status follows from the folder of its
 * file. Refused access is declared through refus_ecriture and refus_lecture, which the fixture's
 * access check consults, so those results are the same for the superuser. The permission tests
 * instead read the real mode and group from disk.
 */
#include "environnement_polices.hpp"

#include "fonts/polices_actives.hpp"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace veldarix::polices_fonctions;

namespace veldarix::essais_polices {

class DossiersPolices : public EnvironnementPolices {};

// Asking for the user's folder creates it when it is missing. Asking for the computer's folder
// returns an empty path and leaves the disk alone, even when its product subfolder is asked for.
TEST_F(DossiersPolices, UserFolderIsCreatedTheComputerOneNever) {
    ASSERT_TRUE(QDir(utilisateur()).removeRecursively());
    ASSERT_TRUE(QDir(ordinateur()).removeRecursively());
    EXPECT_EQ(fi_dossier_polices_utilisateur(), utilisateur());
    EXPECT_TRUE(QFileInfo(utilisateur()).isDir());
    EXPECT_TRUE(fi_dossier_polices_ordinateur().isEmpty());
    EXPECT_TRUE(fi_dossier_polices_ordinateur_Veldarix().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ordinateur()));
    // Back again: the cache was dropped, the folder is found afresh.
    ASSERT_TRUE(QDir().mkpath(ordinateur()));
    EXPECT_EQ(fi_dossier_polices_ordinateur(), ordinateur());
}

TEST_F(DossiersPolices, RightsLevelIsDecidedOnceFromTheComputerFolder) {
    // Level 0 means undecided. It clears the level 4 set by SetUp, so that the next call has to
    // work it out.
    definit_droits_polices(0);
    ASSERT_TRUE(QDir(ordinateur()).removeRecursively());
    // Without a computer folder no level is assigned and 0 stays, which lets the call after mkpath
    // try again.
    EXPECT_FALSE(droits_version_polices_affecte());
    EXPECT_EQ(droits_polices(), 0);
    ASSERT_TRUE(QDir().mkpath(ordinateur()));
    // A computer folder that exists but refuses writing gives level 2; a writable one gives 4, as
    // the end of the test shows.
    refus_ecriture << ordinateur();
    EXPECT_TRUE(droits_version_polices_affecte());
    EXPECT_EQ(droits_polices(), 2);
    refus_ecriture.clear();
    EXPECT_TRUE(droits_version_polices_affecte());
    EXPECT_EQ(droits_polices(), 2) << "kept for the run";
    // Only going back to 0 makes the level be worked out again: lifting the refusal above was not
    // enough.
    definit_droits_polices(0);
    EXPECT_TRUE(droits_version_polices_affecte());
    EXPECT_EQ(droits_polices(), 4);
}

TEST_F(DossiersPolices, ReadingTargetNeedsOnlyTheReadRight) {
    ASSERT_TRUE(QDir().mkpath(ordinateur() + "/Veldarix"));
    refus_ecriture << ordinateur() + "/Veldarix";
    // The second argument tells whether the caller means to write. With writing refused, a reader
    // still gets the folder and a writer gets an empty path.
    EXPECT_EQ(fi_dossier_polices_installation(statut_ordinateur_veldarix, false, &ui.alertes),
              ordinateur() + "/Veldarix");
    EXPECT_TRUE(fi_dossier_polices_installation(statut_ordinateur_veldarix, true, nullptr).isEmpty());
    refus_lecture << ordinateur() + "/Veldarix";
    EXPECT_TRUE(fi_dossier_polices_installation(statut_ordinateur_veldarix, false, &ui.alertes).isEmpty());
    // Exactly one entry: the successful read and the refused write without an alert object left
    // nothing in the journal.
    ASSERT_EQ(ui.journal.size(), 1);
    EXPECT_TRUE(ui.journal[0].contains(u"du droit de lecture dans le dossier"));
    // Any other status is served as the computer folder.
    EXPECT_EQ(fi_dossier_polices_installation(statut_ailleurs, true, &ui.alertes), ordinateur());
}

TEST_F(DossiersPolices, MissingProductSubfolderThatCannotBeMadeGivesTheAdministrationAlerts) {
    QFile obstacle(ordinateur() + "/Veldarix"); // a file in the way: the subfolder cannot be made
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));
    obstacle.close();
    EXPECT_TRUE(fi_dossier_polices_installation(statut_ordinateur_veldarix, true, &ui.alertes).isEmpty());
    EXPECT_TRUE(fi_dossier_polices_installation(statut_ordinateur_veldarix, false, &ui.alertes).isEmpty());
    // The same obstacle gives a different message for each purpose: the caller who wants to write
    // is told about administration rights, the reader that the subfolder cannot be created.
    ASSERT_EQ(ui.journal.size(), 2);
    EXPECT_TRUE(
        ui.journal[0].startsWith(u"message:Cette opération ne peut pas être réalisée par défaut de droit "
                                 u"d'administration.\n\nPour permettre à Veldarix d’installer"));
    EXPECT_TRUE(
        ui.journal[1].startsWith(u"message:Le sous-dossier des polices Veldarix ne peut pas être créé"));
}

// The mode and group of a folder or file.
std::pair<mode_t, gid_t> droits(const QString& chemin) {
    // Zeroed so that a failed stat returns mode 0 and group 0 rather than leftover memory. The
    // mask 07777 drops the file type and keeps the permission bits with set-user-ID, set-group-ID
    // and sticky.
    struct stat s {};
    EXPECT_EQ(::stat(QFile::encodeName(chemin).constData(), &s), 0) << chemin.toStdString();
    return {s.st_mode & 07777, s.st_gid};
}

TEST_F(DossiersPolices, SharedFolderTakesParentGroupNeverWriteForAll) {
    // Another group than ours when we may give one (Debian's staff), else our own.
    const gid_t groupe = ::getuid() == 0 ? 50 : ::getegid();
    const QByteArray parent = QFile::encodeName(ordinateur());
    struct cas {
        mode_t parent, attendu;
    };
    // The new subfolder copies the parent's mode minus write for others: 02777 becomes 02775 with
    // set-group-ID kept, 0777 becomes 0775, and 0755 has nothing to lose.
    for (const cas c : {cas{02775, 02775}, cas{02777, 02775}, cas{0777, 0775}, cas{0755, 0755}}) {
        // Removed in each round, because a folder that already exists keeps its mode and the new
        // parent mode would not show.
        ASSERT_TRUE(QDir(ordinateur() + "/Veldarix").removeRecursively());
        // An owner of -1 leaves the owner as it is; only the group changes.
        ASSERT_EQ(::chown(parent.constData(), static_cast<uid_t>(-1), groupe), 0);
        ASSERT_EQ(::chmod(parent.constData(), c.parent), 0);
        EXPECT_EQ(fi_dossier_polices_ordinateur_Veldarix(), ordinateur() + "/Veldarix");
        EXPECT_EQ(droits(ordinateur() + "/Veldarix"), std::make_pair(c.attendu, groupe))
            << std::oct << c.parent;
    }
    // An existing folder keeps what it has.
    ASSERT_EQ(::chmod(QFile::encodeName(ordinateur() + "/Veldarix").constData(), 0700), 0);
    EXPECT_EQ(fi_dossier_polices_ordinateur_Veldarix(), ordinateur() + "/Veldarix");
    EXPECT_EQ(droits(ordinateur() + "/Veldarix").first, 0700u);
}

TEST_F(DossiersPolices, UserFoldersGetTheUsersDefaultPermissions) {
    ASSERT_TRUE(QDir(utilisateur()).removeRecursively());
    // The lambda limits the changed umask to the creation of the folders; it is put back before
    // the checks run.
    const QString dossier = [] {
        const masque_temporaire masque(027);
        return fi_dossier_polices_utilisateur_Veldarix();
    }();
    EXPECT_EQ(dossier, utilisateur() + "/Veldarix");
    // Both levels were missing and both are created under the umask: 0777 without 027 is 0750.
    EXPECT_EQ(droits(utilisateur()).first, 0750u);
    EXPECT_EQ(droits(dossier).first, 0750u);
}

TEST_F(DossiersPolices, StatusFollowsTheFolderOfTheFileFontconfigNames) {
    place_police("EanT30G", ordinateur());
    place_police("EanT36G", ordinateur() + "/Veldarix");
    // One level below the product folder no longer counts as the product folder, so this font is
    // expected as statut_ailleurs.
    place_police("EanT48G", ordinateur() + "/Veldarix/plus_bas");
    place_police("EanT60G", utilisateur());
    place_police("EanT72G", utilisateur() + "/Veldarix");
    place_police("EanT84G", ailleurs());
    maj_t_polices_actives();
    place_police("EanT30R", utilisateur()); // in the folder, but not in the active list
    const std::pair<const char*, enum_polices_statut> cas[] = {
        {"EanT30G", statut_ordinateur},
        {"EanT36G", statut_ordinateur_veldarix},
        {"EanT48G", statut_ailleurs},
        {"EanT60G", statut_utilisateur},
        {"EanT72G", statut_utilisateur_veldarix},
        {"EanT84G", statut_ailleurs},
        {"EanT30R", statut_non_installee},
    };
    for (const auto& [nom, statut] : cas)
        EXPECT_EQ(retourne_statut_police(nom), statut) << nom;
}

} // namespace veldarix::essais_polices
