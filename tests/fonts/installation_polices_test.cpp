/*
 * Checks what installing fonts leaves behind: the files and their modes, the status read back for
 * each font, and the order of broadcasts, control updates and messages. The installation tests
 * call installe_police or installe_polices with either ui.manu, which reports, or
 * rapport_silencieux(), then read ui.journal, the bar and installation_en_cours(). That last state
 * is shared by successive installations: a font not found at once leaves verification_en_attente
 * set until attend_fin_verification or another installation ends the wait. ecrit_configuration
 * chooses the folders that are scanned, so a test can write a font that stays unseen.
 */
#include "environnement_polices.hpp"

#include "fonts/familles_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <array>
#include <sys/stat.h>

using namespace veldarix::polices_fonctions;
using ::testing::ElementsAre;

namespace veldarix::essais_polices {

class InstallationPolices : public EnvironnementPolices {};

TEST_F(InstallationPolices, EachTargetGetsTheFileAndTheFontBecomesActiveThere) {
    const std::pair<enum_polices_statut, QString> cibles[] = {
        {statut_ordinateur, ordinateur()},
        {statut_utilisateur, utilisateur()},
        {statut_ordinateur_veldarix, ordinateur() + "/Veldarix"},
        {statut_utilisateur_veldarix, utilisateur() + "/Veldarix"},
    };
    for (const auto& [statut, dossier] : cibles) {
        // Only the journal is emptied between rounds; the bar keeps its value, which the last
        // check of the loop relies on.
        ui.journal.clear();
        // The status values run from 3 to 6 in the order of the list, so statut - 3 is an index
        // from 0 to 3: status 5 takes size 36. Each target thus gets a font of its own, and a font
        // left by an earlier round cannot make a later one pass.
        const QString nom = nom_police("C39T", std::array{24, 30, 36, 48}[size_t(statut - 3)], 'L');
        installe_police(nom, statut, ui.manu);
        EXPECT_TRUE(QFileInfo(dossier + "/" + nom + ".ttf").isFile()) << statut;
        // The scanned folders include all four targets, so the first look finds the font and no
        // verification stays pending.
        EXPECT_FALSE(installation_en_cours().verification_en_attente);
        EXPECT_EQ(retourne_statut_police(nom), statut);
        // ElementsAre fixes the order as well as the content: the broadcast comes first and the
        // message last.
        EXPECT_THAT(ui.journal,
                    ElementsAre("police", "activer:0",
                                "message:" + texte_message_installation(1, 0, nom) + " [install_font]"));
        EXPECT_TRUE(ui.polices_application.contains(dossier + "/" + nom + ".ttf"));
        // The bar adds up over the rounds, one step each: 1 after status 3, 4 after status 6.
        EXPECT_EQ(ui.barre.valeur(), double(statut - 2)) << "one step per font registered";
    }
}

TEST_F(InstallationPolices, SharedFontsAre644UserFontsFollowTheUmask) {
    // A umask of 027 tells the two rules apart: it turns the usual 0666 into 0640, so a shared
    // font can only end up at 0644, readable by other accounts, if its mode is set explicitly.
    const masque_temporaire masque(027);
    const struct {
        enum_polices_statut statut;
        QString dossier;
        const char* nom;
        mode_t attendu;
    } cibles[] = {
        {statut_ordinateur, ordinateur(), "CodT24L", 0644},
        {statut_ordinateur_veldarix, ordinateur() + "/Veldarix", "CodT30L", 0644},
        {statut_utilisateur, utilisateur(), "CodT36L", 0640},
        {statut_utilisateur_veldarix, utilisateur() + "/Veldarix", "CodT48L", 0640},
    };
    for (const auto& c : cibles) {
        installe_police(c.nom, c.statut, rapport_silencieux());
        struct stat s {};
        ASSERT_EQ(::stat(QFile::encodeName(c.dossier + "/" + c.nom + ".ttf").constData(), &s), 0) << c.nom;
        // st_mode also holds the file type; the mask keeps the permission bits and the three
        // special bits, so a stray setuid or sticky bit would fail too.
        EXPECT_EQ(s.st_mode & 07777, c.attendu) << c.nom;
    }
}

TEST_F(InstallationPolices, SilentOriginsOnlyBroadcast) {
    installe_polices({"MsiT24L", "MsiT30L"}, statut_utilisateur_veldarix, rapport_silencieux());
    EXPECT_THAT(ui.journal, ElementsAre("police"));
    // Without a report the bar does not move, yet both successes are still counted in the shared
    // state.
    EXPECT_EQ(ui.barre.valeur(), 0);
    EXPECT_EQ(installation_en_cours().ipst_nb_succes, 2);
}

TEST_F(InstallationPolices, AnUnusableFolderStopsBeforeAnythingIsWritten) {
    // The computer folder is missing: status 5 gives the computer-side folder alert, not the subfolder one.
    ASSERT_TRUE(QDir(ordinateur()).removeRecursively());
    // The alert comes first, and the broadcast and control update still follow although nothing
    // was installed.
    installe_police("CodT24L", statut_ordinateur_veldarix, ui.manu);
    EXPECT_THAT(
        ui.journal,
        ElementsAre(
            QStringLiteral(u"message:Pour une raison indéterminée, le dossier des polices de la bibliothèque "
                           u"ordinateur est inaccessible.\n\nL'opération est abandonnée."),
            "police", "activer:0"));
    // A product subfolder that exists but cannot be written.
    ui.journal.clear();
    ASSERT_TRUE(QDir().mkpath(utilisateur() + "/Veldarix"));
    // The folder really exists and its refusal is declared to the test environment; changing its
    // mode would not hold back a test run as root.
    refus_ecriture << utilisateur() + "/Veldarix";
    installe_police("CodT24L", statut_utilisateur_veldarix, ui.manu);
    // The size is asserted before the entries are indexed, so a missing message ends the test
    // instead of reading past the list.
    ASSERT_EQ(ui.journal.size(), 3);
    EXPECT_TRUE(ui.journal[0].contains(u"du droit d'écriture dans le dossier d'installation"));
    EXPECT_TRUE(ui.journal[0].endsWith(u"abandonnée\u00a0!"));
    // The same from the create-one pane: no alert, but the order still ends with its broadcast, so
    // that the controls disabled for it come back.
    ui.journal.clear();
    installe_police("CodT24L", statut_utilisateur_veldarix, rapport_silencieux());
    EXPECT_THAT(ui.journal, ElementsAre("police"));
    // Neither the reporting nor the silent attempt may have left a file in the refused folder.
    EXPECT_FALSE(QFileInfo::exists(utilisateur() + "/Veldarix/CodT24L.ttf"));
}

TEST_F(InstallationPolices, UserFolderThatCannotBeCreatedGivesTheUserSideAlert) {
    ASSERT_TRUE(QDir(chemin("home/.local/share")).removeRecursively());
    // A plain file now stands where the directory .local/share should be. No folder can be created
    // beneath a file, whatever the rights of the process, so the failure does not depend on who
    // runs the test.
    QFile bouchon(chemin("home/.local/share"));
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    EXPECT_TRUE(fi_dossier_polices_installation(statut_utilisateur_veldarix, true, &ui.alertes).isEmpty());
    ASSERT_EQ(ui.journal.size(), 1);
    EXPECT_TRUE(ui.journal[0].contains(u"bibliothèque utilisateur est inaccessible"));
    // The plain user folder fails in the same way, but no alert receiver is passed, so the journal
    // must stay at its single entry.
    EXPECT_TRUE(fi_dossier_polices_installation(statut_utilisateur, true, nullptr).isEmpty());
    EXPECT_EQ(ui.journal.size(), 1) << "no alert without the report flag";
}

// Three starting states go through one installation: an empty file, one with unusable content and
// a sound one. All must end valid and active, but only the first two may be rewritten.
TEST_F(InstallationPolices, BrokenFileInTheFolderIsReplacedAndSoundOneReused) {
    ASSERT_TRUE(QDir().mkpath(utilisateur()));
    QFile vide(utilisateur() + "/S25T24L.ttf");
    ASSERT_TRUE(vide.open(QIODevice::WriteOnly));
    vide.close();
    QFile tronque(utilisateur() + "/S25T30L.ttf");
    ASSERT_TRUE(tronque.open(QIODevice::WriteOnly));
    // The length is given because the data holds NUL bytes, at which a plain string write would
    // stop: 4 leading bytes and 7 letters make 11.
    tronque.write("\0\1\0\0garbage", 11);
    tronque.close();
    place_police("S25T36L", utilisateur());
    struct stat avant {};
    // The inode is noted before the installation: a file put in place of this one would have
    // another number, even with identical content.
    ASSERT_EQ(::stat(QFile::encodeName(utilisateur() + "/S25T36L.ttf").constData(), &avant), 0);

    installe_polices({"S25T24L", "S25T30L", "S25T36L"}, statut_utilisateur, ui.manu);
    for (const char* nom : {"S25T24L", "S25T30L", "S25T36L"}) {
        EXPECT_TRUE(fichier_police_valide(utilisateur() + "/" + nom + ".ttf", nom)) << nom;
        EXPECT_EQ(retourne_statut_police(nom), statut_utilisateur) << nom;
    }
    struct stat apres {};
    ASSERT_EQ(::stat(QFile::encodeName(utilisateur() + "/S25T36L.ttf").constData(), &apres), 0);
    EXPECT_EQ(avant.st_ino, apres.st_ino) << "a sound file is registered as it stands";
    // The reused font counts as a success like the two that were replaced.
    EXPECT_EQ(installation_en_cours().ipst_nb_succes, 3);
}

// A font cut short that an earlier install left in the folder: fontconfig lists it under its file's
// name, but it draws nothing, and it is replaced from the library.
TEST_F(InstallationPolices, AFontCutShortInTheFolderIsReplaced) {
    // The sound copy goes to a folder of its own, only to give the reference bytes for the cut
    // file and for the comparison at the end.
    place_police("CodT24L", chemin("sain"));
    QFile sain(chemin("sain/CodT24L.ttf"));
    ASSERT_TRUE(sain.open(QIODevice::ReadOnly));
    const QByteArray police = sain.readAll();
    ASSERT_TRUE(QDir().mkpath(utilisateur()));
    QFile laissee(utilisateur() + "/CodT24L.ttf");
    ASSERT_TRUE(laissee.open(QIODevice::WriteOnly));
    // The first 1000 bytes keep the start of a real font, unlike the arbitrary content of the test
    // above, so the damage only shows further into the file.
    laissee.write(police.left(1000));
    laissee.close();
    // Confirms the starting point: if the cut file passed as valid, the installation would have no
    // reason to replace it.
    EXPECT_FALSE(fichier_police_valide(laissee.fileName(), "CodT24L"));

    installe_police("CodT24L", statut_utilisateur, ui.manu);
    // The QFile opens by name again, so it reads whatever file now bears that name, even if the
    // old one was replaced and not rewritten.
    ASSERT_TRUE(laissee.open(QIODevice::ReadOnly));
    EXPECT_EQ(laissee.readAll(), police);
    EXPECT_EQ(retourne_statut_police("CodT24L"), statut_utilisateur);
}

TEST_F(InstallationPolices, FontThatNeverAppearsIsLookedForElevenTimesThenReported) {
    ecrit_configuration({utilisateur()}); // nothing scans the computer folder
    installe_police("E25T24N", statut_ordinateur, ui.manu);
    EXPECT_TRUE(installation_en_cours().verification_en_attente);
    // Nothing is reported while the verification is pending, neither the broadcast nor the
    // message; all of it comes when the wait ends.
    EXPECT_TRUE(ui.journal.isEmpty());
    attend_fin_verification();
    // One look at installation time and ten timer triggers make the eleven looks.
    EXPECT_EQ(installation_en_cours().timer_polices_mac_nb_declenchements, 10);
    EXPECT_THAT(ui.journal,
                ElementsAre("police", "activer:0",
                            QStringLiteral(u"message:Une erreur semble être survenue pendant l'installation "
                                           u"d'une police ! [install_font]")));
}

TEST_F(InstallationPolices, FontSeenOnlyAtALaterLookMovesTheBarTwice) {
    ecrit_configuration({utilisateur()});
    // E25T99L is not in the library: never written, never found, so the verification runs to its end.
    installe_polices({"E25T24L", "E25T99L"}, statut_ordinateur, ui.manu);
    ASSERT_TRUE(installation_en_cours().verification_en_attente);
    EXPECT_EQ(ui.barre.valeur(), 1) << "one font registered";
    // The system starts scanning the computer folder: a later look finds E25T24L.
    ecrit_configuration({utilisateur(), ordinateur()});
    attend_fin_verification();
    EXPECT_EQ(ui.barre.valeur(), 2) << "once at registration, once when found";
    // E25T24L is found on the way, but the missing E25T99L keeps the timer going to its last
    // trigger.
    EXPECT_EQ(installation_en_cours().timer_polices_mac_nb_declenchements, 10);
    EXPECT_THAT(ui.journal,
                ElementsAre("police", "activer:0",
                            "message:" + texte_message_installation(1, 1, {}) + " [install_font]"));
}

TEST_F(InstallationPolices, ASecondInstallationEndsThePendingOneFirst) {
    ecrit_configuration({utilisateur()});
    // Both fonts go to a folder that is not scanned, so the first look finds neither and the
    // installation stays open with its two fonts outstanding.
    installe_polices({"E25T24N", "E25T30L"}, statut_ordinateur, ui.manu);
    ASSERT_TRUE(installation_en_cours().verification_en_attente);
    // The create-one pane installs its font while the manual pane still waits for its two fonts.
    installe_police("E25T36N", statut_utilisateur, rapport_silencieux());
    EXPECT_FALSE(installation_en_cours().verification_en_attente);
    // The first three entries close the manual installation, whose two fonts count as failed at
    // that moment; the last one is the broadcast of the silent installation, which must not come
    // before them.
    EXPECT_THAT(
        ui.journal,
        ElementsAre("police", "activer:0",
                    QStringLiteral(u"message:Une erreur semble être survenue pendant l'installation de "
                                   u"plusieurs polices ! [install_font]"),
                    "police"));
    // The counters now belong to the second installation alone: one success, and none of the two
    // errors of the first.
    EXPECT_EQ(installation_en_cours().ipst_nb_succes, 1);
    EXPECT_EQ(installation_en_cours().ipst_nb_erreurs, 0);
}

// s is the number of successes and e of errors, and the total shown is their sum: 1 and 2 give "1
// police sur 3". The singular opening needs a total of one font, so 1 and 1 already takes the
// plural. With no success the count is left out, and the font name appears only for a single
// success without error.
TEST(MessageInstallation, FormsByCounts) {
    const QString plusieurs =
        QStringLiteral(u"Une erreur semble être survenue pendant l'installation de plusieurs polices !");
    const struct {
        std::int64_t s, e;
        QString texte;
    } cas[] = {
        {0, 1, QStringLiteral(u"Une erreur semble être survenue pendant l'installation d'une police !")},
        {0, 3, plusieurs},
        {1, 1, plusieurs + QStringLiteral(u"\n\nSeule 1 police sur 2 semble avoir été installée\u00a0!")},
        {1, 2, plusieurs + QStringLiteral(u"\n\nSeule 1 police sur 3 semble avoir été installée\u00a0!")},
        {2, 1, plusieurs + QStringLiteral(u"\n\nSeules 2 polices sur 3 semblent avoir été installées !")},
        {1, 0,
         QStringLiteral(
             u"Installation réalisée\u00a0!\n\nSi vous ne voyez pas apparaître la police \n\n    "
             u"UpcT30L\n\ndans le logiciel où vous souhaitez la visualiser, quittez ce logiciel (et non "
             u"pas Veldarix\u00a0!) puis relancez-le.")},
        {141, 0,
         QStringLiteral(
             u"Installation réalisée\u00a0!\n\nSi vous ne voyez pas apparaître les polices nouvellement "
             u"installées dans le logiciel où vous souhaitez les visualiser, quittez ce logiciel (et "
             u"non pas Veldarix\u00a0!) puis relancez-le.")},
    };
    // The same name is passed in each case, so the 141-font text also shows that the name is
    // ignored when several fonts were installed.
    for (const auto& c : cas)
        EXPECT_EQ(texte_message_installation(c.s, c.e, "UpcT30L"), c.texte) << c.s << "/" << c.e;
}

} // namespace veldarix::essais_polices
