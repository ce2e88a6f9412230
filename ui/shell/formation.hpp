#pragma once
// The self-training window as the main window and the panes see it. The home-panes family builds the
// window (ui/home) and installs its factory here; a program or test that does not install it runs with
// the self-training mode off: a window that never shows keeps the step and the start-up box.

#include "foundation/interfaces_shell.hpp"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace veldarix::shell {

class interface_w_formation {
  public:
    virtual ~interface_w_formation() = default;
    // The window itself (visible, width, shown and hidden with the main window).
    virtual QWidget& fenetre() = 0;
    // Shows it beside the main window, ticks "Mode d'autoformation", brings its step and topic list in
    // line with the current pane and broadcasts "formation".
    virtual void montrer() = 0;
    // Hides it: the walkthroughs go back to their page step, the tick goes, "formation" is broadcast.
    virtual void cacher() = 0;
    // After the main window showed a content: 0 nothing; 1 select the topic of the content shown, then
    // refresh the step; 2 refresh the step only. Nothing while the window is hidden.
    virtual void maj(std::int64_t mode) = 0;
    // The box "ne pas afficher au démarrage": the next start opens on the last tab, not the welcome.
    // The welcome pane keeps its own box equal to it.
    virtual bool ne_pas_afficher_au_demarrage() const = 0;
    virtual void definit_ne_pas_afficher_au_demarrage(bool coche) = 0;

    // The step of the current pane, written by the pane's walkthrough (classe_page::maj_formation) and
    // shown by the window when it refreshes: the explanation, the learn-more page and the arrows (0
    // none, 1 first step, 2 a middle step, 3 last step).
    QString message;
    QString url_savoir_plus;
    std::int64_t fleches = 0;
    // Gone (minimised or hidden) because the main window was minimised.
    bool minimisee = false;
};

// The window in place, made at the first call by the installed factory (without one, a window that
// never shows).
interface_w_formation& w_formation();
bool w_formation_existe();
void installe_fabrique_w_formation(std::function<std::unique_ptr<interface_w_formation>()> fabrique);

// What the secondary windows ask of the self-training mode (ui/common), answered without making the
// window: hidden until it exists.
veldarix::interface_formation& formation_des_fenetres_secondaires();

} // namespace veldarix::shell
