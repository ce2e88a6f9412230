// Every window of the program as a person meets it, on small and large screens, under no window manager,
// under openbox, under openbox started after the program, stopped while the program starts, dead before
// the start (its traces left on the root window) and killed while the program runs: the frame of each
// window, title bar included, lies in the available area wherever its place comes from (the main window,
// the mouse pointer, the window manager's late frame), and the keyboard is in the program's window the
// person works in, the mouse pointer elsewhere, so that the shortcuts work. The pictures of each step are
// written under captures/app/placement.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <algorithm>
#include <csignal>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class etat { aucun, openbox, apres, en_retard, mort, tue };

struct cas_placement {
    etat e;
    const char* taille;
};

void PrintTo(const cas_placement& c, std::ostream* os) {
    const char* noms[] = {"aucun",        "openbox",    "openbox_apres", "openbox_en_retard",
                          "openbox_mort", "openbox_tue"};
    *os << noms[static_cast<int>(c.e)] << ' ' << c.taille;
}

std::vector<cas_placement> cas_placements() {
    std::vector<cas_placement> cas;
    for (const etat e : {etat::aucun, etat::openbox, etat::apres, etat::en_retard, etat::mort, etat::tue})
        for (const char* taille : {"800x600", "1024x768", grand_ecran})
            cas.push_back({e, taille});
    return cas;
}

class placement_des_fenetres : public programme_sur_bureau,
                               public ::testing::WithParamInterface<cas_placement> {
  protected:
    // openbox runs at the start for the cases where it is stopped, killed or dies.
    gestionnaire sous() const override {
        return GetParam().e == etat::aucun || GetParam().e == etat::apres ? gestionnaire::aucun
                                                                          : gestionnaire::openbox;
    }
    const char* taille_ecran() const override { return GetParam().taille; }

    std::vector<xcb_window_t> connues;
    bool gestionnaire_vivant = false;
    void photographie(const char* etape) { programme_sur_bureau::photographie("placement", etape); }

    bool encadrees() const override { return gestionnaire_vivant; }

    // The window that came on screen besides the known ones, once they are that many; 0 when none came.
    xcb_window_t nouvelle(std::size_t nombre, int attente_ms = 30000) {
        for (const bureau_x11::fenetre& f : attend_fenetres(nombre, attente_ms))
            if (std::find(connues.begin(), connues.end(), f.client) == connues.end()) {
                connues.push_back(f.client);
                return f.client;
            }
        return 0;
    }

    // Whether every frame lies in the available area, once the windows have settled; else what is out.
    ::testing::AssertionResult dans_la_zone(std::size_t nombre) const {
        const auto hors_zone = [&] {
            const QRect zone = bureau->zone_disponible();
            std::string hors;
            for (const bureau_x11::fenetre& f : attend_fenetres(nombre))
                if (!zone.contains(f.rect_cadre))
                    hors += '"' + f.titre.toStdString() + "\" framed at " + en_texte(f.rect_cadre) +
                            ", out of " + en_texte(zone) + ". ";
            return hors;
        };
        if (attend([&] { return hors_zone().empty(); }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << hors_zone();
    }

    ::testing::AssertionResult clavier_dans(xcb_window_t fenetre, const char* laquelle) const {
        if (attend([&] { return bureau->focus() == fenetre; }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the keyboard is in window " << bureau->focus() << ", not in the " << laquelle;
    }

    void signal_a_openbox(int signal) const {
        ASSERT_EQ(::kill(static_cast<pid_t>(gestionnaire_fenetres.processId()), signal), 0);
    }
};

INSTANTIATE_TEST_SUITE_P(Etats, placement_des_fenetres, ::testing::ValuesIn(cas_placements()),
                         veldarix::nom_de_cas{});

TEST_P(placement_des_fenetres, dans_la_zone_avec_le_clavier) {
    // The pointer out of the program's windows, which open at the top of the screen.
    const QStringList taille = QString::fromLatin1(GetParam().taille).split(u'x');
    xdotool({QStringLiteral("mousemove"), QString::number(taille[0].toInt() - 1),
             QString::number(taille[1].toInt() - 1)});
    gestionnaire_vivant = avec_gestionnaire();
    if (GetParam().e == etat::mort) {
        // Killed, it leaves its properties on the root window.
        signal_a_openbox(SIGKILL);
        ASSERT_TRUE(attend([this] { return !bureau->gestionnaire_en_place(); }));
        gestionnaire_vivant = false;
    } else if (GetParam().e == etat::en_retard) {
        signal_a_openbox(SIGSTOP);
    }

    // The full interface on the server settings, whose links open the documentation window.
    QByteArray reglages_serveur(288, '\0');
    reglages_serveur[0] = 5;
    reglages_serveur[8] = 3;
    ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages_serveur);
    demarre_avec(reglages(6, "0,1,6"));
    if (GetParam().e == etat::en_retard) {
        // openbox answers once the main window has been made and waits for it.
        const bool faite = attend(
            [this] { return bureau->a_cree(programme.processId(), QStringLiteral("Veldarix")); }, 30000);
        signal_a_openbox(SIGCONT);
        ASSERT_TRUE(faite) << programme.readAllStandardError().toStdString();
    }
    const xcb_window_t principale = nouvelle(1);
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    EXPECT_TRUE(clavier_dans(principale, "main window at the start"));
    photographie("debut");

    // The self-training window, from the keyboard; typed again until it comes (the menus wait for the end
    // of the splash).
    xcb_window_t autoformation = 0;
    jusqu_a_ce_que([&] { return (autoformation = nouvelle(2, 0)) != 0; },
                   [&] { touche(QStringLiteral("ctrl+question")); });
    ASSERT_NE(autoformation, 0u) << "the self-training window did not open";

    if (GetParam().e == etat::apres) {
        ASSERT_NO_FATAL_FAILURE(demarre_gestionnaire(gestionnaire::openbox));
        gestionnaire_vivant = true;
    } else if (GetParam().e == etat::tue) {
        signal_a_openbox(SIGKILL);
        ASSERT_TRUE(attend([this] { return !bureau->gestionnaire_en_place(); }));
        gestionnaire_vivant = false;
    }
    EXPECT_TRUE(dans_la_zone(2));
    EXPECT_TRUE(clavier_dans(principale, "main window with the self-training window"));
    photographie("autoformation");

    // Hidden from the keyboard, it leaves the main window's links uncovered on the small screens.
    touche(QStringLiteral("ctrl+question"));
    ASSERT_EQ(attend_fenetres(1).size(), 1u) << "the self-training window did not hide";

    // "Un serveur ? À quoi ça sert ?", clicked near the screen's left edge: the documentation window
    // opens below the pointer, with the keyboard. The pane fills the lowest 400 pixels of the main window.
    // The link is clicked until the window comes: a click on the splash ends it.
    xcb_window_t documentation = 0;
    jusqu_a_ce_que([&] { return (documentation = nouvelle(2, 0)) != 0; },
                   [&] {
                       clique(principale, {44, rect_client(principale).height() - 400 + 59});
                   });
    ASSERT_NE(documentation, 0u) << "the documentation window did not open";
    EXPECT_TRUE(dans_la_zone(2));
    EXPECT_TRUE(clavier_dans(documentation, "documentation window"));
    photographie("documentation");

    // Escape closes it, the pointer elsewhere; the keyboard is back in the main window.
    touche(QStringLiteral("Escape"));
    EXPECT_EQ(attend_fenetres(1).size(), 1u) << "Escape did not close the documentation window";
    EXPECT_TRUE(clavier_dans(principale, "main window once the documentation window closed"));

    // The self-training window shown again, then Ctrl+Q quits.
    touche(QStringLiteral("ctrl+question"));
    EXPECT_TRUE(dans_la_zone(2));
    photographie("autoformation_encore");
    touche(QStringLiteral("ctrl+q"));
    EXPECT_TRUE(programme.waitForFinished(20000)) << "Ctrl+Q did not quit";
}

} // namespace
