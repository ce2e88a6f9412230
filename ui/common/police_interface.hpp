#pragma once
// The panes' text conventions: the interface font (the application's sans family) at a size given in
// pixels, as the pane layouts give it, and the title of a tab pane (12, 4, 469 x 34, bold 24, crimson).
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace veldarix {

inline const QColor couleur_titre{0x8C, 0x07, 0x36};

// A fractional size (the about pane's drawn lines) is kept: it is set in points at the screen's resolution.
QFont police_interface(double pixels, bool gras = false, bool italique = false);

QLabel* cree_label_titre(const QString& texte, QWidget* parent);

// Widens a one-line label, link, check box or pop-up menu whose text (for a pop-up, the text of any of
// its rows) needs more room than the layout gives it (the interface font runs wider than the one the
// layouts were drawn with): a right-aligned control grows to the left, any other to the right. A
// control wide enough stays as it is.
void ajuste_a_son_texte(QWidget& controle);

} // namespace veldarix
