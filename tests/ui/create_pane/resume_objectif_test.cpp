// The create-one pane's objective summary, copied from the options pane: its longest text shows whole in
// whatever font the desktop prefers.
#include "outils_volet.hpp"
#include "tests/support/resume_objectif.hpp"

using namespace essais_creer_un;
using namespace veldarix;

TEST_F(VoletCreerUn, ResumeDeQuatreLignes) {
    essais::choisit_options_quatre_lignes(f->w, shell::contenu::creer_un);
    const auto* resume = volet().findChild<QLabel*>(QStringLiteral("label_objectif"));
    ASSERT_NE(resume, nullptr);
    ASSERT_EQ(resume->text().toStdString(), essais::resume_quatre_lignes.toStdString());
    EXPECT_TRUE(essais::resume_entier(*resume));
}
