// The details window and the web request window as a person meets them, under a real window manager
// (openbox) and under none: each comes above the main window, again after the main window was brought
// forward meanwhile (as a click does under a window manager, or the program itself before an alert). The
// web request window, which holds back every key until its request ends, has the keyboard and gives it
// back to the main window as it goes; the details window, which only shows the last result, leaves it in
// the main window, where the data is typed.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QTcpServer>

#include <algorithm>
#include <ostream>
#include <tuple>

namespace {

enum class geste_d_ouverture {
    case_details,   // the "Détails" box of the create-one pane, ticked (and unticked to close)
    onglet_version, // the version pane shown again while the site does not answer: its request's window
};

struct fenetre_montree {
    const char* nom;
    int contenu; // the pane shown at start
    geste_d_ouverture comment;
    bool prend_le_clavier;
};

void PrintTo(const fenetre_montree& f, std::ostream* os) {
    *os << f.nom;
}

const fenetre_montree fenetres[] = {
    {"details", 2, geste_d_ouverture::case_details, false},
    {"requete_web", 11, geste_d_ouverture::onglet_version, true},
};

class fenetres_montrees_a_nouveau
    : public programme_sur_bureau,
      public ::testing::WithParamInterface<std::tuple<gestionnaire, fenetre_montree>> {
  protected:
    gestionnaire sous() const override { return std::get<0>(GetParam()); }
    const fenetre_montree& cas() const { return std::get<1>(GetParam()); }

    // A site that takes every request and never answers: each waits for its time-out.
    QTcpServer site_muet;
    xcb_window_t principale = 0;
    std::vector<xcb_window_t> de_depart;

    // The program's window on screen besides those of the start; 0 while there is none.
    xcb_window_t nouvelle() const {
        for (const bureau_x11::fenetre& f : visibles())
            if (std::find(de_depart.begin(), de_depart.end(), f.client) == de_depart.end() &&
                f.encadree() == avec_gestionnaire())
                return f.client;
        return 0;
    }

    // Shows the case's window as the user does; 0 when it does not come. The tabs are clicked until the
    // window comes: the start's own request holds every click back while it waits.
    xcb_window_t ouvre() {
        xcb_window_t vue = 0;
        jusqu_a_ce_que([&] { return (vue = nouvelle()) != 0; },
                       [&] {
                           if (cas().comment == geste_d_ouverture::case_details) {
                               clique(principale, {557, rect_client(principale).height() - 400 + 263});
                           } else {
                               // "Choisir codage", then "Version" again, in the tab strip.
                               clique_onglet(principale, 0, 3);
                               clique_onglet(principale, 2, 3);
                           }
                       });
        return vue;
    }

    void ferme(xcb_window_t fenetre) {
        if (cas().comment == geste_d_ouverture::case_details)
            clique(principale, {557, rect_client(principale).height() - 400 + 263});
        // The request's window goes at its time-out.
        EXPECT_TRUE(attend([&] { return nouvelle() == 0; }, 30000)) << "window " << fenetre << " stayed";
    }
};

INSTANTIATE_TEST_SUITE_P(Gestionnaires, fenetres_montrees_a_nouveau,
                         ::testing::Combine(::testing::ValuesIn(tous_les_gestionnaires),
                                            ::testing::ValuesIn(fenetres)),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_montrees_a_nouveau, devant_la_principale_chaque_fois) {
    ASSERT_TRUE(site_muet.listen(QHostAddress::LocalHost, 0));
    racine_site = QStringLiteral("http://127.0.0.1:%1/").arg(site_muet.serverPort());
    demarre_avec(reglages(cas().contenu, cas().contenu == 2 ? "0,1,2" : "0,1,11"));
    // The main window, and the output window beside it for the create-one pane.
    const std::vector<bureau_x11::fenetre> debut = attend_fenetres(cas().contenu == 2 ? 2 : 1);
    for (const bureau_x11::fenetre& f : debut) {
        de_depart.push_back(f.client);
        if (f.titre == QStringLiteral("Veldarix")) {
            principale = f.client;
        }
    }
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    ASSERT_TRUE(attend([&] { return bureau->focus() == principale; }));

    const xcb_window_t fenetre = ouvre();
    ASSERT_NE(fenetre, 0u) << "the window did not open";
    EXPECT_TRUE(ouverte_devant(fenetre, principale, cas().prend_le_clavier))
        << "opened " << (bureau->au_dessus(fenetre, principale) ? "above" : "under")
        << " the main window, the keyboard in window " << bureau->focus();
    ferme(fenetre);
    EXPECT_TRUE(attend([&] { return bureau->focus() == principale; }))
        << "the keyboard went to window " << bureau->focus() << ", not to the main window";

    xdotool({QStringLiteral("windowraise"), QString::number(principale)});
    if (avec_gestionnaire()) {
        ASSERT_TRUE(bureau->synchronise_gestionnaire());
    }
    const xcb_window_t encore = ouvre();
    ASSERT_NE(encore, 0u) << "the window did not open again";
    EXPECT_TRUE(ouverte_devant(encore, principale, cas().prend_le_clavier))
        << "opened again " << (bureau->au_dessus(encore, principale) ? "above" : "under")
        << " the main window, the keyboard in window " << bureau->focus();
    ferme(encore);
}

} // namespace
