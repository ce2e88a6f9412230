// The column pane's objective summary, copied from the options pane: its longest text shows whole in
// whatever font the desktop prefers.
#include "outils_colonne.hpp"
#include "tests/support/resume_objectif.hpp"

using namespace veldarix;

TEST(VoletColonne, ResumeDeQuatreLignes) {
    test::fenetre_colonne f;
    essais::choisit_options_quatre_lignes(f.w(), shell::contenu::trans_colonne);
    const auto* resume = f.volet().findChild<QLabel*>(QStringLiteral("label_objectif"));
    ASSERT_NE(resume, nullptr);
    ASSERT_EQ(resume->text().toStdString(), essais::resume_quatre_lignes.toStdString());
    EXPECT_TRUE(essais::resume_entier(*resume));
}
