#pragma once
// Labels whose text must keep the place the layout gives them: the interface font runs wider than the
// one the layouts were drawn with, so a text that would not fit is set smaller rather than cut or moved
// over its neighbour.
class QComboBox;
class QLabel;
class QLineEdit;
class QString;

namespace veldarix {

// Sets the label's own font (its family, weight and underline kept) at the given pixel size, or smaller
// (down to 9 pixels) until the text fits the label: each line, with marge pixels to spare, within its
// width and all of them within its height, or, for a wrapping label, the wrapped text within its width
// and height.
void tient_dans_sa_place(QLabel& label, int taille, int marge = 0);
// Gives a label that the program writes again and again (a summary of a varying number of lines) its new
// text, fitted as above from the given pixel size each time: a short text after a long one takes that
// size back.
void ecrit_a_sa_place(QLabel& label, const QString& texte, int taille, int marge = 0);

// The same for a one-line field: its text at the given pixel size, or smaller (down to 9 pixels) until
// it fits the room the field gives it.
void tient_dans_sa_place(QLineEdit& champ, int taille);
// The room a one-line field gives its text: its width less its frame and its margins.
int place_du_texte(const QLineEdit& champ);

// The same for a pop-up menu: its rows at the given pixel size, or smaller (down to 9 pixels) until the
// longest fits the room its arrow leaves it.
void tient_dans_sa_place(QComboBox& popup, int taille);

} // namespace veldarix
