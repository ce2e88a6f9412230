// Openbox draws a close box on every window it frames, whatever buttons the window asks for (it reads none
// of them in _MOTIF_WM_HINTS): on the output window and on the server's error windows, which ask for no
// close box, that box must work as the window's own way out does. The output window goes as when the user
// leaves its pane, and comes back when the pane shows again; the error history and the single error window
// go as by their "Fermer". Either way the keyboard stays with the main window, and the window opens again
// by its usual road. The pictures are written under captures/app/cases_de_fermeture.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <ostream>

namespace {

enum class fenetre_fermee {
    sortie,     // the output window, beside the main window on the create-one pane
    historique, // the error history, come by its link on the server settings pane
    erreur,     // the single error window, come by itself for a file in Instructions that is none
};

struct cas_fermeture {
    const char* nom;
    fenetre_fermee fenetre;
};

void PrintTo(const cas_fermeture& c, std::ostream* os) {
    *os << c.nom;
}

const cas_fermeture fermetures[] = {
    {"sortie", fenetre_fermee::sortie},
    {"historique", fenetre_fermee::historique},
    {"erreur", fenetre_fermee::erreur},
};

class cases_de_fermeture : public programme_sur_bureau, public ::testing::WithParamInterface<cas_fermeture> {
  protected:
    gestionnaire sous() const override { return gestionnaire::openbox; }

    xcb_window_t principale = 0;
    int erreurs_deposees = 0;

    // The program started for the case: its main window, once on screen.
    xcb_window_t demarre_pour_le_cas() {
        if (GetParam().fenetre == fenetre_fermee::sortie) {
            demarre_avec(reglages(2, "0,1,2"));
        } else {
            erreurs_en_message_simple();
            demarre_avec(reglages(6, "0,1,6"));
        }
        return attend_titree(QStringLiteral("Veldarix"));
    }

    // The case's window, opened by its usual road (the output window comes by itself at the start); 0 when
    // it does not come.
    xcb_window_t ouvre(bool au_demarrage) {
        xcb_window_t ouverte = 0;
        const auto vue = [&] { return (ouverte = seule_autre(principale)) != 0; };
        for (int essai = 0; essai < 10 && !vue(); ++essai) {
            switch (GetParam().fenetre) {
            case fenetre_fermee::sortie:
                // Its pane left for the tab before it, and shown again.
                if (!au_demarrage) {
                    donne_clavier(principale);
                    touche(QStringLiteral("ctrl+Prior"));
                    touche(QStringLiteral("ctrl+Next"));
                }
                break;
            case fenetre_fermee::historique:
                // "Historique des erreurs"; the pane fills the lowest 400 pixels of the main window.
                clique(principale, {40, rect_client(principale).height() - 400 + 307});
                break;
            case fenetre_fermee::erreur:
                depose_instruction_erronee(QStringLiteral("mauvais%1.txt").arg(++erreurs_deposees));
                break;
            }
            attend(vue, GetParam().fenetre == fenetre_fermee::erreur ? 30000 : 3000);
        }
        return ouverte;
    }
};

INSTANTIATE_TEST_SUITE_P(Openbox, cases_de_fermeture, ::testing::ValuesIn(fermetures),
                         veldarix::nom_de_cas{});

TEST_P(cases_de_fermeture, la_case_dessinee_ferme_comme_la_fenetre_se_ferme) {
    principale = demarre_pour_le_cas();
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    const xcb_window_t fenetre = ouvre(true);
    ASSERT_NE(fenetre, 0u) << "the window did not open; " << ecran();
    ASSERT_TRUE(bureau->offre(fenetre, "_NET_WM_ACTION_CLOSE")) << "openbox draws no close box on it";
    photographie("cases_de_fermeture", "ouverte");

    bureau->demande_fermeture(fenetre);
    EXPECT_TRUE(attend([&] { return rect_client(fenetre).isEmpty(); }))
        << "its close box did nothing; " << ecran();
    EXPECT_TRUE(attend([&] { return bureau->focus() == principale; }))
        << "the keyboard went to window " << bureau->focus() << ", not to the main window; " << ecran();
    photographie("cases_de_fermeture", "fermee");

    const xcb_window_t encore = ouvre(false);
    EXPECT_NE(encore, 0u) << "the window did not open again; " << ecran();
    EXPECT_TRUE(bureau->attend_peinture({encore})) << ecran();
    photographie("cases_de_fermeture", "encore");
}

} // namespace
