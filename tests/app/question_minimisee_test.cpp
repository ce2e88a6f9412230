// A question minimised as a window manager lets it be (its title bar's button under KWin and openbox, a
// task bar or a shortcut under metacity and xfwm4), under openbox, metacity and xfwm4: the program goes
// along, every window off the screen and the main window minimised in the window list, and each road back
// (the main window's entry, the question's own entry, a new start of the program) brings the program back
// with the question above the window it came from, holding the keyboard; answered, it leaves the program as
// it was. A question minimised alone leaves the main window (and the window it came from, where a window
// manager leaves that one) on screen, blocked by a question nobody sees and with nobody holding the keyboard:
// the program looks frozen. The pictures of each step are written under captures/app/question_minimisee.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <csignal>
#include <ostream>
#include <string>

namespace {

// The window the question comes from:
// - the ordinary output window, beside the main window on the create-one pane; a click on its box
//   "affichage par police code-barres", the font not installed, asks whether to install it;
// - the floating output window, which the box "fenêtre flottant au-dessus de tous les logiciels" of the
//   ordinary one puts in its place; the same question;
// - the error history, come by its link on the server settings pane, which stands in front of no window of
//   the program: a letter typed in its field of the errors kept is refused in a message.
enum class minimisee_depuis { sortie, flottante, historique };

// What brings the program back: the main window's entry in the window list (a task bar asks the window
// manager to activate it), the question's own entry, or a new start of the program.
enum class retour { entree_principale, propre_entree, nouveau_lancement };

struct cas_question {
    gestionnaire g;
    minimisee_depuis fenetre;
    retour par;
};

void PrintTo(const cas_question& c, std::ostream* os) {
    static const char* const fenetres[] = {"sortie", "flottante", "historique"};
    static const char* const retours[] = {"principale", "entree", "lancement"};
    PrintTo(c.g, os);
    *os << '_' << fenetres[static_cast<int>(c.fenetre)] << '_' << retours[static_cast<int>(c.par)];
}

// Each window and each road once under each window manager.
const cas_question cas[] = {
    {gestionnaire::openbox, minimisee_depuis::sortie, retour::entree_principale},
    {gestionnaire::openbox, minimisee_depuis::flottante, retour::propre_entree},
    {gestionnaire::openbox, minimisee_depuis::historique, retour::nouveau_lancement},
    {gestionnaire::metacity, minimisee_depuis::sortie, retour::nouveau_lancement},
    {gestionnaire::metacity, minimisee_depuis::flottante, retour::entree_principale},
    {gestionnaire::metacity, minimisee_depuis::historique, retour::propre_entree},
    {gestionnaire::xfwm4, minimisee_depuis::sortie, retour::entree_principale},
    {gestionnaire::xfwm4, minimisee_depuis::flottante, retour::propre_entree},
    {gestionnaire::xfwm4, minimisee_depuis::historique, retour::nouveau_lancement},
};

const QString titre_flottante = titre_sortie + QStringLiteral(" - flottant");

class question_minimisee : public programme_sur_bureau, public ::testing::WithParamInterface<cas_question> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }

    void photographie(const char* etape) { programme_sur_bureau::photographie("question_minimisee", etape); }

    xcb_window_t principale = 0;
    xcb_window_t secondaire = 0;

    // The program started on the case's pane, and the window the question comes from as the user opens it;
    // 0 when it does not come.
    xcb_window_t ouvre_la_fenetre() {
        if (GetParam().fenetre == minimisee_depuis::historique) {
            erreurs_en_message_simple();
            demarre_avec(reglages(6, "0,1,6"));
            principale = attend_titree(QStringLiteral("Veldarix"));
            xcb_window_t historique = 0;
            // The link "Historique des erreurs"; the pane fills the lowest 400 pixels of the main window.
            if (principale != 0)
                jusqu_a_ce_que([&] { return (historique = seule_autre(principale)) != 0; },
                               [&] {
                                   clique(principale, {40, rect_client(principale).height() - 400 + 307});
                               });
            return historique;
        }
        demarre_avec(reglages(2, "0,1,2"));
        principale = attend_titree(QStringLiteral("Veldarix"));
        const xcb_window_t ordinaire = attend_titree(titre_sortie);
        if (principale == 0 || ordinaire == 0 || GetParam().fenetre == minimisee_depuis::sortie)
            return ordinaire;
        // The box stands 363 pixels below the top of the ordinary window; it is clicked until the floating
        // window comes, the start being over.
        jusqu_a_ce_que([&] { return titree(titre_flottante).has_value(); },
                       [&] {
                           clique(ordinaire, {100, 363});
                       });
        return attend_titree(titre_flottante);
    }

    // The question, asked from a control of the window; once it has the keyboard; 0 otherwise.
    xcb_window_t pose_la_question() {
        if (GetParam().fenetre == minimisee_depuis::historique) {
            // "Garder au plus [..] erreurs", at the left of the bottom row.
            clique(secondaire, {137, 405});
            if (!attend([&] { return bureau->focus() == secondaire; }))
                return 0;
            touche(QStringLiteral("a"));
        } else {
            // The font box stands 89 pixels above the lower edge of the output window.
            clique(secondaire, {14, rect_client(secondaire).height() - 89});
        }
        xcb_window_t question = 0;
        attend([&] {
            question = nouvelle_parmi(visibles(), {principale, secondaire});
            return question != 0 && bureau->focus() == question;
        });
        return question;
    }

    bool dans_la_liste_minimisee(xcb_window_t fenetre) const {
        for (const bureau_x11::entree& e : bureau->liste_des_fenetres(programme.processId()))
            if (e.client == fenetre)
                return e.minimisee;
        return false;
    }

    bool sur_ecran(xcb_window_t fenetre) const { return !rect_client(fenetre).isEmpty(); }

    // Whether the program comes back on screen, the question in front of its window, holding the keyboard.
    bool revenu_avec(xcb_window_t question) const {
        return attend([&] {
            return sur_ecran(principale) && sur_ecran(secondaire) && sur_ecran(question) &&
                   bureau->au_dessus(question, secondaire) && bureau->focus() == question;
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, question_minimisee, ::testing::ValuesIn(cas), veldarix::nom_de_cas{});

TEST_P(question_minimisee, emporte_le_programme) {
    secondaire = ouvre_la_fenetre();
    ASSERT_NE(secondaire, 0u) << "the window the question comes from did not come; " << ecran() << ' '
                              << programme.readAllStandardError().toStdString();
    const xcb_window_t question = pose_la_question();
    ASSERT_NE(question, 0u) << "no question with the keyboard; " << ecran();
    photographie("question");

    xdotool({QStringLiteral("windowminimize"), QString::number(question)});
    EXPECT_TRUE(attend([this] { return visibles().empty(); }))
        << "the question went alone, the program looks frozen: " << ecran();
    EXPECT_TRUE(attend([&] { return dans_la_liste_minimisee(principale); }))
        << "the main window is not minimised in the window list";
    laisse_faire_le_gestionnaire();
    // Once a window manager that shows the minimise (openbox shrinks the frames) has done so.
    attend([this] { return !bureau->peinte(bureau->zone_disponible()); }, 3000);
    photographie("minimisee");

    switch (GetParam().par) {
    case retour::entree_principale:
        xdotool({QStringLiteral("windowactivate"), QString::number(principale)});
        break;
    case retour::propre_entree:
        xdotool({QStringLiteral("windowactivate"), QString::number(question)});
        break;
    case retour::nouveau_lancement: {
        const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
        EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
        break;
    }
    }
    EXPECT_TRUE(revenu_avec(question))
        << "the program did not come back with its question in front, holding the keyboard; " << ecran();
    laisse_faire_le_gestionnaire();
    EXPECT_TRUE(bureau->attend_peinture({question, principale})) << ecran();
    photographie("revenue");

    // Answered, the question leaves the program as it was before it, the keyboard in the window it came
    // from.
    touche(QStringLiteral("Escape"));
    EXPECT_TRUE(attend([&] { return !sur_ecran(question); })) << "the question did not close; " << ecran();
    EXPECT_TRUE(attend([&] { return bureau->focus() == secondaire; }))
        << "the keyboard went to window " << bureau->focus() << ", not to the window it came from, "
        << secondaire << "; " << ecran();
    EXPECT_TRUE(sur_ecran(principale)) << ecran();
    photographie("repondue");
}

// The question's entry clicked while the program takes itself along (a busy program, a quick hand): the
// window manager brings the question back before it gets the program's requests to minimise the main window,
// which take the question away again with it, and the program, reading the question's state only once both
// are done, never sees it come back: every window stayed minimised, the task bar's click lost. Made certain
// by stopping the program as the question is minimised, and the window manager as the road back crosses the
// program's requests.
class question_revenue_aussitot : public question_minimisee {
  protected:
    void signal_a(const QProcess& processus, int signal) const {
        ASSERT_EQ(::kill(static_cast<pid_t>(processus.processId()), signal), 0);
    }
};

INSTANTIATE_TEST_SUITE_P(
    Gestionnaires, question_revenue_aussitot,
    ::testing::Values(cas_question{gestionnaire::openbox, minimisee_depuis::sortie, retour::propre_entree},
                      cas_question{gestionnaire::metacity, minimisee_depuis::sortie, retour::propre_entree},
                      cas_question{gestionnaire::xfwm4, minimisee_depuis::sortie, retour::propre_entree},
                      cas_question{gestionnaire::kwin, minimisee_depuis::sortie, retour::propre_entree}),
    veldarix::nom_de_cas{});

TEST_P(question_revenue_aussitot, le_programme_revient) {
    secondaire = ouvre_la_fenetre();
    ASSERT_NE(secondaire, 0u) << "the output window did not come; " << ecran();
    const xcb_window_t question = pose_la_question();
    ASSERT_NE(question, 0u) << "no question with the keyboard; " << ecran();

    signal_a(programme, SIGSTOP);
    xdotool({QStringLiteral("windowminimize"), QString::number(question)});
    const bool minimisee = attend([&] { return !sur_ecran(question); });
    laisse_faire_le_gestionnaire();
    signal_a(gestionnaire_fenetres, SIGSTOP);
    xdotool({QStringLiteral("windowactivate"), QString::number(question)});
    signal_a(programme, SIGCONT);
    // Its state taken in, the program decides once its events are handled: a second ping comes after.
    const bool traite = bureau->a_tout_traite(question) && bureau->a_tout_traite(question);
    signal_a(gestionnaire_fenetres, SIGCONT);
    ASSERT_TRUE(minimisee) << "the window manager did not minimise the question; " << ecran();
    ASSERT_TRUE(traite) << "the program did not answer";

    EXPECT_TRUE(revenu_avec(question))
        << "the program did not come back with its question in front, holding the keyboard; " << ecran();
    laisse_faire_le_gestionnaire();
    photographie("revenue_aussitot");
    touche(QStringLiteral("Escape"));
    EXPECT_TRUE(attend([&] { return !sur_ecran(question); })) << "the question did not close; " << ecran();
    EXPECT_TRUE(attend([&] { return bureau->focus() == secondaire; })) << ecran();
}

} // namespace
