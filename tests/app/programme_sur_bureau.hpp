#pragma once
// The windowed program on a screen of its own, under a real window manager (openbox, or the one of another
// desktop: metacity, xfwm4, KWin) or under none, read of the X server as a person sees the screen and driven
// with the mouse and the keyboard.

#include "bureau_x11.hpp"
#include "processus_sur_affichage.hpp"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// No window manager (a kiosk, a bare X session), or the window manager of a desktop: openbox (LXDE, LXQt),
// metacity (GNOME's classic one), xfwm4 (XFCE's) or KWin (KDE's, on X11).
enum class gestionnaire { aucun, openbox, metacity, xfwm4, kwin };

void PrintTo(gestionnaire g, std::ostream* os);

// The settings of a previous run: the welcome pane no longer shown, the tabs open and the content shown
// first, and more settings.
QByteArray reglages(int contenu, const char* onglets, const QByteArray& autres = {});

// Wide enough for the self-training window, the main window and the output window side by side: the main
// window then opens at the top of the available area.
inline constexpr const char* grand_ecran = "1920x1200";

// The titles of the main window and of the output window, by which the tests find them.
inline const QString titre_principale = QStringLiteral("Veldarix");
inline const QString titre_sortie = QStringLiteral(u"  Information à imprimer - Veldarix");

// Qt places a window by its frame before the window manager has told it, guessing it from the other windows'
// (10 pixels across and 40 down where it sees none): its centre may stand that far from the one aimed at.
inline constexpr int ecart_permis_x = 12;
inline constexpr int ecart_permis_y = 42;

// Where a frame goes so as to lie in the area, moved in by the least.
inline QPoint dans_la_zone(const QRect& cadre, const QRect& zone) {
    return {std::clamp(cadre.left(), zone.left(), std::max(zone.left(), zone.right() + 1 - cadre.width())),
            std::clamp(cadre.top(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - cadre.height()))};
}

class programme_sur_bureau : public processus_sur_affichage {
  protected:
    // The window manager, and the session bus of those that keep their settings behind one.
    QProcess gestionnaire_fenetres;
    QProcess bus_de_session;
    std::unique_ptr<bureau_x11> bureau;
    QProcess programme;

    // Which window manager manages the display, and the screen's size; the test says so before this SetUp
    // runs.
    virtual gestionnaire sous() const = 0;
    virtual const char* taille_ecran() const { return grand_ecran; }

    void SetUp() override;
    void TearDown() override;

    bool avec_gestionnaire() const { return sous() != gestionnaire::aucun; }
    // Starts that window manager on the display, and waits until it has taken it and answers.
    void demarre_gestionnaire(gestionnaire g);

    // Starts the program, with the settings of a previous run when there are some.
    void demarre_avec(const QByteArray& reglages_precedents, const QStringList& arguments = {});

    // The program's windows on screen, from the bottom of the stack to its top; a test that shows other
    // processes' windows among them says so here.
    virtual std::vector<bureau_x11::fenetre> visibles() const;
    // Whether a window manager frames the windows now; the one of the start unless the test changes it.
    virtual bool encadrees() const { return avec_gestionnaire(); }
    // The program's windows once it shows that many, each framed where a window manager frames them.
    std::vector<bureau_x11::fenetre> attend_fenetres(std::size_t nombre, int attente_ms = 30000) const;

    // A click at that point of the window's client area, once no other window of the program covers it (a
    // window on its way, or going); a test failure, and no click, when one still does: the click would go
    // to that window.
    void clique(xcb_window_t fenetre, QPoint point) const;
    // The program's window on screen above that one whose frame covers that point of its client area; 0
    // when none does.
    xcb_window_t couvre(xcb_window_t fenetre, QPoint point) const;
    // A click on the caption of a tab of the main window's strip, the one of that rank among those in
    // sight, found where the screen shows it once it shows that many tabs (onglets_a_l_ecran.hpp); a test
    // failure, and no click, when it does not.
    void clique_onglet(xcb_window_t principale, std::size_t rang, std::size_t en_vue) const;
    void touche(const QString& touches) const;
    // A menu of the main window from the keyboard: Alt+F opens "Fichier" with its first item chosen (once
    // the menus answer: they wait for the end of the splash), the keys given move to the item and choose it.
    // False when the menu did not open: no other key was typed.
    bool menu_de(xcb_window_t principale, const QStringList& touches) const;
    // Makes the gesture until what it brings has come (true), ten times at most: made while the splash holds
    // the menus and the panes, a gesture does nothing. It is made again only once the program has handled the
    // one before and 3 s more have passed: made again while the window it brought was on its way, a gesture
    // took the keyboard back from that window, or opened a second menu over it.
    bool jusqu_a_ce_que(const std::function<bool()>& venu, const std::function<void()>& geste) const;
    // Those keys typed in the open menus, each Left or Right (to the next menu of the bar) once the menu it
    // opens is on screen: typed before, the next keys went to the menu that was closing, and chose an item of
    // the wrong menu (a dialog of "Fichier" rather than the output window).
    void tape_dans_les_menus(const QStringList& touches) const;

    // The program's one window on screen besides the main window (and the one set aside), framed where a
    // window manager frames it; 0 while there is none, or more.
    xcb_window_t seule_autre(xcb_window_t principale, xcb_window_t ecartee = 0) const;
    // Whether the window comes on screen above the one it belongs to, with the keyboard when it takes it,
    // else with the keyboard left in the one it belongs to.
    bool ouverte_devant(xcb_window_t fenetre, xcb_window_t proprietaire, bool prend_le_clavier) const;
    // Of those windows, the top one that is none of those known, framed where a window manager frames
    // them; 0 when there is none.
    xcb_window_t nouvelle_parmi(const std::vector<bureau_x11::fenetre>& vues,
                                const std::vector<xcb_window_t>& connues) const;
    // The client area of a window of the program on screen; empty when it is not.
    QRect rect_client(xcb_window_t fenetre) const;
    // Whether the window stands centred on the one it belongs to, as near as the available area lets it,
    // its frame inside the area; else where each stands. Waits for it, with a bound.
    ::testing::AssertionResult centree_sur(xcb_window_t fenetre, xcb_window_t proprietaire) const;

    // The program's window of that title on screen, framed where a window manager frames it.
    std::optional<bureau_x11::fenetre> titree(const QString& titre) const;
    // The frame of the program's window of that title on screen; empty when it is not.
    QRect cadre_de(const QString& titre) const;
    // Waits for the program's window of that title; 0 when it does not come.
    xcb_window_t attend_titree(const QString& titre, int attente_ms = 30000) const;
    // Waits for the program's window of that title to leave the screen.
    bool absente(const QString& titre) const;
    void donne_clavier(xcb_window_t fenetre) const;
    // Once the window manager has done what it was asked before, its keys included: the stacking is then the
    // one it keeps.
    void laisse_faire_le_gestionnaire() const;
    // What the screen shows, for the message of a failed check: the windows from the bottom of the stack
    // to its top, and where the keyboard is.
    std::string ecran() const;

    // A setting as the program wrote it with its settings (as it quits); "(no settings)" when it wrote none.
    QString reglage_ecrit(const QString& nom) const;

    // Writes a picture of the screen under captures/app/<dossier>, named after the test, numbered, and
    // after the step.
    void photographie(const char* dossier, const char* etape);

    // The server settings that show the server's errors one at a time, in its single error window.
    void erreurs_en_message_simple() const { erreurs_montrees(3); }
    // The server settings that show the server's errors in its error list, until it is closed.
    void erreurs_en_liste() const { erreurs_montrees(1); }
    // A file that is no instruction file, moved into the Instructions folder under that name: the
    // server reports it as an error.
    void depose_instruction_erronee(const QString& nom) const;
    // With the file transcription pane shown, "Transcrire un fichier" pushed from the keyboard until the
    // file dialog comes with the keyboard, besides the windows already on screen; 0 when it does not.
    xcb_window_t ouvre_dialogue_fichier(xcb_window_t principale,
                                        const std::vector<xcb_window_t>& deja_la = {}) const;
    // A path typed into the file dialog that has the keyboard, then chosen by Return. The dialog completes
    // what is typed in a list under its field, which may come a while after the last letter (once the folder
    // is read): a Return that comes while the list is open only closes it, and another one chooses the path.
    void choisit_chemin(xcb_window_t dialogue, const QString& chemin) const;
    // "Prévisualiser avec ce codage" ticked, the data file chosen in that dialog: the preview window,
    // once shown; 0 when it does not come.
    xcb_window_t ouvre_apercu(xcb_window_t principale, const QString& donnees) const;

  private:
    // The server settings with that way of showing its errors.
    void erreurs_montrees(char rapport) const;

    int photos_ = 0;
};

inline constexpr gestionnaire tous_les_gestionnaires[] = {gestionnaire::aucun, gestionnaire::openbox};
// No window manager and the window managers of the desktops people use, for what differs between them.
inline constexpr gestionnaire gestionnaires_des_bureaux[] = {gestionnaire::aucun, gestionnaire::openbox,
                                                             gestionnaire::metacity, gestionnaire::xfwm4,
                                                             gestionnaire::kwin};

// A window manager state and a screen size, for the tests run on several screens.
struct cas_ecran {
    gestionnaire g;
    const char* taille;
};

void PrintTo(const cas_ecran& c, std::ostream* os);

// A fixture whose tests run under each window manager state of tous_les_gestionnaires, its parameter.
template <class Fixture>
class sous_chaque_gestionnaire : public Fixture, public ::testing::WithParamInterface<gestionnaire> {
  protected:
    gestionnaire sous() const override { return this->GetParam(); }
};
