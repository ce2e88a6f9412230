// Every window of the program keeps the place where it stands, as a person meets it under a real window
// manager (openbox) and under none, on a large and a small screen. The output window (ordinary, then
// floating), the details, documentation and self-training windows, the server's error list and the main
// window, each moved by the user, come back where they stood, three times over: when the main window is
// minimised and restored (as a task bar does), and when the window itself is minimised by the window manager
// (openbox takes the windows it belongs with along) and shown again by the program. Without a window manager
// nothing minimises a window: every window stays where it stands. The pictures of each step are written under
// captures/app/en_place.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QDir>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class suivie {
    sortie,
    sortie_flottante,
    details,
    documentation,
    autoformation,
    liste_erreurs,
    principale
};

const char* nom_de(suivie f) {
    static const char* const noms[] = {"output",        "floating output", "details",    "documentation",
                                       "self-training", "error list",      "main window"};
    return noms[static_cast<int>(f)];
}

QString titre_de(suivie f) {
    const QString sortie = QStringLiteral(u"  Information à imprimer - Veldarix");
    switch (f) {
    case suivie::sortie:
        return sortie;
    case suivie::sortie_flottante:
        return sortie + QStringLiteral(" - flottant");
    case suivie::details:
        return QStringLiteral(u"Détails de la transcription - Veldarix");
    case suivie::documentation:
        return QStringLiteral("Documentation - Veldarix Serveur");
    case suivie::autoformation:
        return QStringLiteral("Autoformation - Veldarix");
    case suivie::liste_erreurs:
        return QStringLiteral("Veldarix Serveur");
    case suivie::principale:
        return QStringLiteral("Veldarix");
    }
    return {};
}

// Shown by the server and kept above every window: it does not go with the main window.
bool du_serveur(suivie f) {
    return f == suivie::liste_erreurs;
}

constexpr int cycles = 3;

class fenetres_en_place : public programme_sur_bureau, public ::testing::WithParamInterface<cas_ecran> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }
    const char* taille_ecran() const override { return GetParam().taille; }

    void photographie(const char* etape) { programme_sur_bureau::photographie("en_place", etape); }

    // The windows on screen, each with the frame where it stands.
    std::map<suivie, QRect> places;
    xcb_window_t principale = 0;

    xcb_window_t client_de(suivie f) const {
        const std::optional<bureau_x11::fenetre> vue = titree(titre_de(f));
        return vue ? vue->client : 0;
    }

    // The windows that are not where they stood, and where they are; empty when every one is in place.
    std::string deplacees() const {
        std::string ecarts;
        for (const auto& [f, cadre] : places)
            if (const QRect vu = cadre_de(titre_de(f)); vu != cadre)
                ecarts += std::string(nom_de(f)) + " framed at " + (vu.isEmpty() ? "nowhere" : en_texte(vu)) +
                          ", it stood at " + en_texte(cadre) + ". ";
        return ecarts;
    }

    // Whether every window is back where it stood, once the window manager has done what it was asked.
    ::testing::AssertionResult en_place() const {
        const bool revenues = attend([this] { return deplacees().empty(); });
        laisse_faire_le_gestionnaire();
        if (revenues && deplacees().empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << deplacees() << ecran();
    }

    // Clicked or typed until the window of that title comes; 0 when it does not.
    xcb_window_t ouvre(suivie f, const std::function<void()>& geste) {
        jusqu_a_ce_que([&] { return titree(titre_de(f)).has_value(); }, geste);
        return attend_titree(titre_de(f));
    }

    // Top of the pane, which fills the lowest 400 pixels of the main window.
    int haut_volet() const { return rect_client(principale).height() - 400; }

    // The window moved by the user, some 24 pixels toward the middle of the screen, where it stays in the
    // available area (a window manager takes the place asked for as the window's gravity says); its frame
    // then becomes its place.
    void deplace(suivie f) {
        const std::optional<bureau_x11::fenetre> vue = titree(titre_de(f));
        ASSERT_TRUE(vue) << nom_de(f) << " is not on screen; " << ecran();
        const QPoint milieu = bureau->zone_disponible().center();
        const QPoint avant = vue->rect_client.topLeft();
        const QPoint vers(avant.x() + (vue->rect_cadre.center().x() < milieu.x() ? 24 : -24),
                          avant.y() + (vue->rect_cadre.center().y() < milieu.y() ? 24 : -24));
        xdotool({QStringLiteral("windowmove"), QString::number(vue->client), QString::number(vers.x()),
                 QString::number(vers.y())});
        ASSERT_TRUE(attend([&] { return rect_client(vue->client).topLeft() != avant; }))
            << nom_de(f) << " was not moved; " << ecran();
        laisse_faire_le_gestionnaire();
        places[f] = cadre_de(titre_de(f));
    }

    // Minimises the window, as its title bar's button or a task bar asks the window manager to: openbox
    // takes along the windows it belongs with, and the program hides its secondary windows with the main
    // window. Without a window manager no one answers: every window stays.
    void minimise(suivie f) {
        xdotool({QStringLiteral("windowminimize"), QString::number(client_de(f))});
        if (avec_gestionnaire()) {
            for (const auto& [autre, cadre] : places)
                if (autre == f || (!du_serveur(autre) && !du_serveur(f))) {
                    EXPECT_TRUE(absente(titre_de(autre))) << nom_de(autre) << " stayed; " << ecran();
                }
        }
        laisse_faire_le_gestionnaire();
    }

    void attend_les_fenetres() const {
        for (const auto& [f, cadre] : places)
            EXPECT_NE(attend_titree(titre_de(f)), 0u) << nom_de(f) << " did not come back; " << ecran();
    }

    // The main window minimised and brought back as a task bar does, three times; each time every window
    // stands where it stood.
    void principale_minimisee_et_restauree() {
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            minimise(suivie::principale);
            xdotool({QStringLiteral("windowactivate"), QString::number(principale)});
            attend_les_fenetres();
            EXPECT_TRUE(en_place()) << "the main window minimised and restored, cycle " << cycle;
        }
    }

    // Each window minimised itself and shown again by the program, three times: the program's windows by
    // a second start, which brings them forward, the error list by its menu item; each time every window
    // stands where it stood.
    void minimisees_et_remontrees(const std::vector<suivie>& fenetres) {
        for (const suivie f : fenetres) {
            for (int cycle = 1; cycle <= cycles; ++cycle) {
                minimise(f);
                if (du_serveur(f)) {
                    // Serveur > Ouvrir l'historique des erreurs
                    donne_clavier(principale);
                    xdotool({QStringLiteral("key"), QStringLiteral("alt+f"), QStringLiteral("Right"),
                             QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                             QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
                } else {
                    const issue_processus second =
                        lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
                    EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
                }
                attend_les_fenetres();
                EXPECT_TRUE(en_place())
                    << nom_de(f) << " minimised and shown again by the program, cycle " << cycle;
            }
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Ecrans, fenetres_en_place,
                         ::testing::Values(cas_ecran{gestionnaire::openbox, grand_ecran},
                                           cas_ecran{gestionnaire::openbox, "1024x768"},
                                           cas_ecran{gestionnaire::aucun, grand_ecran},
                                           cas_ecran{gestionnaire::aucun, "1024x768"}),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_en_place, chacune_revient_ou_elle_etait) {
    // The server settings pane first, whose first link opens the documentation; the server's errors in its
    // error list.
    erreurs_en_liste();
    demarre_avec(reglages(6, "0,1,2,6"));
    principale = attend_titree(titre_de(suivie::principale));
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();

    // "Un serveur ? À quoi ça sert ?", clicked until the window comes: a click on the splash ends it.
    ASSERT_NE(ouvre(suivie::documentation,
                    [&] {
                        clique(principale, {44, haut_volet() + 59});
                    }),
              0u)
        << "no documentation window; " << ecran();
    // Code-barres > Créer un code à barres, from the keyboard: the output window comes beside the main
    // window.
    ASSERT_NE(ouvre(suivie::sortie,
                    [&] {
                        donne_clavier(principale);
                        xdotool({QStringLiteral("key"), QStringLiteral("alt+f"), QStringLiteral("Right"),
                                 QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Down"),
                                 QStringLiteral("Return")});
                    }),
              0u)
        << "no output window; " << ecran();
    ASSERT_NE(ouvre(suivie::details,
                    [&] {
                        clique(principale, {558, haut_volet() + 264});
                    }),
              0u)
        << "no details window; " << ecran();
    ASSERT_NE(ouvre(suivie::autoformation,
                    [&] {
                        donne_clavier(principale);
                        touche(QStringLiteral("ctrl+question"));
                    }),
              0u)
        << "no self-training window; " << ecran();
    ASSERT_TRUE(attend([this] { return QDir(instructions()).exists(); }, 30000));
    depose_instruction_erronee(QStringLiteral("erronee.txt"));
    ASSERT_NE(attend_titree(titre_de(suivie::liste_erreurs)), 0u) << "no error list; " << ecran();

    const std::vector<suivie> toutes = {suivie::sortie,        suivie::details,       suivie::documentation,
                                        suivie::autoformation, suivie::liste_erreurs, suivie::principale};
    for (const suivie f : toutes)
        ASSERT_NO_FATAL_FAILURE(deplace(f));
    photographie("deplacees");
    principale_minimisee_et_restauree();
    photographie("principale_restauree");
    minimisees_et_remontrees(toutes);
    photographie("remontrees");

    // The floating output window, by the box "fenêtre flottant au-dessus de tous les logiciels" of the
    // ordinary one (its label, 363 pixels below the window's top): it takes the ordinary one's place.
    const std::optional<bureau_x11::fenetre> ordinaire = titree(titre_de(suivie::sortie));
    ASSERT_TRUE(ordinaire) << ecran();
    clique(ordinaire->client, {100, 363});
    ASSERT_NE(attend_titree(titre_de(suivie::sortie_flottante)), 0u)
        << "no floating output window; " << ecran();
    ASSERT_TRUE(absente(titre_de(suivie::sortie))) << ecran();
    places[suivie::sortie_flottante] = places[suivie::sortie];
    places.erase(suivie::sortie);
    EXPECT_TRUE(en_place()) << "the floating output window";
    ASSERT_NO_FATAL_FAILURE(deplace(suivie::sortie_flottante));
    principale_minimisee_et_restauree();
    minimisees_et_remontrees({suivie::sortie_flottante});
    photographie("flottante");
}

} // namespace
