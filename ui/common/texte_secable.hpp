#pragma once
// Qt's word wrap breaks lines between words only: a word wider than the line (a path, a long file name)
// runs past the edge and is cut there. The text to draw wrapped at a width in a font gives such a word a
// zero-width space between each of its characters, so that it goes on over the next lines; a text whose
// words all fit is returned as it is. Display text only: what the program keeps is never changed.
#include <QFont>
#include <QString>

namespace veldarix {

QString texte_secable(const QString& texte, const QFont& police, int largeur);

} // namespace veldarix
