// The font panes run by an ordinary user, for whom the computer font folder (given by the test that
// starts this program, VELDARIX_ESSAI_ORDINATEUR) is not writable: the rights level comes from the
// folder itself, and the questions, refusals and fallbacks of both panes are those of a user without
// the right. Started by sans_droits_test.cpp, never on its own.
#include "../volets_essai.hpp"

#include "fonts/polices_actives.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/fonts/w_polices.hpp"
#include "ui/shell/contenus.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace veldarix::polices_fonctions;
using ::testing::ElementsAre;

namespace veldarix::essais_polices {

namespace {

// Opening sentence shared by two alerts: the "message:" that abandons an uninstall and the
// "question:" that offers a partial one. The tests compare the whole text exactly, so a change of
// wording in the panes has to be repeated here.
const QString seules =
    QStringLiteral(u"Veldarix n'étant pas exécuté dans une session d'administration, seules les "
                   u"polices situées en dossier utilisateur peuvent être désinstallées.");

} // namespace

class SansDroits : public VoletsPolices {
  protected:
    // Called by SetUp once the message recorder is in place and before the window is built, so the
    // panes start out with these folders and this rights level.
    void avant_fenetre() override {
        // The superuser ignores the write bits of a folder, so the computer folder would count as
        // writable and the refusals below would not occur.
        ASSERT_NE(::geteuid(), 0u) << "an ordinary user runs this program";
        ordinateur_reel = qEnvironmentVariable("VELDARIX_ESSAI_ORDINATEUR");
        ASSERT_FALSE(ordinateur_reel.isEmpty());
        // The rights come from the folders themselves.
        definit_droits_polices(0);
        // The 0 given above is not what the tests read back: with the folders set just below,
        // droits_polices() answers 2.
        definit_verificateur_acces({});
        // The computer folder is the one received from the parent program, already holding its two
        // fonts; the user folder stays the fixture's own. The configuration written next names the
        // same two, so both sides look in the same places.
        definit_emplacements_polices(ordinateur_reel, utilisateur());
        ecrit_configuration({ordinateur_reel, utilisateur(), ailleurs()});
        // Comes last because the table of active fonts has to be read with the new folders and
        // configuration; the statuses asked for by the tests come from it.
        maj_t_polices_actives();
    }
    // Selects the font, then walks the two menu levels, with dossier as the caption in the
    // sub-menu. Set messages.reponse before the call, since an alert raised on the way is answered
    // from it; on return the operation has ended and the rows can be read.
    void installe(const QString& nom, const QString& dossier) {
        manu().affiche_polices_avec_une_selectionnee(nom);
        actions({QStringLiteral(u"Installer la police sélectionnée dans le dossier"), dossier});
    }
    // The fonts selected by name (the first click alone, the others added).
    void selectionne(const QStringList& noms) {
        // The list must hold at least one name, as first() needs an element. With a single name,
        // mid(1) is empty and no Control click follows.
        manu().affiche_polices_avec_une_selectionnee(noms.first());
        for (const QString& nom : noms.mid(1))
            clique(nom, Qt::ControlModifier);
    }
    // Computer folder handed over in the environment; expectations about paths must use it and not
    // the fixture's ordinateur().
    QString ordinateur_reel;
};

// Both fonts were placed in the computer folder by the parent test before this program started,
// which is why they have a status without any install here.
TEST_F(SansDroits, RightsLevelSaysTheComputerFolderIsNotWritable) {
    EXPECT_EQ(droits_polices(), 2);
    EXPECT_EQ(retourne_statut_police("C39T24L"), statut_ordinateur);
    EXPECT_EQ(retourne_statut_police("C39T30L"), statut_ordinateur);
}

// The same request is made with two answers. Cancelling leaves the font uninstalled; accepting
// turns "ordinateur" into the user folder and "Veldarix ordinateur" into the Veldarix subfolder of
// the user side, so the choice of subfolder survives the move.
TEST_F(SansDroits, InstallIntoAComputerFolderAsksAndMovesToTheUserSide) {
    messages.reponse = "Annuler";
    installe("UpcT30L", "ordinateur");
    // Fatal on purpose: the next lines index the journal and would read past its end if no alert
    // had come.
    ASSERT_EQ(messages.journal.size(), 1);
    EXPECT_TRUE(messages.journal[0].startsWith(
        u"boutons:L'installation de polices en dossier ordinateur nécessite que Veldarix soit exécuté dans "
        u"une "
        u"session disposant du droit d'administration, ce qui n'est pas actuellement le cas\u00a0:\n- soit"));
    // The recorder lists the buttons after the text, separated by bars; nothing follows the last
    // bar because the third button has no caption.
    EXPECT_TRUE(
        messages.journal[0].endsWith(u" [Annuler|Installer les polices Veldarix en dossier utilisateur|]"));
    EXPECT_EQ(ligne("UpcT30L")->text(2), u"non installée");

    messages.reponse = "Installer les polices Veldarix en dossier utilisateur";
    installe("UpcT30L", "ordinateur");
    installe("UpcT36L", "Veldarix ordinateur");
    EXPECT_EQ(ligne("UpcT30L")->text(2), "dossier utilisateur");
    EXPECT_EQ(ligne("UpcT36L")->text(2), "dossier Veldarix utilisateur");
    // Looks at the disk itself, so a font written to the computer folder would be noticed even if
    // its row said otherwise.
    EXPECT_FALSE(QFileInfo::exists(ordinateur_reel + "/UpcT30L.ttf"));
    EXPECT_TRUE(tout_actif());
}

// With computer fonts alone the uninstall is abandoned by a plain message. With one computer font
// and two user fonts the menu counts 3 selected, the question counts the 2 that can go, and the
// computer font keeps its status.
TEST_F(SansDroits, UninstallKeepsTheComputerSideAndSaysSo) {
    selectionne({"C39T24L", "C39T30L"});
    actions({"Désinstaller les 2 polices sélectionnées"});
    EXPECT_THAT(messages.journal,
                ElementsAre("message:" + seules + QStringLiteral(u"\n\nL'opération est abandonnée\u00a0!")));

    messages.reponse = "Installer les polices Veldarix en dossier utilisateur";
    installe("C39T36L", "utilisateur");
    installe("C39T48L", "Veldarix utilisateur");
    // Emptied so that the exact match below sees the uninstall question alone, without whatever
    // the earlier steps recorded.
    messages.journal.clear();
    messages.reponse = "OK";
    selectionne({"C39T24L", "C39T36L", "C39T48L"});
    actions({"Désinstaller les 3 polices sélectionnées"});
    EXPECT_THAT(messages.journal,
                ElementsAre("question:" + seules +
                            QStringLiteral(
                                u"\n\nDésinstaller les 2 polices Veldarix susceptibles de l'être\u00a0?")));
    EXPECT_EQ(ligne("C39T24L")->text(2), "dossier ordinateur");
    EXPECT_EQ(ligne("C39T36L")->text(2), u"non installée");
    EXPECT_EQ(ligne("C39T48L")->text(2), u"non installée");
    EXPECT_TRUE(tout_actif());
}

// While only the computer side holds fonts there is nothing this user may remove, and the command
// gives up. Two fonts on the user side, one of them in the Veldarix subfolder, are enough to turn
// the refusal into a question.
TEST_F(SansDroits, UninstallAllTakesTheUserSideOrGivesUp) {
    actions({QStringLiteral(u"Désinstaller toutes les polices Veldarix")});
    EXPECT_THAT(messages.journal, ElementsAre(QStringLiteral(
                                      u"message:Cette opération nécessite que Veldarix soit exécuté dans une "
                                      u"session disposant des droits d'administration, ce qui n'est pas "
                                      u"actuellement le cas.\n\nCette opération est abandonnée\u00a0!")));
    // These files are put in place without going through the pane, so the table must be read again
    // before the command can take them into account.
    place_police("CodT24L", utilisateur());
    place_police("CodT30L", utilisateur() + "/Veldarix");
    maj_t_polices_actives();
    messages.journal.clear();
    messages.reponse = "OK";
    actions({QStringLiteral(u"Désinstaller toutes les polices Veldarix")});
    EXPECT_THAT(
        messages.journal,
        ElementsAre("question:" + seules +
                    QStringLiteral(u"\n\nDésinstaller les polices Veldarix susceptibles de l'être\u00a0?")));
    maj_t_polices_actives();
    EXPECT_EQ(retourne_statut_police("CodT24L"), statut_non_installee);
    EXPECT_EQ(retourne_statut_police("CodT30L"), statut_non_installee);
    EXPECT_EQ(retourne_statut_police("C39T24L"), statut_ordinateur);
}

// The missing Veldarix subfolder would have to be created first, which this user cannot do, so a
// message replaces the opening. The computer folder itself exists and needs no writing, so it
// opens.
TEST_F(SansDroits, ComputerProductFolderCannotBeMadeToBeShown) {
    actions({"Voir le dossier", "Veldarix ordinateur"});
    EXPECT_THAT(messages.journal,
                ElementsAre(QStringLiteral(
                    u"message:Pour créer un sous-dossier Veldarix dans le dossier des polices "
                    u"de l'ordinateur, lancez Veldarix dans une session d'administration.\n\n"
                    u"Vous pouvez aussi enregistrer les polices code-barres en tant que "
                    u"fichiers et les installer à votre convenance et par vos propres moyens.")));
    actions({"Voir le dossier", "ordinateur"});
    EXPECT_THAT(ui.journal.filter("ouvre:"), ElementsAre("ouvre:" + ordinateur_reel));
}

// The user's own font folder made read-only: the product subfolder cannot be made in it, and the alert
// says whose folder it is instead of sending the user to an administration session.
TEST_F(SansDroits, AReadOnlyUserFolderIsToldAsTheUsersOwn) {
    // The folder must exist before its mode can be changed.
    ASSERT_TRUE(QDir().mkpath(utilisateur()));
    // Mode 0555 keeps reading and traversal but forbids creating entries. Write access comes back
    // straight after the install, before the expectations, so a failed one does not leave the
    // folder read-only.
    ASSERT_EQ(::chmod(QFile::encodeName(utilisateur()).constData(), 0555), 0);
    installe("UpcT48L", "Veldarix utilisateur");
    ::chmod(QFile::encodeName(utilisateur()).constData(), 0755);
    EXPECT_THAT(messages.journal,
                ElementsAre(QStringLiteral(
                                u"message:Le sous-dossier des polices Veldarix ne peut pas être créé dans le "
                                u"dossier des polices de la bibliothèque utilisateur\u00a0:\n«\u00a0") +
                            utilisateur() +
                            QStringLiteral(u"\u00a0»\n\nCe dossier est le vôtre, et non celui de "
                                           u"l'ordinateur\u00a0: aucune session d'administration n'est "
                                           u"nécessaire, mais il doit être accessible en écriture.\n\nVous "
                                           u"pouvez aussi enregistrer les polices code-barres en tant que "
                                           u"fichiers et les installer à votre convenance et par vos propres "
                                           u"moyens.")));
    EXPECT_EQ(ligne("UpcT48L")->text(2), u"non installée");
    EXPECT_TRUE(tout_actif());
}

// Choosing a computer row raises the alert, and the answer decides where the pop-up lands:
// accepting the user folder moves row 1 to row 2 (status 6), refusing sends row 3 back to row 0
// (status 8).
TEST_F(SansDroits, AutomaticPolicesRefuseTheComputerFolders) {
    w().montrer(shell::contenu::polices_auto, 0);
    csp_polices_auto& v = automatique();
    messages.reponse = "Installer en dossier utilisateur";
    v.popup_lancement()->setCurrentIndex(1);
    EXPECT_EQ(v.popup_lancement()->currentIndex(), 2);
    EXPECT_EQ(v.politiques().statut_lancement, 6);
    messages.reponse = "Ne pas installer";
    v.popup_fonctionnement_installer()->setCurrentIndex(3);
    EXPECT_EQ(v.popup_fonctionnement_installer()->currentIndex(), 0);
    EXPECT_EQ(v.politiques().statut_fonctionnement_installer, 8);
    // The closing pop-up only warns that user fonts alone will be removed; it brings the journal
    // to three entries.
    v.popup_fermeture()->setCurrentIndex(2);
    ASSERT_EQ(messages.journal.size(), 3);
    EXPECT_EQ(messages.journal[0], messages.journal[1]);
    EXPECT_EQ(messages.journal[2],
              QStringLiteral(u"message:Veldarix n'étant pas exécuté dans une session "
                             u"d'administration, seules les polices installées en répertoire "
                             u"utilisateur pourront être supprimées\u00a0!"));

    // Restored, a computer row falls back in silence.
    messages.journal.clear();
    preferences::dictionnaire_parametres.clear();
    // The stored value names a computer row, as a user with the right could have saved it.
    // Importing it gives status 8, the same as a refusal, and the empty journal shows that nobody
    // was asked.
    preferences::dictionnaire_parametres["polices_auto_popup_lancement"] = "3";
    v.import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    EXPECT_EQ(v.politiques().statut_lancement, 8);
    EXPECT_TRUE(messages.journal.isEmpty());
    // The dictionary is shared by the whole program, so it is emptied before the quit step and the
    // next test.
    preferences::dictionnaire_parametres.clear();

    // At quit, every font of the user side goes and the computer side stays.
    place_police("MsiT24L", utilisateur());
    maj_t_polices_actives();
    // Durations of 0 and 1 ms are set before the quit word is sent, to keep the test short.
    w_polices::instance().quitter().definit_durees(std::chrono::milliseconds(0),
                                                   std::chrono::milliseconds(1));
    w().maj_depuis(mot_maj::quit);
    // Reads the folders again, so the statuses below show what the quit step left there.
    maj_t_polices_actives();
    EXPECT_EQ(retourne_statut_police("MsiT24L"), statut_non_installee);
    EXPECT_EQ(retourne_statut_police("C39T24L"), statut_ordinateur);
}

} // namespace veldarix::essais_polices
