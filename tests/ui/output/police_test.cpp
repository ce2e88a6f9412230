// The font mention and the font check box of the output window: the caption says whether the
// barcode font is available; ticking the box draws the barcode font, installing it first through the
// font engine (at once where the automatic policy says, or where the user chooses in the proposal);
// unticking may uninstall it. The window waits while the engine works and never stays disabled.

#include "environnement_polices.hpp"
#include "outils_sortie.hpp"
#include "outils_test.hpp"

#include "fonts/dossiers_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/roue_progression.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/fonts/hote_polices_qt.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace essais_sortie {

namespace {

using namespace veldarix;
using veldarix::test::quand_visible;
namespace dessin = dessin_code_barres;
namespace sf = w_sorties_fonctions;
namespace pf = polices_fonctions;

// The colour expected for the caption when the box is ticked and the font is missing; black is
// expected once the font is there.
const QColor rouge_fonce(0x8C, 0x07, 0x36);

// Reads the colour from the label's palette, so the caption can be checked without rendering the
// window.
QColor couleur(const QLabel& label) {
    return label.palette().color(QPalette::WindowText);
}

class MentionPolice : public Sortie {};

// Walks the caption through its states: box unticked, box ticked with an empty font list, nothing
// changed, then font listed. The reset in SetUp has emptied the list, so the first answer can come
// only from the unticked box.
TEST_F(MentionPolice, SaysUnavailableOnlyWhileTheBoxAsksForAMissingFont) {
    QLabel& locale = *w_sortie_locale().cc_sortie()->label_police();
    QLabel& globale = *w_sortie_globale().cc_sortie()->label_police();
    hote.pane.nom_police = "C39T36N";
    sf::w_sortie_adapte_mention_checkbox_police();
    EXPECT_EQ(locale.text(), texte_police_disponible) << "an unticked box: available, whatever the list";

    // Only the ordinary window's box is ticked, yet both captions are expected to change: the
    // mention follows the current window and is written to the pair.
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    sf::w_sortie_adapte_mention_checkbox_police();
    EXPECT_EQ(couleur(locale), rouge_fonce) << "an empty list of active fonts";
    EXPECT_EQ(locale.text(), texte_police_indisponible);
    EXPECT_EQ(globale.text(), QStringLiteral("     police code-barres indisponible !"));
    EXPECT_EQ(couleur(globale), rouge_fonce);

    // Nothing changed: neither label is touched.
    globale.setText("témoin");
    sf::w_sortie_adapte_mention_checkbox_police();
    EXPECT_EQ(globale.text(), "témoin");

    // Listing the font changes the answer from unavailable to available, so both labels are
    // written again and the marker text disappears from the twin.
    pf::t_noms_polices_actives() << "C39T36N";
    sf::w_sortie_adapte_mention_checkbox_police();
    EXPECT_EQ(couleur(locale), QColor(Qt::black));
    EXPECT_EQ(globale.text(), QStringLiteral("     affichage par police code-barres"));
}

TEST_F(MentionPolice, WaitingShowsTheWheelAndPoliceGivesTheWindowBack) {
    dessin::chaine_cb_a_dessiner = "ABC";
    sf::w_sortie_dimensionne_dessine_sortie();
    // The window has to be on screen first: Qt reports a child as visible only when its window is
    // shown, so the wheel and box checks below would otherwise fail.
    sf::w_sortie_montrer(2);
    cl_cc_sortie& cc = *w_sortie_locale().cc_sortie();
    // The first argument disables the controls, the second asks for the wheel; the reset uses the
    // opposite pair, true and false.
    sf::w_sortie_interface_active(false, true);
    EXPECT_TRUE(cc.pw_police_w_sortie()->isVisible());
    EXPECT_FALSE(cc.cb_police_cb()->isVisible());
    EXPECT_EQ(cc.pw_police_w_sortie()->geometry(), QRect(6, 33, 16, 16)) << "in the box's place";
    EXPECT_FALSE(cc.cb_change_w()->isEnabled());
    EXPECT_FALSE(cc.lien_polices_manu()->isEnabled());
    EXPECT_FALSE(cc.lien_polices_auto()->isEnabled());
    EXPECT_FALSE(w_sortie_locale().canvas_cb()->isEnabled());
    EXPECT_TRUE(w_sortie_globale().canvas_cb()->isEnabled()) << "the hidden twin is not touched";
    EXPECT_TRUE(cc.label_police()->isEnabled()) << "the captions stay as they are";

    // This is the word's effect taken alone, without an engine: hote_moteur forwards the word it
    // receives at the end of an order through the same call.
    sf::w_sortie_maj_depuis(mot_maj::police);
    EXPECT_FALSE(cc.pw_police_w_sortie()->isVisible());
    EXPECT_TRUE(cc.cb_police_cb()->isVisible());
    EXPECT_TRUE(cc.cb_police_cb()->isEnabled());
    EXPECT_TRUE(cc.cb_change_w()->isEnabled());
    EXPECT_TRUE(w_sortie_locale().canvas_cb()->isEnabled());
}

// The reset has left the string empty and the sizes at zero. The pane's sellength starts at -1, so
// reading 0 proves that the selection reached the pane and was not just the initial value.
TEST_F(MentionPolice, SelectingBeforeAnyMeasureMeasures) {
    sf::w_sortie_selectionner_cb();
    EXPECT_TRUE(dessin::cb_selectionne) << "even with nothing to draw";
    EXPECT_EQ(hote.pane.sellength, 0);
    sf::w_sortie_deselectionner_cb();
    EXPECT_FALSE(dessin::cb_selectionne);
}

// With installee true a press needs no order, so the pane is not disabled and interfaces_actives
// stays empty. The font is registered with Qt beforehand, because the drawing needs it there as
// well as installed.
TEST_F(MentionPolice, TickingWhileTheFontIsInstalledDrawsItAtOnce) {
    enregistre_police("C39T36N");
    hote.pane.nom_police = "C39T36N";
    hote.pane.installee = true;
    dessin::chaine_cb_a_dessiner = "*ABC*";
    sf::w_sortie_dimensionne_dessine_sortie();
    sf::w_sortie_montrer(2);
    QTest::mousePress(w_sortie_locale().cc_sortie()->cb_police_cb(), Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(w_sortie_locale().cc_sortie()->cb_police_cb()->isChecked());
    EXPECT_TRUE(w_sortie_globale().cc_sortie()->cb_police_cb()->isChecked());
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_cb);
    EXPECT_TRUE(hote.pane.interfaces_actives.empty()) << "nothing for the engine to do";

    // A click on the caption acts as on the box, here from the floating window.
    sf::w_sortie_flottant_global = true;
    // The flag was set directly, without the switch that would show the twin; it is enough to make
    // the press act for the floating window. Both boxes are ticked at this point, so the press
    // unticks the two together.
    QTest::mousePress(w_sortie_globale().cc_sortie()->label_police(), Qt::LeftButton, {}, {60, 10});
    EXPECT_FALSE(w_sortie_locale().cc_sortie()->cb_police_cb()->isChecked());
    EXPECT_FALSE(w_sortie_globale().cc_sortie()->cb_police_cb()->isChecked());
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_texte);

    // A font that Qt does not have under its exact name is never drawn in a substitute.
    hote.pane.nom_police = "C39T99N";
    // Ticked in code rather than by a press, so the explicit sizing call has to produce the
    // drawing. The pane still reports the font as installed; its absence from Qt alone leads to
    // dessin_police_absente.
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    sf::w_sortie_dimensionne_dessine_sortie();
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_absente);
}

TEST_F(MentionPolice, PressesWaitWhileAnAlertIsOpen) {
    w_alerte::instance().show();
    // The handler is called directly instead of through a mouse event. It returns true although
    // the box stays unticked, so a true result does not mean that the box was toggled.
    EXPECT_TRUE(w_sortie_locale().cc_sortie()->clic_sur_cb_police());
    w_alerte::instance().hide();
    EXPECT_FALSE(w_sortie_locale().cc_sortie()->cb_police_cb()->isChecked());
}

// The engine's host as the program has it: fonts go into the application's database, and the end of
// every order reaches the create-one pane, which passes it on to the output window.
class hote_moteur : public hote_polices_qt {
  public:
    explicit hote_moteur(hote_essai& hote, essais_polices::interface_enregistree& ui)
        : hote_(hote), ui_(ui) {}
    // The pane is brought up to date before the output window is told: installee is recomputed
    // from the active fonts, then the pane is enabled, which adds the final true to
    // interfaces_actives. Forwarding the word first would let the window work with the old
    // installee value.
    void maj_depuis(mot_maj mot) override {
        ++fins;
        hote_.pane.installee = pf::t_noms_polices_actives().contains(hote_.pane.nom_police);
        hote_.pane.definir_interface_active(true);
        sf::w_sortie_maj_depuis(mot);
    }
    // Hands the folder question to the test environment's recorded interface, so a test sets the
    // answer in advance and no dialog waits for a user.
    QString choisit_dossier_enregistrement(const QString& invite, const QString& bouton) override {
        return ui_.hote.choisit_dossier_enregistrement(invite, bouton);
    }
    // Counts the orders that have ended, whether they succeeded or were given up; a test that
    // expects no order checks that it is still 0.
    int fins = 0;

  private:
    hote_essai& hote_;
    essais_polices::interface_enregistree& ui_;
};

// Joins the real font engine to the output pair: a press on the box goes to the engine, whose
// end-of-order word comes back through moteur to the pane and the window.
class PoliceALaDemande : public essais_polices::EnvironnementPolices {
  protected:
    void SetUp() override {
        EnvironnementPolices::SetUp();
        // Set after the base SetUp, so that moteur is the engine's host when the test body starts.
        pf::definit_hote(&moteur);
        sortie::definir_hote(&hote);
        reinitialise_sortie();
        // The pane's default is true, which would draw at once; false makes a tick go through the
        // policy or the proposal.
        hote.pane.installee = false;
        dessin::chaine_cb_a_dessiner = "13572468";
        sf::w_sortie_dimensionne_dessine_sortie();
        sf::w_sortie_montrer(2);
    }
    void TearDown() override {
        w_alerte::instance().hide();
        reinitialise_sortie();
        sortie::definir_hote(nullptr);
        EnvironnementPolices::TearDown();
    }
    // Ticks the font check box of the current window, as a press.
    void coche() {
        // A press toggles, so a second call unticks the box; several tests use this to go back or
        // to trigger the uninstallation.
        QTest::mousePress(sf::w_sortie_courante().cc_sortie()->cb_police_cb(), Qt::LeftButton, {}, {5, 5});
    }
    // Reads the ordinary window's box, while coche() presses the current one; the two agree here
    // because a press sets both boxes.
    bool cochee() const { return w_sortie_locale().cc_sortie()->cb_police_cb()->isChecked(); }
    bool en_attente() const { return sf::w_sortie_courante().cc_sortie()->en_attente(); }

    hote_essai hote;
    // Declared after hote because it keeps a reference to it: members are destroyed in reverse
    // order, so hote outlives moteur.
    hote_moteur moteur{hote, ui};
};

// Picks an item of the proposal's menu, or presses its "Annuler".
std::function<void()> choisit(int item) {
    // The index counts from zero, so choisit(3) triggers the fourth action, and a negative value
    // presses the second button. The value is captured by copy because the step runs later, when
    // the alert appears, after this function has returned.
    return [item] {
        w_alerte& a = w_alerte::instance();
        if (item < 0)
            a.bt_deux()->click();
        else
            a.bt_menu()->menu()->actions()[item]->trigger();
    };
}

// Presses the first button, which acknowledges a refusal; the tests then expect the proposal to be
// shown again.
std::function<void()> ok() {
    return [] { w_alerte::instance().bt_un()->click(); };
}

TEST_F(PoliceALaDemande, TheAutomaticPolicyInstallsAtOnceAndTheFontIsDrawn) {
    hote.pane.nom_police = "MsiT48L";
    hote.installer = pf::statut_utilisateur_veldarix;
    coche();
    // The checks on the file and the drawing wait for the engine's verification to end; reading
    // them straight after the press could be too early.
    attend_fin_verification();
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/Veldarix/MsiT48L.ttf"));
    EXPECT_EQ(moteur.fins, 1);
    // The false is recorded when the order starts, the true by hote_moteur when it ends; exactly
    // one pair shows that the pane was disabled and given back once.
    EXPECT_EQ(hote.pane.interfaces_actives, (std::vector<bool>{false, true}));
    EXPECT_FALSE(en_attente());
    EXPECT_TRUE(cochee());
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_cb) << "registered with the application";
    EXPECT_EQ(w_sortie_locale().cc_sortie()->label_police()->text(), texte_police_disponible);
    EXPECT_FALSE(w_sortie_locale().cc_sortie()->tf_largeur()->text().isEmpty());

    // Unticking with the policy of uninstalling what is no longer used.
    hote.desinstaller = true;
    // The box is ticked, so this press unticks it and starts a second order, taking fins from 1 to
    // 2. The file is expected to be gone without a further wait.
    coche();
    EXPECT_EQ(moteur.fins, 2);
    EXPECT_FALSE(QFileInfo::exists(utilisateur() + "/Veldarix/MsiT48L.ttf"));
    EXPECT_FALSE(cochee());
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_texte);
    EXPECT_FALSE(en_attente());
}

TEST_F(PoliceALaDemande, AnOrderTheEngineGivesUpStillGivesTheWindowBack) {
    hote.pane.nom_police = "MsiT36N";
    hote.installer = pf::statut_utilisateur_veldarix;
    // The folder is created first and then listed as refused, so the order fails on writing into
    // an existing folder and not on a missing one.
    ASSERT_TRUE(QDir().mkpath(utilisateur() + "/Veldarix"));
    refus_ecriture << utilisateur() + "/Veldarix";
    coche();
    // An order that is given up still counts as ended. That end is what takes the wheel away and
    // enables the pane, while the drawing stays at dessin_police_absente.
    EXPECT_EQ(moteur.fins, 1);
    EXPECT_FALSE(en_attente());
    EXPECT_TRUE(sf::w_sortie_courante().cc_sortie()->cb_police_cb()->isEnabled());
    EXPECT_EQ(hote.pane.interfaces_actives.back(), true);
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_absente);
    EXPECT_EQ(w_sortie_locale().cc_sortie()->label_police()->text(), texte_police_indisponible);
}

TEST_F(PoliceALaDemande, CancellingTheProposalLeavesTheBoxTickedOverTheMissingFont) {
    hote.pane.nom_police = "MsiT36N";
    pf::definit_droits_polices(4);
    // Two ways of cancelling: -1 presses the proposal's button and -2 sends Escape. Both must
    // leave the same state, with the box ticked, the font missing and no order ended.
    for (const int reponse : {-1, -2}) {
        // Armed before the press, because the alert is answered while coche() runs; r.fait() is
        // read as soon as that call returns.
        quand_visible r(w_alerte::instance(), [reponse] {
            const QString texte = w_alerte::instance().label_message_justifie_centre()->Text;
            EXPECT_TRUE(texte.startsWith(
                QStringLiteral(u"Pour afficher un code-barres, vous devez d'abord installer la "
                               u"police\u00a0:\n\n    MsiT36N\n\nsur cet ordinateur\u00a0!")))
                << texte.toStdString();
            EXPECT_FALSE(texte.contains(u"«\u00a0utilisateur\u00a0»")) << "every folder is writable";
            if (reponse == -1)
                choisit(-1)();
            else
                QTest::keyClick(&w_alerte::instance(), Qt::Key_Escape);
        });
        coche();
        ASSERT_TRUE(r.fait());
        EXPECT_TRUE(cochee());
        EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_absente);
        EXPECT_EQ(w_sortie_locale().cc_sortie()->label_police()->text(), texte_police_indisponible);
        EXPECT_EQ(moteur.fins, 0);
        coche(); // unticked again for the next answer
    }
}

TEST_F(PoliceALaDemande, UserRightsRefuseTheComputerFoldersAndAskAgain) {
    hote.pane.nom_police = "MsiT36N";
    // With 2 the proposal already mentions the user folders, whereas with 4 in the test above that
    // wording is absent.
    pf::definit_droits_polices(2);
    QString refus;
    // The steps are used in order, one for each showing of the alert: item 0 is refused, the
    // refusal is acknowledged, then item 3 is accepted. The refusal's text is copied while it is
    // on screen, since the proposal then replaces it.
    quand_visible r(w_alerte::instance(),
                    {[] {
                         EXPECT_TRUE(w_alerte::instance().label_message_justifie_centre()->Text.contains(
                             u"dossiers «\u00a0utilisateur\u00a0» car"));
                         choisit(0)();
                     },
                     [&] {
                         refus = w_alerte::instance().label_message_justifie_centre()->Text;
                         ok()();
                     },
                     choisit(3)});
    coche();
    ASSERT_TRUE(r.fait());
    attend_fin_verification();
    EXPECT_EQ(
        refus,
        QStringLiteral(
            u"Veldarix ne peut réaliser cette installation que dans les dossiers «\u00a0utilisateur\u00a0» "
            u"car vous ne disposez pas du droit d'administration des dossiers «\u00a0ordinateur\u00a0»."
            u"\n\nRenouvellez votre choix !"));
    // Chosen by hand, the font goes straight into the user folder; the automatic policy tested
    // above puts it into a Veldarix subfolder.
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/MsiT36N.ttf")) << "item 4: the user folder";
    EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_cb);
}

// Rights not yet known: what needs the computer folders is refused in French; the user's own folder
// needs no right and is installed into.
TEST_F(PoliceALaDemande, UnknownRightsRefuseOnlyTheComputerSide) {
    hote.pane.nom_police = "MsiT36L";
    pf::definit_droits_polices(0);
    QString refus;
    // Same course as the previous test, but starting from item 2, and the refusal has another
    // wording: it points to saving the font as a file.
    quand_visible r(w_alerte::instance(), {choisit(2),
                                           [&] {
                                               refus =
                                                   w_alerte::instance().label_message_justifie_centre()->Text;
                                               ok()();
                                           },
                                           choisit(3)});
    coche();
    ASSERT_TRUE(r.fait());
    attend_fin_verification();
    EXPECT_TRUE(refus.startsWith(u"Veldarix ne peut pas réaliser lui-même cette installation"))
        << refus.toStdString();
    EXPECT_TRUE(refus.contains(
        u"«\u00a0Enregistrer\u00a0la\u00a0police\u00a0en\u00a0tant\u00a0que\u00a0fichier\u00a0»"));
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/MsiT36L.ttf"));
    // Makes sure that the refused choice left nothing in the computer folder before the second
    // choice succeeded.
    EXPECT_FALSE(QFileInfo::exists(ordinateur() + "/MsiT36L.ttf"));
}

TEST_F(PoliceALaDemande, ThePanesItemsUntickAndShowTheirPane) {
    hote.pane.nom_police = "MsiT36N";
    // Each pair gives a menu index and the pane it must open: index 4 leads to pane 8, index 5 to
    // pane 7. The box is unticked at the end of a turn, so the next coche() ticks it again.
    for (const auto& [item, contenu] : {std::pair{4, 8}, std::pair{5, 7}}) {
        // The host keeps adding to montres, so without this the second turn would also find the
        // first turn's entry and the comparison with a single pair would fail.
        hote.montres.clear();
        quand_visible r(w_alerte::instance(), choisit(item));
        coche();
        ASSERT_TRUE(r.fait());
        EXPECT_FALSE(cochee());
        EXPECT_FALSE(w_sortie_globale().cc_sortie()->cb_police_cb()->isChecked());
        EXPECT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_texte);
        EXPECT_EQ(hote.montres, (std::vector<std::pair<std::int64_t, std::int64_t>>{{contenu, 1}}));
    }
}

TEST_F(PoliceALaDemande, SavingTheFontAsAFileUnticksTheBox) {
    hote.pane.nom_police = "MsiT36N";
    // The answer to the folder question has to be in place before the press, as the question is
    // asked while the press is being handled.
    ui.dossier_choisi = chemin("enregistrees");
    ASSERT_TRUE(QDir().mkpath(ui.dossier_choisi));
    quand_visible r(w_alerte::instance(), choisit(6));
    coche();
    ASSERT_TRUE(r.fait());
    EXPECT_TRUE(QFileInfo::exists(ui.dossier_choisi + "/MsiT36N.ttf"));
    EXPECT_FALSE(cochee());
    // Saving a copy is not an order to the engine: no end is reported, and the font is not
    // installed, which is why the box does not stay ticked.
    EXPECT_EQ(moteur.fins, 0);
}

TEST_F(PoliceALaDemande, TheCaptionWaitsWhileTheEngineWorks) {
    hote.pane.nom_police = "MsiT36N";
    // Puts the window in its waiting state without starting an order. The caption stays enabled in
    // that state, so the press does reach it and has to be ignored there; otherwise the ticked box
    // would be unticked.
    sf::w_sortie_interface_active(false, true);
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    w_sortie_globale().cc_sortie()->cb_police_cb()->setChecked(true);
    QTest::mousePress(w_sortie_locale().cc_sortie()->label_police(), Qt::LeftButton, {}, {60, 10});
    EXPECT_TRUE(cochee()) << "the hidden box is not toggled under the wheel";
}

} // namespace
} // namespace essais_sortie
