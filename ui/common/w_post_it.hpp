#pragma once
// The note window: a borderless pale-yellow box that shows a help text under the mouse pointer while
// the user holds the button down on a link, follows the pointer while it drags, and closes on a key,
// a click on it, the loss of its keyboard focus, or the caller's close when the button is released.
// One note at a time; closing destroys it, and the next use makes a new one.
#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/common/label_lien.hpp"

#include <QWidget>
#include <cstdint>

namespace veldarix {

class label_haut;

// The distance from the note's left edge to the pointer: half the width less 10, toward zero.
std::int64_t delta_x_note(std::int64_t largeur);

class w_post_it : public fenetre_rattachee<QWidget> {
    Q_OBJECT
  public:
    static constexpr int largeur_design = 426;
    static constexpr int hauteur_design = 266;
    static constexpr int hauteur_minimale = 64;

    // The note in use, created hidden at its design size when there is none.
    static w_post_it& instance();
    // The note in use, or null when none exists.
    static w_post_it* existante();

    // Shows the text at that width (0: the default width, the design width) with the pointer 2 pixels
    // below its top edge and delta_x right of its left edge, and gives it the keyboard focus.
    void montre(const QString& texte, std::int64_t largeur);
    // Keeps the note where montre put it relative to the pointer; nothing while it is hidden.
    void suit_le_curseur();

    std::int64_t delta_x() const { return delta_x_; }
    label_haut* label_texte() const { return label_texte_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    w_post_it();
    void ajuste_hauteur();

    label_haut* label_texte_;
    std::int64_t delta_x_ = 0;
};

// The note as the links and their panes hold it: each call reaches the note in use, so it stays
// valid across the notes that come and go.
interface_note& note_a_la_souris();

} // namespace veldarix
