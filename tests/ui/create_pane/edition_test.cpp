// Edit > Copy of the main window copies the selected result in the flavours of the target software,
// and otherwise leaves the command to the focused field; a press on the output window's check boxes,
// its switch to the floating window included, leaves the result selected for it; a drag of the result
// carries the same flavours. The walkthrough goes through the pane's steps, the output window's and the
// details'.
#include "outils_volet.hpp"

#include "ui/common/champs_saisie.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_details.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/menus/menu_w_main.hpp"

#include <QCheckBox>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>

namespace essais_creer_un {
namespace {

using namespace veldarix;

class EditionCreerUn : public VoletCreerUn {
  protected:
    void transcrit_ean13() {
        active_police("EanT36L");
        f->w.maj_depuis(mot_maj::police);
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
        tape("123456789012");
        clic_coder();
        ASSERT_TRUE(dessin_code_barres::cb_selectionne);
    }
};

TEST_F(EditionCreerUn, CopyTakesTheSelectedResultElseTheFieldSelection) {
    transcrit_ean13();
    QApplication::clipboard()->clear();
    f->w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f->w));
    shell::menu_w_main& barre = shell::menu_w_main::instance();
    barre.EnableMenuItems();
    EXPECT_TRUE(barre.EditCopy()->isEnabled());
    EXPECT_TRUE(barre.declenche(barre.EditCopy()));
    const QMimeData* copie = QApplication::clipboard()->mimeData();
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->text(), dessin_code_barres::chaine_cb_a_dessiner);
    EXPECT_TRUE(copie->hasHtml()) << "the barcode font is drawn: the word processor flavours";
    EXPECT_TRUE(copie->html().contains("EanT36L"));

    // A click into the field deselects the result; the field's own selection is copied then.
    QTest::mouseClick(volet().tf_entree_mono, Qt::LeftButton);
    ASSERT_FALSE(dessin_code_barres::cb_selectionne);
    volet().tf_entree_mono->setSelection(0, 4);
    EXPECT_FALSE(volet().EditCopy_Action());
    EXPECT_TRUE(barre.declenche(barre.EditCopy()));
    EXPECT_EQ(QApplication::clipboard()->text(), "1234");
}

// A press on the output window's check boxes or on their captions, the switch to the floating window and
// back included, leaves the result selected, and the keyboard in the canvas of the window then shown once
// it is in front; Edit > Copy of the main window then copies the result without a new press on it.
TEST_F(EditionCreerUn, APressOnTheOutputWindowsBoxesKeepsTheResultSelected) {
    namespace sf = w_sorties_fonctions;
    transcrit_ean13();
    w_sortie_globale().cc_sortie()->cb_police_cb()->setChecked(true); // the twin boxes alike, as at start
    struct appui {
        const char* nom;
        QWidget* (*controle)(cl_cc_sortie&);
        bool flottante_ensuite;
    };
    const auto case_flottante = [](cl_cc_sortie& c) -> QWidget* { return c.cb_change_w(); };
    const auto legende_flottante = [](cl_cc_sortie& c) -> QWidget* { return c.label_change_w(); };
    const auto case_police = [](cl_cc_sortie& c) -> QWidget* { return c.cb_police_cb(); };
    const appui appuis[] = {
        {"box, to the floating window", case_flottante, true},
        {"box, back to the ordinary window", case_flottante, false},
        {"caption, to the floating window", legende_flottante, true},
        {"caption, back to the ordinary window", legende_flottante, false},
        {"font box, plain text", case_police, false},
        {"font box, barcode font", case_police, false},
    };
    for (const appui& a : appuis) {
        SCOPED_TRACE(a.nom);
        cl_w_sortie& avant = sf::w_sortie_courante();
        avant.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&avant));
        ASSERT_EQ(QApplication::focusWidget(), avant.canvas_cb());
        ASSERT_TRUE(dessin_code_barres::cb_selectionne);

        QTest::mouseClick(a.controle(*avant.cc_sortie()), Qt::LeftButton, {}, {8, 8});
        cl_w_sortie& apres = sf::w_sortie_courante();
        EXPECT_EQ(&apres, a.flottante_ensuite ? &w_sortie_globale() : &w_sortie_locale());
        EXPECT_TRUE(apres.isVisible());
        EXPECT_TRUE(dessin_code_barres::cb_selectionne) << "the result shows unselected";
        enregistre_capture(apres.grab().toImage(), QStringLiteral("appui_sortie_%1").arg(&a - appuis));

        QApplication::clipboard()->clear();
        f->w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f->w));
        shell::menu_w_main& barre = shell::menu_w_main::instance();
        barre.EnableMenuItems();
        EXPECT_TRUE(barre.declenche(barre.EditCopy()));
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  dessin_code_barres::chaine_cb_a_dessiner.toStdString())
            << "Edit > Copy copied no result";
    }

    // From the keyboard, Tab still reaches the switch and Space works it.
    cl_w_sortie& clavier = sf::w_sortie_courante();
    clavier.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&clavier));
    QWidget* bascule = clavier.cc_sortie()->cb_change_w();
    for (int tab = 0; tab < 10 && QApplication::focusWidget() != bascule; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bascule);
    QTest::keyClick(bascule, Qt::Key_Space);
    EXPECT_TRUE(sf::w_sortie_flottant_global);
}

TEST_F(EditionCreerUn, CopyOnAnotherPaneLeavesTheResultAlone) {
    transcrit_ean13();
    f->w.montrer(shell::contenu::objectif_options, 0);
    EXPECT_FALSE(volet().EditCopy_Action());
}

TEST_F(EditionCreerUn, ADragCarriesTheFlavoursOfTheTargetSoftware) {
    transcrit_ean13();
    QDrag glisse(w_sortie_locale().canvas_cb());
    volet().alimente_drag_w_sortie(glisse, volet().alimente_comment());
    ASSERT_NE(glisse.mimeData(), nullptr);
    EXPECT_EQ(glisse.mimeData()->text(), dessin_code_barres::chaine_cb_a_dessiner);
    EXPECT_TRUE(glisse.mimeData()->hasFormat("text/rtf"));
    EXPECT_TRUE(glisse.mimeData()->hasHtml());
    EXPECT_FALSE(dessin_code_barres::dessin_a_draguer.isNull()) << "the drag picture";
}

TEST_F(EditionCreerUn, TheWalkthroughCoversPaneOutputAndDetails) {
    csp_creer_un& v = volet();
    ASSERT_EQ(v.nombre_etapes(), 43);
    EXPECT_TRUE(v.messages_formation().first().startsWith("Cet écran permet"));
    EXPECT_EQ(v.messages_formation()[5], v.messages_formation()[6]);
    EXPECT_TRUE(v.messages_formation()[42].startsWith("Ce bouton permet de visualiser"));
    // With the details window hidden, forward from the details check box goes to the height arrows;
    // the GS1-128 size pop-up and the multi-line field are passed over.
    QStringList vus;
    v.maj_formation("");
    for (int i = 0; i < 14; ++i) {
        v.maj_formation("+");
        vus << QString::number(v.stade_formation());
    }
    EXPECT_EQ(vus.join(','), "1,2,3,4,5,8,9,10,11,15,16,17,18,19");
    QTest::mouseClick(v.cb_details, Qt::LeftButton);
    v.maj_formation("");
    for (int i = 0; i < 10; ++i)
        v.maj_formation("+");
    EXPECT_EQ(v.stade_formation(), 12) << "the details' fields are visited while the window shows";
}

} // namespace
} // namespace essais_creer_un
