// The window that a start opens takes the keyboard as it first appears, under a real window manager
// (openbox) and under none (a kiosk, a bare X session): the main window of the full interface, where
// Ctrl+Q typed without a click quits, and the launch-mode preview.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <ostream>
#include <tuple>

namespace {

struct cas_demarrage {
    const char* nom;
    QStringList arguments;
};

void PrintTo(const cas_demarrage& c, std::ostream* os) {
    *os << c.nom;
}

const cas_demarrage cas_demarrages[] = {
    {"interface_complete", {}},
    {"previsualisation_du_mode", {QStringLiteral("-w")}},
};

class clavier_au_demarrage : public programme_sur_bureau,
                             public ::testing::WithParamInterface<std::tuple<gestionnaire, cas_demarrage>> {
  protected:
    gestionnaire sous() const override { return std::get<0>(GetParam()); }
    const cas_demarrage& cas() const { return std::get<1>(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, clavier_au_demarrage,
                         ::testing::Combine(::testing::ValuesIn(tous_les_gestionnaires),
                                            ::testing::ValuesIn(cas_demarrages)),
                         veldarix::nom_de_cas{});

TEST_P(clavier_au_demarrage, la_fenetre_ouverte_prend_le_clavier) {
    demarre_avec(reglages(6, "0,1,6"), cas().arguments);
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(1);
    ASSERT_EQ(debut.size(), 1u) << programme.readAllStandardError().toStdString();
    const xcb_window_t ouverte = debut.front().client;
    EXPECT_TRUE(attend([&] { return bureau->focus() == ouverte; }))
        << "the keyboard is in window " << bureau->focus() << ", not in the window opened";
    if (!cas().arguments.isEmpty())
        return;

    // The menus wait for the end of the splash: the shortcut is typed until the program ends.
    for (int essai = 0; essai < 10 && programme.state() != QProcess::NotRunning; ++essai) {
        touche(QStringLiteral("ctrl+q"));
        programme.waitForFinished(3000);
    }
    EXPECT_EQ(programme.state(), QProcess::NotRunning) << "Ctrl+Q did not quit";
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
}

} // namespace
