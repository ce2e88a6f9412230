// The composition root: the program without windows and every test fixture fill each slot, and
// installing a composition reaches each layer through its own slot.

#include "app/composition_sans_fenetre.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "fonts/hote_polices.hpp"
#include "foundation/interface_fil_principal.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/interfaces_shell.hpp"
#include "server/evenements_serveur.hpp"

#include "tests/support/composition_essai.hpp"

#include <gtest/gtest.h>

using namespace veldarix;

namespace {

// What membres_vides is expected to return when no slot is filled. Whole lists are compared, order
// included, so a slot added, renamed or moved in the composition has to be changed here too.
const QStringList tous = {"messages",   "fil_principal", "ouvreur_adresse", "afficheur_debug",
                          "evenements", "application",   "formation",       "hote_polices"};

} // namespace

// The events object is passed in and must outlive the composition, which keeps its address: the
// check on c.evenements compares pointers.
TEST(Composition, TheProgramWithoutWindowsFillsEverySlot) {
    app::evenements_sans_fenetre evenements;
    const app::composition c = app::composition_sans_fenetre(evenements);
    EXPECT_TRUE(app::membres_vides(c).isEmpty()) << app::membres_vides(c).join(u' ').toStdString();
    EXPECT_EQ(c.evenements, &evenements);
    EXPECT_EQ(c.application->w_affichee(), nullptr);
    EXPECT_FALSE(c.formation->visible());
    EXPECT_FALSE(c.ouvreur_adresse(QUrl("https://veldarix.example/"))) << "no desktop to open it";
}

TEST(Composition, ATestFixtureFillsEverySlot) {
    essais::composition_essai essai;
    EXPECT_TRUE(app::membres_vides(essai.composition()).isEmpty());
}

// The inner block sets the life of the fixture: its constructor installs the composition, and its
// destructor has run by the time the last two checks look at the slots.
TEST(Composition, InstallingReachesEveryLayerThroughItsSlot) {
    {
        essais::composition_essai essai;
        EXPECT_TRUE(app::membres_vides(app::en_place()).isEmpty());
        // Addresses are compared, not values, so each accessor must return the fixture's own
        // object.
        EXPECT_EQ(&messages(), &essai.messages);
        EXPECT_EQ(&fil_principal(), &essai.fil);
        EXPECT_EQ(&serveur::evenements(), &essai.evenements);
        EXPECT_EQ(application_en_place(), &essai.application);
        EXPECT_EQ(formation_en_place(), &essai.formation);
        EXPECT_EQ(&polices_fonctions::hote(), &essai.hote);
        // The address opener and the debug display are checked by their effect: "a.html" must
        // reach the opener as a full address with the language added, and the trace must arrive
        // with its "debug : " prefix.
        bibliotheque::lance_html_racine_site(QStringLiteral("a.html"));
        EXPECT_EQ(essai.ouvreur.ouvertes, QList<QUrl>{QUrl("https://veldarix.example/a.html?lg=fr")});
        bibliotheque::msgdebug(QStringLiteral("trace"), true);
        EXPECT_EQ(essai.afficheur.traces, QStringList{"debug : trace"});
    }
    EXPECT_EQ(app::membres_vides(app::en_place()), tous) << "the fixture's end empties every slot";
    // With its slot empty, opening an address must return false instead of calling a function that
    // is not there.
    EXPECT_FALSE(bibliotheque::ouvre_adresse(QUrl("https://veldarix.example/"))) << "nothing opens";
}
