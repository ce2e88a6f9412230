// The keyboard after "Coder", typed as the window system delivers it (to the control that has the keyboard,
// else to the window): right after "Coder" the result is selected, no control of the pane has the keyboard
// and Ctrl+C copies the result; the keyboard moved to a control by Tab or Shift+Tab (the pane left and come
// back first, or the window given the keyboard back), or a click into the field, ends the selection, and the
// next datum typed then Return codes it; the keyboard handed back by the window system, a character typed,
// Escape or a click on another control leave the result selected.
#include "outils_volet.hpp"

#include "ui/common/champs_saisie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_details.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/contenus.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>

#include <functional>

namespace essais_creer_un {
namespace {

using namespace veldarix;
namespace sf = w_sorties_fonctions;

class ClavierApresCoder : public VoletCreerUn {
  protected:
    // A road after "Coder", and the control that has the keyboard at its end ("nothing": none).
    struct chemin {
        const char* nom;
        std::function<void()> route;
        std::string controle;
    };

    // A key as the window system gives it to the main window: to the control that has the keyboard, else
    // to the window itself, the shortcuts of its menus first.
    void frappe(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) const {
        QTest::keyClick(f->w.windowHandle(), touche, modificateurs);
    }
    void frappe(const QString& texte) const {
        for (const QChar c : texte)
            QTest::keyClick(f->w.windowHandle(), c.toLatin1());
    }
    // The main window active, as when the user types into it.
    void active_principale() const {
        f->w.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &f->w; }, 5000));
    }
    // The output window given the keyboard (a click on its title bar, say), then the main window.
    void activation_aller_retour() const {
        cl_w_sortie& sortie = sf::w_sortie_courante();
        sortie.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sortie));
        active_principale();
    }
    // The user's road: the pane come by its tab, with no control holding the keyboard, then Tab to
    // "Information à coder", the datum typed, Return.
    void code_au_clavier(const QString& donnee) const {
        f->w.montrer(shell::contenu::objectif_codage, 0);
        f->w.montrer(shell::contenu::creer_un, 0);
        active_principale();
        ASSERT_EQ(ou_est_le_clavier(), "nothing");
        frappe(Qt::Key_Tab);
        frappe(donnee);
        frappe(Qt::Key_Return);
    }
    // The result selected, and the datum coded with its check digit as the details window gives it.
    static ::testing::AssertionResult codee(const QString& reelle) {
        const QString lue = w_details::instance().tf_reel()->text();
        if (!dessin_code_barres::cb_selectionne)
            return ::testing::AssertionFailure() << "the result is not selected";
        if (lue != reelle)
            return ::testing::AssertionFailure()
                   << "coded " << lue.toStdString() << ", not " << reelle.toStdString();
        return ::testing::AssertionSuccess();
    }
    // What Ctrl+C typed into the main window puts in the clipboard.
    const QMimeData* copie_ctrl_c() const {
        QApplication::clipboard()->clear();
        frappe(Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->mimeData();
    }
    static std::string ou_est_le_clavier() {
        const QWidget* clavier = QApplication::focusWidget();
        return clavier != nullptr && clavier != QApplication::activeWindow()
                   ? clavier->objectName().toStdString()
                   : std::string("nothing");
    }
    // A datum coded, the road, the selection ended with the keyboard at the road's end; the field reached
    // by Tab from there where it is another control, a second datum typed over the first and Return.
    void parcourt(const chemin& c) const {
        csp_creer_un& v = volet();
        code_au_clavier("123456789012");
        ASSERT_TRUE(codee("1234567890128"));
        c.route();
        EXPECT_EQ(ou_est_le_clavier(), c.controle);
        EXPECT_FALSE(dessin_code_barres::cb_selectionne) << "the result stays selected";
        if (QApplication::focusWidget() != v.tf_entree_mono)
            frappe(Qt::Key_Tab);
        ASSERT_EQ(ou_est_le_clavier(), "tf_entree_mono");
        frappe("400638133393");
        frappe(Qt::Key_Return);
        EXPECT_EQ(v.tf_entree_mono->text(), "400638133393");
        EXPECT_TRUE(codee("4006381333931"));
    }
};

// Ctrl+C right after "Coder" copies the result: as plain text, and with the font display ticked in the
// output window also as RTF and HTML naming the font.
TEST_F(ClavierApresCoder, CtrlCRightAfterCoderCopiesTheResult) {
    active_police("EanT36L");
    f->w.maj_depuis(mot_maj::police);
    struct cas {
        const char* nom;
        bool affichage_police;
    };
    for (const cas& c : {cas{"plain text", false}, cas{"font display ticked", true}}) {
        SCOPED_TRACE(c.nom);
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(c.affichage_police);
        code_au_clavier("123456789012");
        ASSERT_TRUE(codee("1234567890128"));
        const QMimeData* copie = copie_ctrl_c();
        ASSERT_NE(copie, nullptr);
        EXPECT_EQ(copie->text(), dessin_code_barres::chaine_cb_a_dessiner);
        EXPECT_EQ(copie->hasHtml(), c.affichage_police);
        EXPECT_EQ(copie->hasFormat("text/rtf"), c.affichage_police);
        if (c.affichage_police) {
            EXPECT_TRUE(copie->html().contains("EanT36L"));
        }
        EXPECT_TRUE(dessin_code_barres::cb_selectionne) << "the copy left the result selected";
    }
}

// After "Coder", each road of the keyboard to a control of the pane, and a click into the field, ends the
// selection; from the control reached, Tab again where it is not the field, and the next datum typed then
// Return codes it.
TEST_F(ClavierApresCoder, EveryRoadToAControlEndsTheSelection) {
    const chemin table[] = {
        {"Tab", [this] { frappe(Qt::Key_Tab); }, "tf_entree_mono"},
        {"Shift+Tab, to the last control", [this] { frappe(Qt::Key_Tab, Qt::ShiftModifier); }, "bt_aide"},
        // The offscreen platform gives the keyboard to the output window as it comes back, which the window
        // managers do not (the test of the real program checks it): the main window is given it back.
        {"the pane left and come back, then Tab",
         [this] {
             frappe(Qt::Key_PageUp, Qt::ControlModifier);
             EXPECT_NE(f->w.contenu_courant, shell::contenu::creer_un) << "the pane was not left";
             frappe(Qt::Key_PageDown, Qt::ControlModifier);
             EXPECT_EQ(f->w.contenu_courant, shell::contenu::creer_un) << "the pane did not come back";
             activation_aller_retour();
             frappe(Qt::Key_Tab);
         },
         "tf_entree_mono"},
        {"the output window given the keyboard and the main window given it back, then Tab",
         [this] {
             activation_aller_retour();
             frappe(Qt::Key_Tab);
         },
         "tf_entree_mono"},
        {"a click in the field, then Ctrl+A",
         [this] {
             QTest::mouseClick(volet().tf_entree_mono, Qt::LeftButton);
             frappe(Qt::Key_A, Qt::ControlModifier);
         },
         "tf_entree_mono"},
    };
    for (const chemin& c : table) {
        SCOPED_TRACE(c.nom);
        parcourt(c);
    }
}

// After "Coder", what hands the keyboard back to the main window, or reaches it while no control has it,
// leaves the result selected and the datum as it was, and Ctrl+C copies the result: a character typed reaches
// no field, as on every pane that no control of holds the keyboard. A click on a control other than the
// field leaves it selected too, as it did while the output window took the keyboard.
TEST_F(ClavierApresCoder, TheKeyboardHandedBackLeavesTheResultSelected) {
    const chemin table[] = {
        {"the output window given the keyboard and the main window given it back",
         [this] { activation_aller_retour(); }, "nothing"},
        {"a digit typed", [this] { frappe(Qt::Key_7); }, "nothing"},
        {"Escape", [this] { frappe(Qt::Key_Escape); }, "nothing"},
        {"the details shown and hidden by their box",
         [this] {
             QCheckBox* details = volet().cb_details;
             QTest::mouseClick(details, Qt::LeftButton, {}, {8, details->height() / 2});
             QTest::mouseClick(details, Qt::LeftButton, {}, {8, details->height() / 2});
             active_principale();
         },
         "cb_details"},
    };
    for (const chemin& c : table) {
        SCOPED_TRACE(c.nom);
        code_au_clavier("123456789012");
        ASSERT_TRUE(codee("1234567890128"));
        c.route();
        EXPECT_EQ(ou_est_le_clavier(), c.controle);
        EXPECT_TRUE(dessin_code_barres::cb_selectionne);
        EXPECT_EQ(volet().tf_entree_mono->text(), "123456789012");
        const QMimeData* copie = copie_ctrl_c();
        ASSERT_NE(copie, nullptr);
        EXPECT_EQ(copie->text(), dessin_code_barres::chaine_cb_a_dessiner);
        // Tab then goes on from where the keyboard is, and ends the selection.
        frappe(Qt::Key_Tab);
        EXPECT_FALSE(dessin_code_barres::cb_selectionne);
    }
}

} // namespace
} // namespace essais_creer_un
