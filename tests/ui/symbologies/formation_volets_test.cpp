// The self-training walkthrough through both panes: every step frames a control of the pane, the
// steps of hidden controls are skipped, so that the options pane offers as many steps as the current
// symbology has controls; the self-training window shows each step's message.
#include "outils_symbologies.hpp"

#include "ui/shell/formation.hpp"
#include "ui/symbologies/formation_codages.hpp"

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

TEST(FormationVolets, ChaqueEtapeDesignUnControleDuVolet) {
    fenetre_objectif f;
    for (shell::classe_page* volet : std::initializer_list<shell::classe_page*>{&f.codage(), &f.options()}) {
        const auto etapes = volet == &f.codage() ? objectif::etapes_codage() : objectif::etapes_options();
        ASSERT_EQ(volet->nombre_etapes(), static_cast<std::int64_t>(etapes.size()) + 1);
        for (const auto& e : etapes)
            EXPECT_NE(volet->findChild<QWidget*>(e.controle), nullptr) << e.controle.toStdString();
    }
}

TEST(FormationVolets, EtapesOffertesSelonLeCodage) {
    fenetre_objectif f;
    EXPECT_EQ(parcours(f.codage()).size(), 11u) << "the chooser's ten controls are always shown";
    const std::pair<std::int64_t, std::size_t> cas[] = {{1, 11}, {13, 10}, {14, 15},
                                                        {3, 14}, {8, 13},  {20, 12}};
    for (const auto& [numero, nombre] : cas) {
        transcription_partage::numero_codage_appli = numero;
        f.w().maj_depuis(mot_maj::etat);
        EXPECT_EQ(parcours(f.options()).size(), nombre) << numero;
    }
}

TEST(FormationVolets, LaFenetreDAutoformationSuitLesEtapes) {
    fenetre_objectif f;
    transcription_partage::numero_codage_appli = 14;
    f.w().maj_depuis(mot_maj::etat);
    shell::w_formation().montrer();
    f.w().maj_formation(QString());
    const auto etapes_o = objectif::etapes_options();
    // On the chooser, the second step frames the name field.
    f.w().maj_formation("+");
    f.w().maj_formation("+");
    EXPECT_EQ(f.codage().stade_formation(), 2);
    capture(f.w(), "formation_choix_tf_codage");
    // On the options of Codabar: the check box's two steps, then the PZN step skipped for start/stop.
    f.w().montrer(shell::contenu::objectif_options, 1);
    f.w().maj_formation(QString());
    for (int i = 0; i < 5; ++i)
        f.w().maj_formation("+");
    EXPECT_EQ(f.options().stade_formation(), 5);
    EXPECT_EQ(f.options().messages_formation().at(5), etapes_o[4].message);
    f.w().maj_formation("+");
    EXPECT_EQ(f.options().stade_formation(), 6) << "second step of the check box";
    f.w().maj_formation("+");
    EXPECT_EQ(f.options().stade_formation(), 8) << "the PZN pop-up is hidden: its step is skipped";
    capture(f.w(), "formation_options_start_stop");
    f.w().maj_formation("-");
    EXPECT_EQ(f.options().stade_formation(), 6);
    shell::w_formation().cacher();
}
