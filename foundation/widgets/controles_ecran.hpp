#pragma once
// Helpers of the windows and panes: the width of a caption, the self-training frame around a
// control, double clicks, pop-up rows chosen by text and screen positions. Main thread only.

#include <QString>

class QComboBox;
class QPainter;
class QWidget;

namespace veldarix::bibliotheque {

// Width in pixels of the text drawn in that font, cut towards zero; 0 for an empty text.
int string_width(const QString& texte, const QString& police, int taille_points, bool gras, bool italique);

// Draws the 4-pixel crimson frame just outside the control, in the coordinates of the control's
// window less the vertical offset; leaves the painter's pen set to the frame's.
void encadre_controle(QPainter& peintre, const QWidget& controle, int decalage);

// Whether this click is the second of a double click: within 0.75 s of the last click recorded;
// a later click is recorded instead.
bool double_clic();
bool double_clic(double maintenant_microsecondes);

// Selects the first row whose text equals the given text, letter case aside; no match changes
// nothing.
void selectionne_item(QComboBox& menu, const QString& texte);

// Screen coordinates of the control's left and top edges.
int left_absolu(const QWidget& controle);
int top_absolu(const QWidget& controle);

// The top of a window: the top of the main screen's usable area plus 32 (or 10) pixels.
int top_w(bool fenetre_principale);

} // namespace veldarix::bibliotheque
