// The program's companion windows (the output window, its floating twin, the details window, the
// self-training window, the server documentation window) and a question, minimised by the window manager's
// own roads: its key for the window that has the keyboard (metacity's Super+H, xfwm4's Alt+F9, KWin's
// Meta+PgDown, as Debian 12 sets them; openbox has none) and the request of a task bar or a window list. One
// program start per window manager walks every window and every road:
// - a window that the window manager minimises takes the program along: every window leaves the screen and
//   stays minimised in the window list; its own entry, the main window's entry or a new start of the program
//   brings every window back where it stood, and a new "Coder" then leaves the output window where it is;
// - where the window manager refuses (a window that asks for no minimise button, by its key under metacity,
//   xfwm4 and KWin, by a task bar under KWin; a question under xfwm4) or where there is none, every window
//   stays where it stood;
// - a window of another program that takes the keyboard, then closes, leaves every window of the program
//   where it stood (KWin hides the output window, a floating window, while the main window has not the
//   keyboard);
// - a question minimised and brought back, by its own entry or by the output window's, then answered and its
//   pane left and shown again: the output window comes back on screen, not minimised.
// The pictures of each step are written under captures/app/minimisees.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace {

enum class compagne { sortie, flottante, details, formation, documentation };

const char* const datum_du_volet = "400638133393";

QString titre_de(compagne c) {
    switch (c) {
    case compagne::sortie:
        return titre_sortie;
    case compagne::flottante:
        return titre_sortie + QStringLiteral(" - flottant");
    case compagne::details:
        return QStringLiteral(u"Détails de la transcription - Veldarix");
    case compagne::formation:
        return QStringLiteral("Autoformation - Veldarix");
    case compagne::documentation:
        return QStringLiteral("Documentation - Veldarix Serveur");
    }
    return {};
}

// What brings the program back: the minimised window's own entry in the window list (a task bar asks the
// window manager to activate it), the main window's entry, or a new start of the program.
enum class retour { propre_entree, entree_principale, nouveau_lancement };

// One minimise: by the window manager's key or by a task bar, and the road back.
struct tour_de_minimisation {
    bool par_la_touche;
    retour par;
};

constexpr tour_de_minimisation tours[] = {{true, retour::propre_entree},
                                          {false, retour::propre_entree},
                                          {false, retour::entree_principale},
                                          {false, retour::nouveau_lancement}};

// The key that minimises the window with the keyboard, as Debian 12 sets it; openbox binds none.
std::optional<QString> touche_de_minimisation(gestionnaire g) {
    switch (g) {
    case gestionnaire::metacity:
        return QStringLiteral("super+h");
    case gestionnaire::xfwm4:
        return QStringLiteral("alt+F9");
    case gestionnaire::kwin:
        return QStringLiteral("super+Next");
    case gestionnaire::aucun:
    case gestionnaire::openbox:
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether the window manager minimises a companion, which asks for no minimise button, at a task bar's
// request: KWin refuses, as it does for any window in front of a window on screen. Its key never does:
// metacity, xfwm4 and KWin refuse it to such a window.
bool minimise_les_compagnes(gestionnaire g) {
    return g == gestionnaire::openbox || g == gestionnaire::metacity || g == gestionnaire::xfwm4;
}

// Whether it minimises a question at a task bar's request; none where it does so at times only, or shows it
// again at once (xfwm4).
std::optional<bool> minimise_les_questions(gestionnaire g) {
    if (g == gestionnaire::xfwm4)
        return std::nullopt;
    return g != gestionnaire::aucun;
}

class fenetres_minimisees : public programme_sur_bureau, public ::testing::WithParamInterface<gestionnaire> {
  protected:
    gestionnaire sous() const override { return GetParam(); }

    void photographie(const char* etape) { programme_sur_bureau::photographie("minimisees", etape); }

    xcb_window_t principale = 0;
    // The program's windows on screen before the minimise, each with its frame.
    std::map<xcb_window_t, bureau_x11::fenetre> places;

    // Top of the pane, which fills the lowest 400 pixels of the main window.
    int haut_volet() const { return rect_client(principale).height() - 400; }

    // Clicked or typed until the window of that title comes; 0 when it does not.
    xcb_window_t ouvre(const QString& titre, const std::function<void()>& geste) {
        jusqu_a_ce_que([&] { return titree(titre).has_value(); }, geste);
        return attend_titree(titre);
    }

    // The box "fenêtre flottant au-dessus de tous les logiciels", 66 pixels above the lower edge of either
    // output window, at its left, clicked: the other output window takes its place.
    void bascule(xcb_window_t sortie) const { clique(sortie, {14, rect_client(sortie).height() - 66}); }

    // The companion opened as the user does, from the pane that shows it (the create-one pane, the server
    // settings pane for the documentation).
    xcb_window_t ouvre_compagne(compagne c) {
        switch (c) {
        case compagne::sortie:
            return attend_titree(titre_sortie);
        case compagne::flottante: {
            const xcb_window_t ordinaire = attend_titree(titre_sortie);
            return ouvre(titre_de(c), [&] { bascule(ordinaire); });
        }
        case compagne::details:
            return ouvre(titre_de(c), [&] { clique(principale, {558, haut_volet() + 264}); });
        case compagne::formation:
            return ouvre(titre_de(c), [&] {
                donne_clavier(principale);
                touche(QStringLiteral("ctrl+question"));
            });
        case compagne::documentation:
            // "Un serveur ? À quoi ça sert ?" on the server settings pane.
            return ouvre(titre_de(c), [&] { clique(principale, {44, haut_volet() + 59}); });
        }
        return 0;
    }

    // Every window of the program on screen, where it stands now.
    void note_les_places() {
        laisse_faire_le_gestionnaire();
        places.clear();
        for (const bureau_x11::fenetre& f : visibles())
            places[f.client] = f;
    }

    // The window moved by the user some 24 pixels toward the middle of the screen, away from where the
    // program puts it.
    void deplace(xcb_window_t fenetre) {
        const QRect avant = rect_client(fenetre);
        ASSERT_FALSE(avant.isEmpty()) << ecran();
        const QPoint milieu = bureau->zone_disponible().center();
        const QPoint vers(avant.x() + (avant.center().x() < milieu.x() ? 24 : -24),
                          avant.y() + (avant.center().y() < milieu.y() ? 24 : -24));
        xdotool({QStringLiteral("windowmove"), QString::number(fenetre), QString::number(vers.x()),
                 QString::number(vers.y())});
        ASSERT_TRUE(attend([&] { return rect_client(fenetre).topLeft() != avant.topLeft(); })) << ecran();
    }

    // The windows noted that are not in the window list, minimised, and how they are there.
    std::string hors_de_la_liste() const {
        const std::vector<bureau_x11::entree> liste = bureau->liste_des_fenetres(programme.processId());
        std::string ecarts;
        for (const auto& [client, f] : places) {
            const auto entree = std::find_if(liste.begin(), liste.end(),
                                             [&](const bureau_x11::entree& e) { return e.client == client; });
            if (entree == liste.end())
                ecarts += '"' + f.titre.toStdString() + "\" is not in the window list. ";
            else if (!entree->minimisee)
                ecarts += '"' + f.titre.toStdString() + "\" is in the window list, not minimised. ";
        }
        return ecarts;
    }

    // The windows noted that are not where they stood, and where they are; empty when every one is in place.
    std::string deplacees() const {
        std::string ecarts;
        for (const auto& [client, f] : places) {
            const std::vector<bureau_x11::fenetre> vues = visibles();
            const auto vue = std::find_if(vues.begin(), vues.end(),
                                          [&](const bureau_x11::fenetre& v) { return v.client == client; });
            const QRect cadre = vue != vues.end() ? vue->rect_cadre : QRect();
            if (cadre != f.rect_cadre)
                ecarts += '"' + f.titre.toStdString() + "\" framed at " +
                          (cadre.isEmpty() ? "nowhere" : en_texte(cadre)) + ", it stood at " +
                          en_texte(f.rect_cadre) + ". ";
        }
        return ecarts;
    }

    // Whether every window noted has left the screen, with its frame, nothing standing where it stood (a
    // frame may stay a moment once its window is gone), and is minimised in the window list.
    bool parties() const {
        return !bureau->encadree_a_l_ecran(programme.processId()) &&
               std::none_of(
                   places.begin(), places.end(),
                   [this](const auto& notee) { return bureau->couverte(notee.second.rect_cadre); }) &&
               hors_de_la_liste().empty();
    }

    // Whether every window noted is on screen and none is minimised in the window list.
    bool toutes_montrees() const {
        const std::vector<bureau_x11::fenetre> vues = visibles();
        return std::all_of(places.begin(), places.end(), [&](const auto& notee) {
            return !minimisee_dans_la_liste(notee.first) &&
                   std::any_of(vues.begin(), vues.end(),
                               [&](const bureau_x11::fenetre& v) { return v.client == notee.first; });
        });
    }

    // The window list, for the message of a failed check.
    std::string liste() const {
        std::string texte_liste = "window list:";
        for (const bureau_x11::entree& e : bureau->liste_des_fenetres(programme.processId()))
            texte_liste += " \"" + e.titre.toStdString() + (e.minimisee ? "\" minimised" : "\"");
        return texte_liste;
    }

    bool minimisee_dans_la_liste(xcb_window_t fenetre) const {
        for (const bureau_x11::entree& e : bureau->liste_des_fenetres(programme.processId()))
            if (e.client == fenetre)
                return e.minimisee;
        return false;
    }

    // The road back: the window's own entry, the main window's entry, a new start of the program.
    void ramene_par(retour par, xcb_window_t fenetre) const {
        switch (par) {
        case retour::propre_entree:
            bureau->demande_activation(fenetre);
            return;
        case retour::entree_principale:
            bureau->demande_activation(principale);
            return;
        case retour::nouveau_lancement: {
            const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
            EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
            return;
        }
        }
    }

    // The window minimised by the window manager's key or by a task bar once every window of the program
    // stands where it is: where the window manager minimises it (none: where it decides to) the program goes
    // along, and the road back brings every window back where it stood; elsewhere every window stays.
    void minimise_et_ramene(xcb_window_t fenetre, bool par_la_touche, std::optional<bool> minimisable,
                            const std::function<void()>& ramene) {
        const char* const chemin = par_la_touche ? "by its key" : "by a task bar";
        const std::optional<QString> touche_wm = touche_de_minimisation(GetParam());
        if (par_la_touche && !touche_wm)
            return;
        if (par_la_touche) {
            bureau->demande_activation(fenetre);
            EXPECT_TRUE(attend([&] { return bureau->focus() == fenetre; }))
                << "not given the keyboard; " << ecran();
        }
        note_les_places();
        if (par_la_touche)
            touche(*touche_wm);
        else
            bureau->demande_minimisation(fenetre);
        laisse_faire_le_gestionnaire();
        // Where the window manager decides, once the program has done so too.
        const bool indecis = !minimisable;
        if (indecis) {
            attend([this] { return deplacees().empty() || parties(); });
            minimisable = !deplacees().empty();
        }
        if (!*minimisable || par_la_touche) {
            EXPECT_EQ(deplacees(), "") << "minimised " << chemin << ": " << ecran() << "; " << liste();
            return;
        }
        // xfwm4 may minimise a question and show it again at once, the program leaving with it and coming
        // back with it: once every window is shown again, a refusal, each one goes back where it stood.
        const bool partie = attend([&] { return parties() || (indecis && toutes_montrees()); });
        if (!parties() && indecis && toutes_montrees()) {
            EXPECT_TRUE(attend([this] { return deplacees().empty(); }))
                << "shown again at once: " << deplacees() << ecran() << "; " << liste();
            return;
        }
        EXPECT_TRUE(partie) << "minimised " << chemin << ", still on screen: " << ecran() << "; " << liste()
                            << "; " << hors_de_la_liste();
        photographie("minimisees");
        ramene();
        EXPECT_TRUE(attend([this] { return deplacees().empty(); }))
            << "brought back: " << deplacees() << ecran() << "; " << liste();
        laisse_faire_le_gestionnaire();
        EXPECT_EQ(deplacees(), "") << ecran();
        photographie("revenues");
    }

    // Walks every road with the companion: minimised and brought back, then, for an output window, a new
    // "Coder" typed in the main window leaves it where it is.
    void walk(compagne c) {
        SCOPED_TRACE(titre_de(c).toStdString());
        const xcb_window_t fenetre = ouvre_compagne(c);
        ASSERT_NE(fenetre, 0u) << "the window did not open; " << ecran();
        ASSERT_NO_FATAL_FAILURE(deplace(fenetre));
        for (const tour_de_minimisation& un : tours) {
            SCOPED_TRACE("minimise " + std::to_string(&un - tours + 1) + " of " +
                         std::to_string(std::size(tours)));
            minimise_et_ramene(fenetre, un.par_la_touche, minimise_les_compagnes(GetParam()),
                               [&] { ramene_par(un.par, fenetre); });
            if (c == compagne::sortie || c == compagne::flottante) {
                note_les_places();
                donne_clavier(principale);
                touche(QStringLiteral("Return"));
                laisse_faire_le_gestionnaire();
                EXPECT_EQ(deplacees(), "") << "after \"Coder\": " << ecran() << "; " << liste();
            }
        }
    }

    // A window of another program takes the keyboard, then closes, and the main window has it back: every
    // window of the program stands where it stood. KWin hides the floating windows of a window that has not
    // the keyboard (the output window), out of the task bar, and shows them again once it has it: nobody
    // minimised them.
    void un_autre_programme_prend_le_clavier() {
        note_les_places();
        const QRect zone = bureau->zone_disponible();
        const xcb_window_t autre =
            bureau->montre_fenetre_etrangere(QRect(zone.left() + 40, zone.bottom() - 240, 320, 200));
        const auto au_clavier = [&] {
            if (avec_gestionnaire())
                bureau->demande_activation(autre);
            else
                donne_clavier(autre);
            return attend([&] { return bureau->focus() == autre; }, 3000);
        };
        EXPECT_TRUE(au_clavier() || au_clavier())
            << "the other program's window has not the keyboard; " << ecran();
        photographie("autre_programme");
        bureau->retire_fenetre_etrangere(autre);
        bureau->demande_activation(principale);
        EXPECT_TRUE(attend([this] { return deplacees().empty(); }))
            << "back in the program: " << deplacees() << ecran() << "; " << liste();
        // KWin shows again the window it hid in several steps.
        laisse_faire_le_gestionnaire();
        EXPECT_TRUE(attend([this] { return deplacees().empty(); }))
            << deplacees() << ecran() << "; " << liste();
    }

    // The install question of the output window's font box, 89 pixels above its lower edge, the font not
    // installed; once it holds the keyboard; 0 otherwise. The box stays ticked once the question is
    // dismissed: a click then unticks it, and the next one asks again.
    xcb_window_t pose_la_question(xcb_window_t sortie) {
        std::vector<xcb_window_t> connues;
        for (const bureau_x11::fenetre& f : visibles())
            connues.push_back(f.client);
        xcb_window_t question = 0;
        const auto posee = [&] {
            question = nouvelle_parmi(visibles(), connues);
            return question != 0 && bureau->focus() == question;
        };
        for (int essai = 0; essai < 4 && !posee(); ++essai) {
            if (question == 0)
                clique(sortie, {14, rect_client(sortie).height() - 89});
            attend(posee, 3000);
        }
        return posee() ? question : 0;
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, fenetres_minimisees, ::testing::ValuesIn(gestionnaires_des_bureaux),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_minimisees, le_programme_part_et_revient_avec_chaque_fenetre) {
    // The create-one pane with a datum typed in a previous run: Return in the main window pushes "Coder".
    demarre_avec(reglages(2, "0,1,2,6",
                          QByteArrayLiteral("<unique_tf_entree_mono>") + datum_du_volet +
                              QByteArrayLiteral("</unique_tf_entree_mono>\n")));
    principale = attend_titree(titre_principale);
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    // The output window comes beside the main window once the start is over.
    ASSERT_NE(attend_titree(titre_sortie), 0u) << ecran();

    ASSERT_NO_FATAL_FAILURE(un_autre_programme_prend_le_clavier());
    ASSERT_NO_FATAL_FAILURE(walk(compagne::sortie));
    ASSERT_NO_FATAL_FAILURE(walk(compagne::flottante));
    // The ordinary output window back in its place.
    bascule(attend_titree(titre_de(compagne::flottante)));
    ASSERT_NE(attend_titree(titre_sortie), 0u) << "the ordinary output window did not come back; " << ecran();
    ASSERT_NO_FATAL_FAILURE(walk(compagne::details));
    ASSERT_NO_FATAL_FAILURE(walk(compagne::formation));
    // The server settings pane, after the create-one pane.
    donne_clavier(principale);
    touche(QStringLiteral("ctrl+Next"));
    ASSERT_TRUE(absente(titre_sortie)) << "the create-one pane did not go; " << ecran();
    ASSERT_NO_FATAL_FAILURE(walk(compagne::documentation));

    // A question of the output window minimised, brought back by its own entry, then by the output window's;
    // answered; the pane left and shown again.
    donne_clavier(principale);
    touche(QStringLiteral("ctrl+Prior"));
    for (int fois = 0; fois < 4; ++fois) {
        SCOPED_TRACE("question " + std::to_string(fois + 1));
        const xcb_window_t sortie = attend_titree(titre_sortie);
        ASSERT_NE(sortie, 0u) << "the output window is not on screen; " << ecran() << "; " << liste();
        EXPECT_FALSE(minimisee_dans_la_liste(sortie)) << liste();
        const xcb_window_t question = pose_la_question(sortie);
        ASSERT_NE(question, 0u) << "no question with the keyboard; " << ecran();
        const bool par_sa_propre_entree = fois % 2 == 0;
        minimise_et_ramene(question, false, minimise_les_questions(GetParam()),
                           [&] { bureau->demande_activation(par_sa_propre_entree ? question : sortie); });
        EXPECT_TRUE(bureau->au_dessus(question, sortie)) << "the question is behind; " << ecran();
        // Brought back by the output window's entry, the keyboard may stay in the output window under
        // metacity (at times, on a loaded machine): the user clicks the question.
        if (!par_sa_propre_entree)
            bureau->demande_activation(question);
        EXPECT_TRUE(attend([&] { return bureau->focus() == question; }))
            << "the question does not hold the keyboard; " << ecran();
        touche(QStringLiteral("Escape"));
        EXPECT_TRUE(attend([&] { return rect_client(question).isEmpty(); }))
            << "the question stayed; " << ecran();
        donne_clavier(principale);
        touche(QStringLiteral("ctrl+Next"));
        ASSERT_TRUE(absente(titre_sortie)) << "the create-one pane did not go; " << ecran();
        touche(QStringLiteral("ctrl+Prior"));
    }
    EXPECT_NE(attend_titree(titre_sortie), 0u)
        << "the output window is not on screen; " << ecran() << "; " << liste();
    photographie("fin");
}

} // namespace
