// A question minimised as a window manager lets it be (its title bar's button under KWin and openbox, a
// task bar or a shortcut under metacity), under openbox and under metacity: the program goes along, every
// window off the screen and the main window minimised in the window list, and each road back (the main
// window's entry, the question's own entry, a new start of the program) brings the program back with the
// question above the window it came from, holding the keyboard; answered, it leaves the program as it was.
// A question minimised alone leaves the main window on screen, blocked by a question nobody sees and with
// nobody holding the keyboard: the program looks frozen. (xfwm4 minimises no window that asks for no
// minimise button.) The pictures of each step are written under captures/app/question_minimisee.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <ostream>
#include <string>

namespace {

// The window the question comes from: the ordinary output window, or the floating one that the box
// "fenêtre flottant au-dessus de tous les logiciels" puts in its place.
enum class sortie { ordinaire, flottante };

// What brings the program back: the main window's entry in the window list (a task bar asks the window
// manager to activate it), the question's own entry, or a new start of the program.
enum class retour { entree_principale, propre_entree, nouveau_lancement };

struct cas_question {
    gestionnaire g;
    sortie depuis;
    retour par;
};

void PrintTo(const cas_question& c, std::ostream* os) {
    static const char* const sorties[] = {"ordinaire", "flottante"};
    static const char* const retours[] = {"principale", "entree", "lancement"};
    PrintTo(c.g, os);
    *os << '_' << sorties[static_cast<int>(c.depuis)] << '_' << retours[static_cast<int>(c.par)];
}

const cas_question cas[] = {
    {gestionnaire::openbox, sortie::ordinaire, retour::entree_principale},
    {gestionnaire::openbox, sortie::flottante, retour::propre_entree},
    {gestionnaire::openbox, sortie::ordinaire, retour::nouveau_lancement},
    {gestionnaire::metacity, sortie::ordinaire, retour::entree_principale},
    {gestionnaire::metacity, sortie::flottante, retour::propre_entree},
    {gestionnaire::metacity, sortie::ordinaire, retour::nouveau_lancement},
};

const QString titre_sortie = QStringLiteral(u"  Information à imprimer - Veldarix");
const QString titre_flottante = titre_sortie + QStringLiteral(" - flottant");

class question_minimisee : public programme_sur_bureau, public ::testing::WithParamInterface<cas_question> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }

    void photographie(const char* etape) { programme_sur_bureau::photographie("question_minimisee", etape); }

    xcb_window_t principale = 0;
    xcb_window_t fenetre_sortie = 0;

    // The create-one pane with the output window beside the main window, and the floating one in its place
    // for the case that asks for it: the output window the question comes from, 0 when it does not come.
    xcb_window_t ouvre_la_sortie() {
        demarre_avec(reglages(2, "0,1,2"));
        principale = attend_titree(QStringLiteral("Veldarix"));
        const xcb_window_t ordinaire = attend_titree(titre_sortie);
        if (principale == 0 || ordinaire == 0 || GetParam().depuis == sortie::ordinaire)
            return ordinaire;
        // The box stands 363 pixels below the top of the ordinary window; it is clicked until the floating
        // window comes, the start being over.
        for (int essai = 0; essai < 10 && !titree(titre_flottante); ++essai) {
            clique(ordinaire, {100, 363});
            attend([&] { return titree(titre_flottante).has_value(); }, 3000);
        }
        return attend_titree(titre_flottante);
    }

    // The question of the output window: a click on its box "affichage par police code-barres", 89 pixels
    // above its lower edge, the font not installed. The question once it has the keyboard; 0 otherwise.
    xcb_window_t pose_la_question() {
        xcb_window_t question = 0;
        const auto venue = [&] {
            question = nouvelle_parmi(visibles(), {principale, fenetre_sortie});
            return question != 0 && bureau->focus() == question;
        };
        clique(fenetre_sortie, {14, rect_client(fenetre_sortie).height() - 89});
        attend(venue);
        return question;
    }

    bool dans_la_liste_minimisee(xcb_window_t fenetre) const {
        for (const bureau_x11::entree& e : bureau->liste_des_fenetres(programme.processId()))
            if (e.client == fenetre)
                return e.minimisee;
        return false;
    }

    bool sur_ecran(xcb_window_t fenetre) const { return !rect_client(fenetre).isEmpty(); }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, question_minimisee, ::testing::ValuesIn(cas), veldarix::nom_de_cas{});

TEST_P(question_minimisee, emporte_le_programme_et_revient_avec_lui) {
    fenetre_sortie = ouvre_la_sortie();
    ASSERT_NE(fenetre_sortie, 0u) << "the output window did not come; " << ecran() << ' '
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
    EXPECT_TRUE(attend([&] {
        return sur_ecran(principale) && sur_ecran(fenetre_sortie) && sur_ecran(question) &&
               bureau->au_dessus(question, fenetre_sortie) && bureau->focus() == question;
    })) << "the program did not come back with its question in front, holding the keyboard; "
        << ecran();
    laisse_faire_le_gestionnaire();
    photographie("revenue");

    // Answered, the question leaves the program as it was before it, the keyboard in the window it came
    // from.
    touche(QStringLiteral("Escape"));
    EXPECT_TRUE(attend([&] { return !sur_ecran(question); })) << "the question did not close; " << ecran();
    EXPECT_TRUE(attend([&] { return bureau->focus() == fenetre_sortie; }))
        << "the keyboard went to window " << bureau->focus() << ", not to the output window "
        << fenetre_sortie << "; " << ecran();
    EXPECT_TRUE(sur_ecran(principale)) << ecran();
    photographie("repondue");
}

} // namespace
