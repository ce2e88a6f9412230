// The current font of the create-one pane made available as the automatic policies ask: the plan for
// each situation, then the call carried out by the real font engine in an isolated font setup.
#include "environnement_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "ui/fonts/regles/police_courante.hpp"

#include <QFileInfo>
#include <gmock/gmock.h>

using namespace veldarix;
using namespace veldarix::polices_auto;
using ::testing::ElementsAre;

namespace {

// Empty strings in a_desinstaller and a_installer mean nothing to remove or install. The demande
// holds the wanted font, the previous one (empty on first display), then the removal and install
// boxes.
struct cas_plan {
    const char* nom;
    demande_police_courante demande;
    politiques_polices politiques;
    const char* a_desinstaller;
    const char* a_installer;
    // Folder number the install goes to, or 8 when the plan installs nothing.
    std::int64_t statut;
    bool trouvee;
};

} // namespace

TEST(PlanPoliceCourante, EachSituationRemovesAndInstallsWhatThePoliciesAsk) {
    // EanT48L is left out of the active fonts, so the rows that want it show when an install is
    // due; EanT36L and C39T24N count as present.
    const QStringList actives{"EanT36L", "C39T24N"};
    const politiques_polices aucune;
    // Launch folder 6, during-use folder 4, removal allowed. The two folders differ so that a plan
    // taking the wrong policy shows in statut: a first display gives 6, a later change gives 4.
    const politiques_polices toutes{6, 4, true};
    const cas_plan cas[] = {
        {"first display, active", {"EanT36L", "", false, false}, toutes, "", "", 8, true},
        {"first display, launch policy 8", {"EanT48L", "", false, true}, aucune, "", "", 8, false},
        {"first display, launch policy 6", {"EanT48L", "", false, false}, toutes, "", "EanT48L", 6, false},
        {"later, nothing chosen", {"EanT48L", "EanT36L", true, true}, aucune, "", "", 8, false},
        {"later, removal only (active)", {"C39T24N", "EanT36L", true, true}, toutes, "EanT36L", "", 8, true},
        {"later, install needs the box", {"EanT48L", "EanT36L", false, false}, toutes, "", "", 8, false},
        {"later, install only", {"EanT48L", "EanT36L", false, true}, toutes, "", "EanT48L", 4, false},
        {"later, both", {"EanT48L", "EanT36L", true, true}, toutes, "EanT36L", "EanT48L", 4, false},
        {"name found whatever its case", {"eant36l", "C39T24N", false, true}, toutes, "", "", 8, true},
    };
    for (const cas_plan& c : cas) {
        const plan_police_courante plan = planifie_police_courante(c.demande, c.politiques, actives);
        EXPECT_FALSE(plan.inchangee) << c.nom;
        EXPECT_EQ(plan.a_desinstaller, c.a_desinstaller) << c.nom;
        EXPECT_EQ(plan.a_installer, c.a_installer) << c.nom;
        EXPECT_EQ(plan.statut, c.statut) << c.nom;
        EXPECT_EQ(plan.trouvee, c.trouvee) << c.nom;
        // Dereferencing the string reads its first character, which is the null terminator, hence
        // false, for an empty one. The plan must report work exactly when one of its two names is
        // filled.
        EXPECT_EQ(plan.travail(), *c.a_desinstaller || *c.a_installer) << c.nom;
    }
    // Both boxes are ticked and the policies ask for everything, yet names that differ only by
    // case are the same font, so nothing may be removed or installed.
    const plan_police_courante meme =
        planifie_police_courante({"eant36L", "EanT36L", true, true}, toutes, actives);
    EXPECT_TRUE(meme.inchangee);
    EXPECT_FALSE(meme.travail());
}

namespace veldarix::essais_polices {

class PoliceCourante : public EnvironnementPolices {};

// The create-one pane's road: first display installs the launch font, a later change removes it and
// installs the new one; the engine announces the end with "police" each time.
TEST_F(PoliceCourante, CreateOnePaneInstallsOnDemandAndRemovesThePreviousFont) {
    const politiques_polices politiques{6, 4, true};
    // With no previous font the launch policy applies: folder 6, which is the Veldarix folder on
    // the user side.
    const plan_police_courante premier = planifie_police_courante({"EanT36L", "", false, true}, politiques);
    ASSERT_EQ(premier.a_installer, "EanT36L");
    execute_plan_police_courante(premier);
    // The end of the engine's verification is awaited before files, statuses and the journal are
    // read.
    attend_fin_verification();
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/Veldarix/EanT36L.ttf"));
    EXPECT_EQ(polices_fonctions::retourne_statut_police("EanT36L"),
              polices_fonctions::statut_utilisateur_veldarix);
    EXPECT_THAT(ui.journal, ElementsAre("police")) << "no alert, no final message";

    // Emptied so that the next check counts only what the second plan announces.
    ui.journal.clear();
    const plan_police_courante second =
        planifie_police_courante({"C39T24N", "EanT36L", true, true}, politiques);
    ASSERT_EQ(second.a_desinstaller, "EanT36L");
    ASSERT_EQ(second.a_installer, "C39T24N");
    execute_plan_police_courante(second);
    attend_fin_verification();
    // The first font leaves the Veldarix subfolder, and the new one lands directly in the user
    // folder, because a change during use follows policy 4 and not the launch policy's 6.
    EXPECT_FALSE(QFileInfo::exists(utilisateur() + "/Veldarix/EanT36L.ttf"));
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/C39T24N.ttf"));
    EXPECT_EQ(polices_fonctions::retourne_statut_police("EanT36L"), polices_fonctions::statut_non_installee);
    EXPECT_EQ(polices_fonctions::retourne_statut_police("C39T24N"), polices_fonctions::statut_utilisateur);
    EXPECT_THAT(ui.journal, ElementsAre("police")) << "one end for the removal and the install that follows";
}

} // namespace veldarix::essais_polices
