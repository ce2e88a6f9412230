#pragma once
// Labels whose text must keep the place the layout gives them: the interface font runs wider than the
// one the layouts were drawn with, so a text that would not fit is set smaller rather than cut or moved
// over its neighbour.
class QLabel;

namespace veldarix {

// Sets the label's bold interface font at the given pixel size, or smaller (down to 10 pixels) until the
// text fits the label's width (and, for a wrapping label, its height).
void tient_dans_sa_place(QLabel& label, int taille);

} // namespace veldarix
