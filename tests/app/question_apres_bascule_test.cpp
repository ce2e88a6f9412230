// The questions once the floating output window has been used, on the road of a person, under a real
// window manager (openbox) and under none. The create-one pane shows the output window beside the main
// window; a click on its box "affichage par police code-barres", the font not installed, asks whether to
// install it. That question is asked from the output window, then from the floating output window that
// a click on the box "fenêtre flottant au-dessus de tous les logiciels" shows in its place, then, the box
// unticked again, from a window of the case: the output window once more, the error history (a letter in
// its field of the errors kept) or the list of printer resolutions (a letter in its field). The question
// takes the layer of the windows kept above while the floating window is on screen, and leaves it after.
// Each time, Escape or Return answers it, and the keyboard is back in the window the question came from,
// never in the main window meanwhile.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <functional>
#include <tuple>

namespace {

enum class question_depuis { sortie, historique, resolutions };

struct derniere_question {
    const char* nom;
    question_depuis fenetre;
};

void PrintTo(const derniere_question& q, std::ostream* os) {
    *os << q.nom;
}

const derniere_question dernieres[] = {{"sortie", question_depuis::sortie},
                                       {"historique", question_depuis::historique},
                                       {"resolutions", question_depuis::resolutions}};

struct reponse {
    const char* touche;
};

void PrintTo(const reponse& r, std::ostream* os) {
    *os << r.touche;
}

const reponse reponses[] = {{"Escape"}, {"Return"}};

// The boxes of an output window, at its left, this far above its lower edge.
constexpr int case_police = 89;
constexpr int case_flottante = 66;

class question_apres_bascule
    : public programme_sur_bureau,
      public ::testing::WithParamInterface<std::tuple<gestionnaire, derniere_question, reponse>> {
  protected:
    gestionnaire sous() const override { return std::get<0>(GetParam()); }
    question_depuis derniere() const { return std::get<1>(GetParam()).fenetre; }

    xcb_window_t principale = 0;

    // Once the window stands where the window manager puts it, drawn: a window just shown may still be on its
    // way there, or empty, and the click would miss its box.
    void coche(xcb_window_t sortie, int hauteur) const {
        EXPECT_TRUE(bureau->attend_peinture({sortie})) << ecran();
        clique(sortie, {14, rect_client(sortie).height() - hauteur});
    }

    // A click on the floating box of that output window: the output window shown in its place; 0 when
    // none comes.
    xcb_window_t bascule(xcb_window_t quittee) const {
        coche(quittee, case_flottante);
        xcb_window_t montree = 0;
        attend([&] { return (montree = seule_autre(principale, quittee)) != 0; });
        return montree;
    }

    // The window of the case, opened from the main window as a person opens it, the ones shown being
    // those known; 0 when it does not come.
    xcb_window_t ouvre(const std::vector<xcb_window_t>& connues) const {
        xcb_window_t ouverte = 0;
        const auto vue = [&] { return (ouverte = nouvelle_parmi(visibles(), connues)) != 0; };
        const qint64 pid = programme.processId();
        jusqu_a_ce_que(vue, [&] {
            if (derniere() == question_depuis::historique) {
                // Serveur > Ouvrir l'historique des erreurs.
                menu_de(principale, {QStringLiteral("Right"), QStringLiteral("Right"),
                                     QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Down"),
                                     QStringLiteral("Down"), QStringLiteral("Return")});
            } else {
                // "Autre...", the last row of the create-one pane's resolution pop-up.
                clique(principale, {540, rect_client(principale).height() - 400 + 202});
                if (attend([&] { return bureau->popup_ouvert(pid); }, 3000))
                    xdotool({QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("Return")});
            }
        });
        return ouverte;
    }

    // The question asked from that window as given, answered: the keyboard is back in that window, and
    // the main window never took it meanwhile.
    void repond(xcb_window_t fenetre, const std::vector<xcb_window_t>& connues,
                const std::function<void()>& pose, const char* etape) {
        SCOPED_TRACE(etape);
        bureau->ecoute_clavier(principale);
        pose();
        xcb_window_t question = 0;
        ASSERT_TRUE(attend([&] { return (question = nouvelle_parmi(visibles(), connues)) != 0; }))
            << "no question; " << ecran();
        EXPECT_TRUE(attend([&] {
            return bureau->au_dessus(question, fenetre) && bureau->focus() == question;
        })) << "opened "
            << (bureau->au_dessus(question, fenetre) ? "above" : "under")
            << " its window, the keyboard in window " << bureau->focus();
        photographie("question_apres_bascule", etape);
        touche(QLatin1String(std::get<2>(GetParam()).touche));
        ASSERT_TRUE(attend([&] { return visibles().size() == connues.size(); }))
            << "the question did not close";
        EXPECT_TRUE(attend([&] { return bureau->focus() == fenetre; }))
            << "the keyboard went to window " << bureau->focus() << ", not to window " << fenetre
            << " the question came from; " << ecran();
        EXPECT_FALSE(bureau->a_pris_le_clavier(principale)) << "the main window took the keyboard meanwhile";
    }

    // The font question, asked from that output window, answered.
    void repond_depuis_la_sortie(xcb_window_t sortie, const char* etape) {
        repond(
            sortie, {principale, sortie}, [&] { coche(sortie, case_police); }, etape);
        // Answered, the box stays ticked: unticked, it asks nothing.
        coche(sortie, case_police);
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, question_apres_bascule,
                         ::testing::Combine(::testing::ValuesIn(tous_les_gestionnaires),
                                            ::testing::ValuesIn(dernieres), ::testing::ValuesIn(reponses)),
                         veldarix::nom_de_cas{});

TEST_P(question_apres_bascule, rend_le_clavier_a_sa_fenetre) {
    if (derniere() == question_depuis::historique)
        erreurs_en_message_simple();
    demarre_avec(reglages(2, "0,1,2"));
    xcb_window_t sortie = 0;
    for (const bureau_x11::fenetre& f : attend_fenetres(2))
        (f.titre == QStringLiteral("Veldarix") ? principale : sortie) = f.client;
    ASSERT_TRUE(principale != 0 && sortie != 0) << programme.readAllStandardError().toStdString();

    ASSERT_NO_FATAL_FAILURE(repond_depuis_la_sortie(sortie, "sortie"));
    const xcb_window_t flottante = bascule(sortie);
    ASSERT_NE(flottante, 0u) << "the floating window did not come; " << ecran();
    ASSERT_NO_FATAL_FAILURE(repond_depuis_la_sortie(flottante, "flottante"));
    ASSERT_EQ(bascule(flottante), sortie) << "the output window did not come back; " << ecran();

    if (derniere() == question_depuis::sortie) {
        repond_depuis_la_sortie(sortie, "retour");
        return;
    }
    const xcb_window_t fenetre = ouvre({principale, sortie});
    ASSERT_NE(fenetre, 0u) << "the window did not open; " << ecran();
    // The field, at the left of the error history's bottom row, or of the list of resolutions.
    clique(fenetre, derniere() == question_depuis::historique ? QPoint(137, 405) : QPoint(224, 50));
    ASSERT_TRUE(attend([&] { return bureau->focus() == fenetre; })) << "the field took no keyboard";
    repond(
        fenetre, {principale, sortie, fenetre}, [this] { touche(QStringLiteral("a")); }, "retour");
}

} // namespace
