#pragma once
// Whether the bytes of a font make the barcode font of that name, before they are written anywhere:
// FreeType opens them, their family is that name, and every glyph of their characters loads, one at
// least with something to draw. A row of the library cut short, garbage or empty is refused here, so
// that no font that draws nothing is installed or saved.

#include <QString>

#include <cstddef>

namespace veldarix::polices_fonctions {

bool police_valide(const void* octets, std::size_t taille, const QString& nom);

} // namespace veldarix::polices_fonctions
