#pragma once
// Labels whose text must keep the place the layout gives them: the interface font runs wider than the
// one the layouts were drawn with, so a text that would not fit is set smaller rather than cut or moved
// over its neighbour.
class QLabel;

namespace veldarix {

// Sets the label's own font (its family, weight and underline kept) at the given pixel size, or smaller
// (down to 9 pixels) until the text fits the label: each line, with marge pixels to spare, within its
// width and all of them within its height, or, for a wrapping label, the wrapped text within its width
// and height.
void tient_dans_sa_place(QLabel& label, int taille, int marge = 0);

} // namespace veldarix
