// The self-training walkthrough of the column pane: fourteen steps, each framing a control of the pane
// with its message; the steps of the two links of the export-format area are passed over while they
// are hidden; under context help each message is its control's help tag.
#include "outils_colonne.hpp"

#include "ui/column/formation_colonne.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"

#include <QAction>

using namespace veldarix;
using namespace veldarix::test;

namespace {

// The steps the walkthrough offers, from the page step forward to the last one.
std::vector<std::int64_t> parcours(shell::classe_page& volet) {
    volet.maj_formation(QString());
    std::vector<std::int64_t> etapes{volet.stade_formation()};
    for (int i = 0; i < 40; ++i) {
        volet.maj_formation(QStringLiteral("+"));
        if (volet.stade_formation() == etapes.back())
            break;
        etapes.push_back(volet.stade_formation());
    }
    return etapes;
}

} // namespace

TEST(FormationColonne, QuatorzeEtapes) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    const auto etapes = colonne::etapes_formation_colonne();
    ASSERT_EQ(etapes.size(), 14u);
    ASSERT_EQ(v.nombre_etapes(), 15);
    EXPECT_EQ(v.messages_formation().at(0), colonne::message_page_colonne());
    for (std::size_t i = 0; i < etapes.size(); ++i) {
        EXPECT_NE(v.findChild<QWidget*>(etapes[i].controle), nullptr) << etapes[i].controle.toStdString();
        EXPECT_EQ(v.messages_formation().at(static_cast<qsizetype>(i + 1)), etapes[i].message);
    }
    // The text format with a whole body size: the font link and the fractional-size link are hidden.
    EXPECT_EQ(parcours(v), (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14}));

    shell::w_formation().montrer();
    f.w().maj_formation(QString());
    for (int i = 0; i < 5; ++i)
        f.w().maj_formation("+");
    EXPECT_EQ(v.stade_formation(), 5);
    capture(f.w(), "09_autoformation_tableau");
    f.w().maj_formation("+");
    f.w().maj_formation("+");
    EXPECT_EQ(v.stade_formation(), 9) << "from the format pop-up straight to the protection";
    f.w().maj_formation("-");
    EXPECT_EQ(v.stade_formation(), 6);
    shell::w_formation().cacher();

    QAction* aide = shell::menu_w_main::instance().menu_aide_contextuelle();
    aide->setChecked(true);
    v.maj_aide_contextuelle();
    EXPECT_EQ(v.bt_erreurs()->toolTip(), etapes[11].message);
    aide->setChecked(false);
    v.maj_aide_contextuelle();
    EXPECT_TRUE(v.bt_erreurs()->toolTip().isEmpty());
}
