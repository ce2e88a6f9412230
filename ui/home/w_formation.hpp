#pragma once
// The self-training window "Autoformation - Veldarix": a floating 300 x 430 window beside the main
// window that shows the current step of the pane on show (its explanation, an "En savoir plus" link
// to the online documentation, arrows to the previous and next step), a topic list that jumps to
// another function of the program, and the box "ne pas afficher au démarrage" that the welcome pane
// mirrors. The self-training mode is on while it shows (or is gone with the minimised main window).
//
// It holds no steps: each pane keeps its own (classe_page), the window asks the main window to move
// the walkthrough of the pane on show and shows what the pane left in message, url_savoir_plus and
// fleches. One instance per run, made hidden by the shell's w_formation() once installed
// (installe_w_formation); its close box only hides it, unless the program is quitting. Main thread.

#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/shell/formation.hpp"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace veldarix {

class fleche_droite;
class fleche_gauche;
class label_centre;
class label_lien;

class w_formation : public fenetre_rattachee<QWidget>, public shell::interface_w_formation {
    Q_OBJECT
  public:
    w_formation();

    // ---- The self-training mode (the shell's view of the window) ----
    QWidget& fenetre() override { return *this; }
    // Places the window beside the main window the first time, ticks "Mode d'autoformation", brings
    // the step and the topic in line with the content shown, shows the window and broadcasts
    // "formation". Shown already: the same, without moving it.
    void montrer() override;
    // The welcome pane goes to its expert stage when shown, every walkthrough back to its page step,
    // the tick goes, the window hides and "formation" is broadcast.
    void cacher() override;
    // After the main window showed a content (or refused to): 0 nothing; 1 the topic of the content
    // shown, then the step; another value the step only. Nothing while hidden.
    void maj(std::int64_t n) override;
    bool ne_pas_afficher_au_demarrage() const override;
    void definit_ne_pas_afficher_au_demarrage(bool coche) override;

    // ---- The walkthrough ----
    // Forwards a walkthrough word to the pane on show ("+", "-", "="), or to every pane (empty).
    void maj_w_main(const QString& mot);
    // Shows the step the pane left: message, link, arrows.
    void maj_autres();

    // ---- Controls ----
    QLabel* label_question() const { return label_question_; }
    QComboBox* popup_formation() const { return popup_formation_; }
    label_centre* label_message() const { return label_message_; }
    label_lien* label_lien_savoir_plus() const { return label_lien_savoir_plus_; }
    fleche_gauche* bt_moins() const { return bt_moins_; }
    fleche_droite* bt_plus() const { return bt_plus_; }
    QCheckBox* cb_ne_pas_afficher_au_demarrage() const { return cb_ne_pas_afficher_au_demarrage_; }

    // Placed beside the main window: once per run.
    bool positionnee = false;
    // The next change of the topic list is the program's own (maj_popup): it is not obeyed.
    bool popup_changed_interne = false;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void place();
    // Selects the first topic of the content shown (none for the welcome and about panes).
    void maj_popup();
    void popup_formation_Change(int index);
    void bt_plus_Action();
    void bt_moins_Action();

    QLabel* label_question_;
    QComboBox* popup_formation_;
    label_centre* label_message_;
    label_lien* label_lien_savoir_plus_;
    fleche_gauche* bt_moins_;
    fleche_droite* bt_plus_;
    QCheckBox* cb_ne_pas_afficher_au_demarrage_;
};

} // namespace veldarix
