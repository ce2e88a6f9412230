// The tab strip after the symbology-change question, in the real program on a screen of its own, under
// openbox and under no window manager: another symbology chosen with the arrow beside its name, then a
// click on the "Créer code-barres" tab asks "Vous avez modifié le codage sans vérifier les options…";
// once it is answered "Poursuivre" (by Return or by a click), the main window has the keyboard back and
// its tabs are drawn unveiled, as a person sees the screen.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <algorithm>

namespace {

struct cas_voile {
    gestionnaire g;
    bool au_clavier; // Return, else a click on "Poursuivre"
};

void PrintTo(const cas_voile& c, std::ostream* os) {
    PrintTo(c.g, os);
    *os << (c.au_clavier ? " entree" : " clic");
}

const cas_voile voiles[] = {
    {gestionnaire::aucun, true},
    {gestionnaire::aucun, false},
    {gestionnaire::openbox, true},
    {gestionnaire::openbox, false},
};

class voile_des_onglets : public programme_sur_bureau, public ::testing::WithParamInterface<cas_voile> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }

    // The first tab's caption on screen: its darkest grey (black text unveiled, a light grey under the
    // veil) and its mean grey (light on a tab; the start-up splash is dark).
    struct legende_vue {
        int encre = 255;
        int moyenne = 0;
    };
    legende_vue premier_onglet(xcb_window_t principale) const {
        const QRect client = rect_client(principale);
        // The tab strip is the top of the 640 x 430 area under the menu bar; the caption of its first tab
        // stands in its first 120 pixels.
        const QRect legende = QRect(client.left() + 10, client.bottom() + 1 - 430 + 8, 110, 14)
                                  .intersected(bureau->ecran().rect());
        const QImage image = bureau->ecran();
        legende_vue vue;
        long somme = 0;
        for (int y = legende.top(); y <= legende.bottom(); ++y)
            for (int x = legende.left(); x <= legende.right(); ++x) {
                const int gris = qGray(image.pixel(x, y));
                vue.encre = std::min(vue.encre, gris);
                somme += gris;
            }
        vue.moyenne = legende.isEmpty() ? 0 : int(somme / (legende.width() * legende.height()));
        return vue;
    }
    // The tabs on screen, unveiled.
    bool onglets_nets(xcb_window_t principale) const {
        const legende_vue vue = premier_onglet(principale);
        return vue.moyenne > 150 && vue.encre < 80;
    }
};

INSTANTIATE_TEST_SUITE_P(Routes, voile_des_onglets, ::testing::ValuesIn(voiles), veldarix::nom_de_cas{});

TEST_P(voile_des_onglets, les_onglets_reviennent_apres_la_question_du_codage) {
    demarre_avec(reglages(0, "0,1,2"));
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << "no main window; " << programme.readAllStandardError().toStdString();
    const xcb_window_t principale = debut.front().client;
    donne_clavier(principale);
    ASSERT_TRUE(attend([&] { return onglets_nets(principale); })) << "the tabs at the start";
    photographie("voile", "debut");

    // The pane fills the lowest 400 pixels of the window: the lower arrow beside the symbology's name,
    // then the third tab.
    clique(principale, {343, rect_client(principale).height() - 400 + 55 + 17});
    clique_onglet(principale, 2, 3);
    xcb_window_t question = 0;
    ASSERT_TRUE(attend([&] {
        question = nouvelle_parmi(visibles(), {principale});
        return question != 0 && bureau->focus() == question;
    })) << "no question with the keyboard; "
        << ecran();
    photographie("voile", "question");

    if (GetParam().au_clavier) {
        touche(QStringLiteral("Return"));
    } else {
        // "Poursuivre", the right button of the bottom row.
        const QRect r = rect_client(question);
        clique(question, {r.width() - 56, r.height() - 28});
    }
    ASSERT_TRUE(attend([&] { return visibles().size() >= 1 && bureau->focus() == principale; }))
        << "the keyboard not back in the main window; " << ecran();
    EXPECT_TRUE(attend([&] { return onglets_nets(principale); }, 5000))
        << "the tabs stay veiled: the darkest grey of the first tab's caption is "
        << premier_onglet(principale).encre << ", its mean " << premier_onglet(principale).moyenne;
    photographie("voile", "apres");
}

} // namespace
