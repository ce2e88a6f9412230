// The client programming pane's objective summary, copied from the options pane: its longest text shows
// whole in whatever font the desktop prefers.
#include "outils_volets_serveur.hpp"
#include "tests/support/resume_objectif.hpp"

using namespace veldarix;

TEST(VoletProgrammer, ResumeDeQuatreLignes) {
    test::fenetre_serveur f;
    essais::choisit_options_quatre_lignes(f.w(), shell::contenu::serveur_programmer);
    const auto* resume = f.programmer().label_objectif();
    ASSERT_EQ(resume->text().toStdString(), essais::resume_quatre_lignes.toStdString());
    EXPECT_TRUE(essais::resume_entier(*resume));
}
