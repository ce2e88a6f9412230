#pragma once
// Every window, dialog, alert and question the program can show, one row each: the road a user takes to
// it, the window it belongs to, where it stands, whether it takes the keyboard, how it closes, where the
// keyboard goes then and what the next keys typed must bring. The walk that runs the rows under each window
// manager is tableau_des_fenetres_test.cpp.

#include <QPoint>
#include <QString>

#include <vector>

namespace veldarix::tableau {

// The windows a row names: the main window, the windows its road opens on the way, and the row's own.
enum class role {
    aucune,       // no window of the program
    principale,   // the main window
    sortie,       // the output window (found by its title)
    flottante,    // its floating twin (found by its title)
    serveur_seul, // the server-only window
    historique,   // the error history
    apercu,       // the table preview
    dialogue,     // a file dialog
    question,     // a question asked on the way
    resolutions,  // the list of printer resolutions
    ligne,        // the row's own window
};

// Where the point of a click is measured from: the window's top left, the top left of the main window's
// pane (which fills its lowest 400 pixels), or the window's lower left.
enum class depuis { haut, volet, bas };

// One gesture of a road, as a user makes it.
struct geste {
    enum sorte {
        menu,     // Alt+F in the main window, then these keys in its menus
        touches,  // keys typed where the keyboard is (xdotool's names, space between)
        texte,    // text typed where the keyboard is; {dossier} stands for the test's folder
        chemin,   // a path typed into that file dialog, which has the keyboard, and chosen by Return
        clic,     // a click at that point of that window
        appui,    // the mouse button pressed there, and held
        relache,  // the mouse button released
        popup,    // waits for a pop-up menu of the program
        depot,    // a file that is no instruction file dropped into the server folder
        lance,    // the program started again with these arguments, waited for until it ends
        lance_ne, // the program started again with these arguments, not waited for
        attend,   // waits for the program's next window, and names it
        ferme,    // the close box the window manager draws on that window (none: the window itself)
        part,     // waits for that window to leave the screen
        montre_la_ligne_de_commande, // the server settings show the command line of each launch
    };
    sorte s;
    const char* quoi = nullptr; // the keys, the text, the arguments
    role r = role::principale;
    QPoint point = {};
    depuis a = depuis::haut;
};

inline geste menu(const char* t) {
    return {geste::menu, t};
}
inline geste touches(const char* t) {
    return {geste::touches, t};
}
inline geste texte(const char* t) {
    return {geste::texte, t};
}
inline geste chemin(const char* t) {
    return {geste::chemin, t, role::dialogue};
}
inline geste clic(role r, QPoint p, depuis a = depuis::haut) {
    return {geste::clic, nullptr, r, p, a};
}
inline geste appui(role r, QPoint p, depuis a = depuis::haut) {
    return {geste::appui, nullptr, r, p, a};
}
inline geste attend(role r) {
    return {geste::attend, nullptr, r};
}
inline geste part(role r) {
    return {geste::part, nullptr, r};
}
inline geste ferme(role r = role::ligne) {
    return {geste::ferme, nullptr, r};
}
inline geste lance(const char* arguments) {
    return {geste::lance, arguments};
}
inline geste lance_sans_attendre(const char* arguments) {
    return {geste::lance_ne, arguments};
}
inline const geste relache{geste::relache};
inline const geste popup{geste::popup};
inline const geste depot{geste::depot};
inline const geste montre_la_ligne_de_commande{geste::montre_la_ligne_de_commande};

// Where the window stands against the window it is placed by.
enum class place {
    centree,      // centred on it, as near as the available area lets it
    dessus,       // over it (its frames overlap that one)
    a_cote,       // beside it (its frame touches or overlaps that one)
    centre_ecran, // centred on the available area
    dans_l_ecran, // anywhere in the available area (under the pointer)
};

// What the next keys typed, once the window has closed, must bring.
enum class preuve {
    aucune,
    vient,  // a window of the program comes (closed after by the gestures given)
    change, // the picture of that window changes
    part,   // that window leaves the screen
    copie,  // the program takes the clipboard (Ctrl+C in the output window)
};

// Which start of the program the row needs: "veldarix -w", whose launch-mode preview leads to the server
// alone, or the full interface.
enum class depart { choix_du_lancement, toutes_fonctions };

// Ctrl+? in the main window shows the self-training window (and hides it again): what the next keys typed in
// the main window are by default; its close box hides it after.
inline const std::vector<geste> formation = {touches("ctrl+question")};

struct ligne_fenetre {
    const char* nom;
    depart d = depart::toutes_fonctions;
    // The road, from the main window shown with the keyboard (or, for the server alone, from nothing on
    // screen); the row's window is the program's next window once it is walked.
    std::vector<geste> chemin = {};
    // The window it comes above, and gives the keyboard back to unless said otherwise.
    role appartient = role::principale;
    place ou = place::centree;
    role place_par = role::principale; // the window it is placed by
    bool prend_le_clavier = true;
    // Once it shows, and its keyboard is checked: what keeps it from going by itself (a countdown).
    std::vector<geste> une_fois_la = {};
    // How it closes, and where no window manager draws a close box when that differs.
    std::vector<geste> fermeture = {};
    std::vector<geste> fermeture_sans_gestionnaire = {};
    role clavier_apres = role::principale;
    // The next keys, and what they must bring (a window, a picture, a departure, a copy) of which window.
    std::vector<geste> suite = formation;
    preuve attendu = preuve::vient;
    role de = role::aucune;
    // What closes the window the next keys brought.
    std::vector<geste> apres_suite = {ferme()};
    // Whether the window manager's minimise is tried: not on a window that lives only while a button is
    // held, or a few seconds.
    bool minimisable = true;
    // Whether minimising it takes the program along (a companion, a question, a dialog), or it alone (a
    // server's window, which stands apart).
    bool emporte = true;
    // What brings it back once minimised, where its entry in the window list does not: the server-only
    // window, which minimising puts away, comes back with a new start.
    std::vector<geste> retour = {};
};

// The rows, in the order the walk takes them.
const std::vector<ligne_fenetre>& lignes_des_fenetres();

// The titles by which the walk finds the floating output window and the self-training window (those of the
// main window and of the output window are the window tests' own).
inline const QString titre_flottante = QStringLiteral(u"  Information à imprimer - Veldarix - flottant");
inline const QString titre_formation = QStringLiteral("Autoformation - Veldarix");

} // namespace veldarix::tableau
