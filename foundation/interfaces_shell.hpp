#pragma once
// The application shell as the layers below the main window see it: what the shared windows need of
// the main window and of the self-training window, which are built above them. No widget here (a
// window is only named), so that the program without windows installs its stand-ins in the same
// slots; while a slot is empty the windows behave as with no displayed window and the self-training
// mode off.
#include <QString>

class QWidget;

namespace veldarix {

class interface_application {
  public:
    virtual ~interface_application() = default;
    // The window the user works in (the main window, or the server-only window); null before start-up.
    virtual QWidget* w_affichee() const = 0;
    // Brings the application to the front and sets the displayed window again for the launch mode.
    virtual void reactive_toutes_fenetres() = 0;
    // The same, the keyboard left where it is: for a window about to show with it. Handed to the displayed
    // window meanwhile, it would be the window a window manager gives it back to once that one closes.
    virtual void ramene_toutes_fenetres() = 0;
};

class interface_formation {
  public:
    virtual ~interface_formation() = default;
    // Whether the self-training window is shown, that is whether the self-training mode is on.
    virtual bool visible() const = 0;
    // Moves the current pane's walkthrough: "-" one step back, "+" one step forward.
    virtual void maj_w_main(const QString& mot) = 0;
    // Refreshes the step message, the learn-more link and the arrows.
    virtual void maj_autres() = 0;
    // The current step of the walkthrough, to see whether a move changed anything.
    virtual int etape() const = 0;
};

// The slots (not owned; null empties them).
interface_application* application_en_place();
interface_formation* formation_en_place();
void installe_application(interface_application* application);
void installe_formation(interface_formation* formation);

} // namespace veldarix
