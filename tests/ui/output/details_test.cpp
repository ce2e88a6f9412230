// The details window: its three rows stacked from the top by the detail switches of the current
// symbology, the sentence when none is offered, its close button that only hides it through the
// create-one pane, and its pictures.

#include "outils_sortie.hpp"
#include "tests/support/case_de_fermeture.hpp"

#include "ui/output/w_details.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace essais_sortie {

namespace {

using namespace veldarix;

struct cas_lignes {
    bool checksum, reel, legende;
    int top_reel, top_legende; // the labels' tops; the fields stand 23 below
};

TEST(DispositionDetails, RowsShownTakeThePositionsFromTheTop) {
    const std::array<int, 4> positions{0, 10, 65, 120};
    // Hidden rows keep where they were: here, as designed.
    const cas_lignes cas[] = {
        {true, true, true, 65, 120},   {true, true, false, 65, 120},   {true, false, true, 65, 65},
        {false, true, true, 10, 65},   {false, true, false, 10, 120},  {false, false, true, 65, 10},
        {true, false, false, 65, 120}, {false, false, false, 65, 120},
    };
    for (const auto& c : cas) {
        const auto d = dispose_details({c.checksum, c.reel, c.legende}, positions, 65, 120);
        EXPECT_EQ(d.top_label_reel, c.top_reel) << c.checksum << c.reel << c.legende;
        EXPECT_EQ(d.top_label_legende, c.top_legende) << c.checksum << c.reel << c.legende;
        EXPECT_EQ(d.top_tf_reel, c.top_reel + 23);
        EXPECT_EQ(d.top_tf_legende, c.top_legende + 23);
        EXPECT_EQ(d.pas_detail, !c.checksum && !c.reel && !c.legende);
    }
}

// The detail switches as the options pane leaves them.
void offre(const csp_partage_deux::colonnes& colonnes) {
    csp_partage_deux::detail_checksum = colonnes.checksum;
    csp_partage_deux::detail_reel = colonnes.reel;
    csp_partage_deux::detail_legende = colonnes.legende;
}

class FenetreDetails : public Sortie {
  protected:
    void SetUp() override {
        Sortie::SetUp();
        offre({true, true, true});
    }
    void TearDown() override {
        w.hide();
        offre({});
        Sortie::TearDown();
    }
    w_details& w = w_details::instance();
};

TEST_F(FenetreDetails, TheDetailSwitchesStackTheRows) {
    w.montrer();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(u"Détails de la transcription - Veldarix"));
    EXPECT_EQ(w.size(), QSize(410, 177));
    EXPECT_EQ(w.tf_checksum()->y(), 33);
    EXPECT_EQ(w.tf_reel()->y(), 88);
    EXPECT_EQ(w.tf_legende()->y(), 143);
    EXPECT_FALSE(w.label_pas_detail()->isVisible());
    w.tf_checksum()->setText("7");
    w.tf_reel()->setText("4006381333931");
    w.tf_legende()->setText("4 006381 333931");
    for (QLineEdit* champ : {w.tf_checksum(), w.tf_reel(), w.tf_legende()})
        champ->setEnabled(true);
    enregistre_capture(w.grab().toImage(), "details_trois_lignes");

    offre({false, false, true});
    w.maj_interface_f_options();
    EXPECT_EQ(w.label_legende()->y(), 10);
    EXPECT_EQ(w.tf_legende()->y(), 33);
    EXPECT_FALSE(w.label_reel()->isVisible());
    EXPECT_FALSE(w.tf_checksum()->isVisible());
    enregistre_capture(w.grab().toImage(), "details_legende_seule");

    offre({false, true, true});
    w.maj_interface_f_options();
    EXPECT_EQ(w.label_reel()->y(), 10);
    EXPECT_EQ(w.label_legende()->y(), 65);
    EXPECT_EQ(w.tf_legende()->y(), 88);

    offre({});
    w.maj_interface_f_options();
    EXPECT_TRUE(w.label_pas_detail()->isVisible());
    EXPECT_EQ(w.label_pas_detail()->geometry().topLeft(), QPoint(10, 14));
    EXPECT_EQ(w.label_pas_detail()->text(),
              QStringLiteral(u"Le codage et les options choisis\nne fournissent aucun détail particulier"));
    enregistre_capture(w.grab().toImage(), "details_aucun");

    offre({true, true, true});
    w.maj_interface_f_options();
    EXPECT_EQ(w.label_reel()->y(), 65);
    EXPECT_EQ(w.label_legende()->y(), 120);
}

TEST_F(FenetreDetails, PlacedOnceAndClosedOnlyThroughThePane) {
    w.montrer();
    const QPoint place(40, 60);
    w.move(place);
    w.hide();
    w.montrer();
    EXPECT_EQ(w.pos(), place) << "later showings do not move it";

    // The window manager's close button: the pane unticks its box, whose handler hides the window.
    EXPECT_FALSE(veldarix::test::presse_la_case_de_fermeture(w));
    EXPECT_EQ(hote.pane.decoches, 1);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(hote.pane.decoches, 2) << "Escape is the close button";
    EXPECT_TRUE(w.isVisible()) << "the pane hides it";

    // The program's own close, at quit, closes it.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(hote.pane.decoches, 2);
}

} // namespace
} // namespace essais_sortie
