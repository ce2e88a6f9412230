#pragma once
// The product icon, painted by the program itself at any size (the dialogs show it at 64 pixels).
#include <QImage>

namespace veldarix {

QImage icone_produit(int taille = 64);

} // namespace veldarix
