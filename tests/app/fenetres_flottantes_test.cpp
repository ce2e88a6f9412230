// The windows that stay in front of the program's ordinary windows (the server documentation, the
// self-training window, the output window in its ordinary and its floating version, the details window,
// and the server's error windows, kept above every window), under a real window manager (openbox) and
// under none: each stays above the main window when the main window is clicked, once an alert raised from
// the main window is answered, when a second start brings the program forward, and once the main window
// is minimised and restored, which puts away the floating windows with it and leaves the error windows.
// The output window re-centred on a main window dragged partly off the screen lies in the available area,
// title bar included, as when it shows. The pictures of each step are written under
// captures/app/flottantes.

#include "nom_de_cas.hpp"
#include "programme_sur_bureau.hpp"

#include <QDir>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class flottante {
    documentation,
    autoformation,
    sortie,
    sortie_flottante,
    details,
    erreur_simple, // the single error window, on a file of the Instructions folder that is none
    liste_erreurs, // the error list, on such a file
};

enum class evenement {
    clic,                // a click on the main window, where no other window covers it
    alerte,              // "Fichier > Restaurer un état enregistré du logiciel…" given a file of no state
    second_demarrage,    // the program started again
    minimisee_restauree, // the main window minimised, then brought back as a task bar does
};

struct cas_flottante {
    gestionnaire g;
    flottante f;
    evenement e;
};

void PrintTo(const cas_flottante& c, std::ostream* os) {
    static const char* const noms_flottantes[] = {"documentation", "autoformation", "sortie", "flottant",
                                                  "details",       "erreur",        "liste"};
    static const char* const noms_evenements[] = {"clic", "alerte", "second", "minimisee"};
    PrintTo(c.g, os);
    *os << ' ' << noms_flottantes[static_cast<int>(c.f)] << ' ' << noms_evenements[static_cast<int>(c.e)];
}

// Every floating window × every event × openbox and none; without a window manager nothing minimises a
// window.
std::vector<cas_flottante> cas_flottantes() {
    std::vector<cas_flottante> cas;
    for (const gestionnaire g : tous_les_gestionnaires)
        for (const flottante f : {flottante::documentation, flottante::autoformation, flottante::sortie,
                                  flottante::sortie_flottante, flottante::details, flottante::erreur_simple,
                                  flottante::liste_erreurs})
            for (const evenement e : {evenement::clic, evenement::alerte, evenement::second_demarrage,
                                      evenement::minimisee_restauree})
                if (g == gestionnaire::openbox || e != evenement::minimisee_restauree)
                    cas.push_back({g, f, e});
    return cas;
}

// Shown by the server, kept above every window; they are no secondary windows of the main window.
bool erreur_du_serveur(flottante f) {
    return f == flottante::erreur_simple || f == flottante::liste_erreurs;
}

QString titre_de(flottante f) {
    switch (f) {
    case flottante::documentation:
        return QStringLiteral("Documentation - Veldarix Serveur");
    case flottante::autoformation:
        return QStringLiteral("Autoformation - Veldarix");
    case flottante::sortie:
        return titre_sortie;
    case flottante::sortie_flottante:
        return titre_sortie + QStringLiteral(" - flottant");
    case flottante::details:
        return QStringLiteral(u"Détails de la transcription - Veldarix");
    case flottante::erreur_simple:
    case flottante::liste_erreurs:
        return QStringLiteral("Veldarix Serveur");
    }
    return {};
}

// A point of the floating window where a click does nothing but give it the keyboard: the documentation's
// text, the self-training explanation, the output canvas with no result, the details window's background,
// the error message, the empty part of the error list.
QPoint point_neutre(flottante f) {
    switch (f) {
    case flottante::documentation:
        return {245, 160};
    case flottante::autoformation:
        return {150, 200};
    case flottante::sortie:
    case flottante::sortie_flottante:
        return {175, 150};
    case flottante::details:
        return {300, 45};
    case flottante::erreur_simple:
        return {250, 150};
    case flottante::liste_erreurs:
        return {320, 300};
    }
    return {};
}

class a_l_ecran : public programme_sur_bureau {
  protected:
    void photographie(const char* etape) { programme_sur_bureau::photographie("flottantes", etape); }

    // Waits for a window of the program on screen, none of those, to have the keyboard; 0 when none has.
    xcb_window_t attend_clavier_hors_de(const std::vector<xcb_window_t>& connues) const {
        xcb_window_t clavier = 0;
        attend([&] {
            clavier = bureau->focus();
            return std::find(connues.begin(), connues.end(), clavier) == connues.end() &&
                   !rect_client(clavier).isEmpty();
        });
        return std::find(connues.begin(), connues.end(), clavier) == connues.end() ? clavier : 0;
    }
};

class fenetres_flottantes : public a_l_ecran, public ::testing::WithParamInterface<cas_flottante> {
  protected:
    gestionnaire sous() const override { return GetParam().g; }
    // The small screen, where the windows overlap; there the output window covers the box "Détails",
    // which the keyboard reaches only after a dozen controls.
    const char* taille_ecran() const override {
        return GetParam().f == flottante::details ? "1024x768" : "800x600";
    }

    // Starts the program with the window of the case on screen: the server settings pane, whose first
    // link opens the documentation; the create-one pane, with its output window in one version or the
    // other, and the self-training window, the details window or a server error over it.
    xcb_window_t ouvre(flottante f, xcb_window_t& principale) {
        switch (f) {
        case flottante::documentation:
            erreurs_en_message_simple();
            demarre_avec(reglages(6, "0,1,6"));
            break;
        case flottante::autoformation:
        case flottante::sortie:
        case flottante::details:
        case flottante::erreur_simple:
            erreurs_en_message_simple();
            demarre_avec(reglages(2, "0,1,2"));
            break;
        case flottante::liste_erreurs:
            erreurs_en_liste();
            demarre_avec(reglages(2, "0,1,2"));
            break;
        case flottante::sortie_flottante:
            demarre_avec(reglages(2, "0,1,2", "<w_sortie_f>True</w_sortie_f>\n"));
            break;
        }
        principale = attend_titree(titre_principale);
        // The create-one pane shows its output window once the splash has ended.
        const QString sortie = titre_de(f == flottante::sortie_flottante ? f : flottante::sortie);
        if (principale == 0 || (f != flottante::documentation && attend_titree(sortie) == 0))
            return 0;
        const QString titre = titre_de(f);
        if (erreur_du_serveur(f)) {
            if (!attend([this] { return QDir(instructions()).exists(); }, 30000))
                return 0;
            depose_instruction_erronee(QStringLiteral("erronee.txt"));
        }
        // The link "Un serveur ? À quoi ça sert ?", Ctrl+? and the box "Détails" (the pane fills the
        // lowest 400 pixels of the main window) are tried until the window comes: the menus and a click
        // on the splash wait for its end.
        jusqu_a_ce_que([&] { return titree(titre).has_value(); },
                       [&] {
                           const int haut_volet = rect_client(principale).height() - 400;
                           if (f == flottante::documentation) {
                               clique(principale, {44, haut_volet + 59});
                           } else if (f == flottante::autoformation) {
                               donne_clavier(principale);
                               touche(QStringLiteral("ctrl+question"));
                           } else if (f == flottante::details) {
                               clique(principale, {558, haut_volet + 264});
                           }
                       });
        return attend_titree(titre);
    }

    // A point of the main window's menu bar, right of its menus and near its top (an error list opens 30
    // pixels below the main window's corner), that no other window of the program covers.
    std::optional<QPoint> point_libre(xcb_window_t principale) const {
        const QRect client = rect_client(principale);
        for (int x = client.width() - 10; x >= 400; x -= 10) {
            const QPoint point(x, 4);
            const std::vector<bureau_x11::fenetre> vues = visibles();
            if (std::none_of(vues.begin(), vues.end(), [&](const bureau_x11::fenetre& f) {
                    return f.client != principale && f.rect_cadre.contains(client.topLeft() + point);
                }))
                return point;
        }
        return std::nullopt;
    }

    // Whether the window of that title is on screen above the main window.
    bool devant(const QString& titre, xcb_window_t principale) const {
        const std::optional<bureau_x11::fenetre> vue = titree(titre);
        return vue && bureau->au_dessus(vue->client, principale);
    }
};

INSTANTIATE_TEST_SUITE_P(Cas, fenetres_flottantes, ::testing::ValuesIn(cas_flottantes()),
                         veldarix::nom_de_cas{});

TEST_P(fenetres_flottantes, restent_devant_la_fenetre_principale) {
    const cas_flottante& c = GetParam();
    const QString titre = titre_de(c.f);
    xcb_window_t principale = 0;
    const xcb_window_t fenetre = ouvre(c.f, principale);
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    ASSERT_NE(fenetre, 0u) << "the floating window did not open; " << ecran();
    ASSERT_TRUE(attend([&] { return devant(titre, principale); })) << "it opened under; " << ecran();
    photographie("ouverte");

    // The keyboard in the floating window, so that it is seen to come to the main window with the click
    // or the second start.
    if (c.e == evenement::clic || c.e == evenement::second_demarrage) {
        clique(fenetre, point_neutre(c.f));
        ASSERT_TRUE(attend([&] { return bureau->focus() == fenetre; })) << ecran();
    }
    switch (c.e) {
    case evenement::clic: {
        const std::optional<QPoint> point = point_libre(principale);
        ASSERT_TRUE(point) << "the main window's menu bar is covered; " << ecran();
        clique(principale, *point);
        break;
    }
    case evenement::alerte: {
        const QString donnees = racine.filePath(QStringLiteral("donnees.csv"));
        ecrit(donnees, "123\n");
        donne_clavier(principale);
        xdotool({QStringLiteral("key"), QStringLiteral("alt+f"), QStringLiteral("Down"),
                 QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
        const xcb_window_t dialogue = attend_clavier_hors_de({principale, fenetre});
        ASSERT_NE(dialogue, 0u) << "no file dialog with the keyboard; " << ecran();
        choisit_chemin(dialogue, donnees);
        const xcb_window_t alerte = attend_clavier_hors_de({principale, fenetre, dialogue});
        ASSERT_NE(alerte, 0u) << "no alert with the keyboard; " << ecran();
        photographie("alerte");
        touche(QStringLiteral("Return"));
        ASSERT_TRUE(attend([&] { return rect_client(alerte).isEmpty(); })) << "the alert stayed; " << ecran();
        break;
    }
    case evenement::second_demarrage: {
        const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
        EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
        break;
    }
    case evenement::minimisee_restauree:
        xdotool({QStringLiteral("windowminimize"), QString::number(principale)});
        ASSERT_TRUE(absente(titre_principale)) << "not minimised; " << ecran();
        laisse_faire_le_gestionnaire();
        if (erreur_du_serveur(c.f)) {
            ASSERT_TRUE(titree(titre)) << "the error window went with the main window; " << ecran();
        } else {
            ASSERT_TRUE(absente(titre)) << "it stayed without the main window; " << ecran();
        }
        xdotool({QStringLiteral("windowactivate"), QString::number(principale)});
        ASSERT_NE(attend_titree(titre_principale), 0u) << "the main window did not come back; " << ecran();
        ASSERT_NE(attend_titree(titre), 0u) << "the floating window did not come back; " << ecran();
        break;
    }
    // The main window brought forward has the keyboard, once the event has been taken in.
    ASSERT_TRUE(attend([&] { return bureau->focus() == principale; }))
        << "the keyboard did not come to the main window; " << ecran();
    laisse_faire_le_gestionnaire();
    EXPECT_TRUE(attend([&] { return devant(titre, principale); }, 5000))
        << "it went under the main window; " << ecran();
    photographie("apres");
}

// openbox lets the user drag the main window partly beyond the screen's right edge; "Aide > Recentrer la
// fenêtre « Information à imprimer »" then centres the output window on it, within the available area.
class recentrage_sortie : public a_l_ecran, public ::testing::WithParamInterface<const char*> {
  protected:
    gestionnaire sous() const override { return gestionnaire::openbox; }
    const char* taille_ecran() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Ecrans, recentrage_sortie, ::testing::Values("800x600", "1024x768"),
                         veldarix::nom_de_cas{});

TEST_P(recentrage_sortie, la_sortie_reste_dans_la_zone) {
    demarre_avec(reglages(2, "0,1,2"));
    const xcb_window_t principale = attend_titree(titre_principale);
    ASSERT_NE(principale, 0u) << programme.readAllStandardError().toStdString();
    ASSERT_NE(attend_titree(titre_sortie), 0u) << "no output window; " << ecran();
    photographie("debut");

    // Dragged by the middle of its title bar until 200 pixels of it lie beyond the right edge.
    const QRect zone = bureau->zone_disponible();
    const QRect cadre = cadre_de(titre_principale);
    const QPoint prise(cadre.center().x(), (cadre.top() + rect_client(principale).top()) / 2);
    const int course = zone.right() + 1 - cadre.width() + 200 - cadre.left();
    // openbox takes each motion of the pointer once it has taken the press and the motions before.
    xdotool({QStringLiteral("mousemove"), QString::number(prise.x()), QString::number(prise.y()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int pas = 1; pas <= 10; ++pas) {
        laisse_faire_le_gestionnaire();
        xdotool({QStringLiteral("mousemove"), QString::number(prise.x() + course * pas / 10),
                 QString::number(prise.y())});
    }
    laisse_faire_le_gestionnaire();
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(attend([&] { return cadre_de(titre_principale).right() > zone.right() + 100; }))
        << "the main window was not dragged; " << ecran();

    // "Aide" (the pane's button at 20, 360, 77 × 22 in the pane, which fills the lowest 400 pixels of the
    // main window), then the menu's fourth row.
    const QRect avant = cadre_de(titre_sortie);
    clique(principale, {58, rect_client(principale).height() - 400 + 371});
    ASSERT_TRUE(attend([&] { return bureau->popup_ouvert(programme.processId()); })) << "no menu";
    xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
             QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(attend([&] { return cadre_de(titre_sortie) != avant; }))
        << "the output window was not re-centred; " << ecran();
    laisse_faire_le_gestionnaire();
    photographie("recentree");
    EXPECT_TRUE(attend([&] { return zone.contains(cadre_de(titre_sortie)); }, 5000))
        << "out of " << en_texte(zone) << "; " << ecran();
}

} // namespace
