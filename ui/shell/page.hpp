#pragma once
// classe_page, the base of every pane (the ten tab panes and the four full panes of the main window).
//
// The page protocol: each pane overrides the operations that it needs; the tab host and the main
// window call them at fixed moments (cp_onglets.cpp and w_main.cpp hold who receives what, in
// which order):
//   maj_depuis(mot)              something changed that the pane may show (the update broadcast)
//   import_export_parametres(contexte, direction)
//                                the pane's settings go into or come from the preferences file
//                                (contexte init) or a state file (etat), under its own section
//   montrer()                    just before the pane's page is shown
//   cacher(quoi)                 the pane is left ("tout", or "w_detail" when content 8 follows 2)
//   quitter()                    the program is about to quit: false refuses (a running job)
//   interface_active()           false while the pane's controls are disabled (it cannot be left)
//
// The self-training walkthrough and the context help come with the base: a pane describes itself in
// Event_init_formation_page and appends one step per control in Event_init_formation_controles
// (ajout_controle_formation); the base moves through the steps, skipping those whose control cannot
// be seen, frames the current control, and puts the explanations on the controls as tooltips while
// "Aide contextuelle" is ticked. Main thread only.

#include "foundation/mots_protocole.hpp"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace veldarix {
class w_secondaire;
}

namespace veldarix::shell {

class classe_page : public QWidget {
    Q_OBJECT
  public:
    explicit classe_page(QWidget* parent = nullptr);

    // ---- The page protocol (defaults: nothing to do, accepts the quit, interface active) ----
    virtual void maj_depuis(mot_maj mot) { Q_UNUSED(mot) }
    virtual void import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
        Q_UNUSED(contexte)
        Q_UNUSED(direction)
    }
    virtual void montrer() {}
    virtual void cacher(const QString& quoi) { Q_UNUSED(quoi) }
    virtual bool quitter() { return true; }
    virtual bool interface_active() const { return true; }

    // ---- The walkthrough ----
    // The open sequence: the page step, the pane's steps, the context help, then the pane's own Open.
    // Run once, by whoever embeds the pane, once the pane stands in its place; later calls do nothing.
    void Event_Open();
    // Appends one step: the control framed, its explanation, its learn-more page (may be empty), and
    // the secondary window that holds it (null when the control lies in the pane).
    void ajout_controle_formation(QWidget* controle, const QString& message, const QString& url,
                                  w_secondaire* fenetre);
    // Moves the walkthrough: "" back to the page step, "+" next step, "-" previous step, "=" stays;
    // then skips steps whose control cannot be seen, frames the control, and shows the step in the
    // self-training window.
    void maj_formation(const QString& mot);
    // Puts or clears the tooltips of the pane and of its step controls as "Aide contextuelle" says.
    void maj_aide_contextuelle();

    std::int64_t stade_formation() const { return stade_formation_; }
    // Moves the walkthrough to that step (kept within the steps there are) without showing it: a
    // window that explains one control's subject points the walkthrough at that control.
    void definit_stade_formation(std::int64_t stade);
    std::int64_t nombre_etapes() const { return static_cast<std::int64_t>(controles_formation_.size()); }
    const QStringList& messages_formation() const { return messages_formation_; }

  protected:
    // The explanation of the pane as a whole (and its page, which the panes leave empty).
    virtual void Event_init_formation_page(QString& message, QString& url) {
        Q_UNUSED(message)
        Q_UNUSED(url)
    }
    // One ajout_controle_formation per step, in walkthrough order.
    virtual void Event_init_formation_controles() {}
    // The pane's own opening work, last step of the open sequence.
    virtual void Open() {}

    void paintEvent(QPaintEvent* event) override;

  private:
    bool montrable(std::int64_t etape) const;

    QStringList messages_formation_;
    std::vector<QPointer<QWidget>> controles_formation_;
    std::int64_t stade_formation_ = 0;
    QStringList tableau_urls_savoir_plus_;
    std::vector<QPointer<w_secondaire>> w_secondaire_formation_;
    bool ouverte_ = false;
};

} // namespace veldarix::shell
