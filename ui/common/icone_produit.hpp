#pragma once
// The product icon (the dialogs show it at 64 pixels), sharp on the screen of the application.
#include <QImage>

namespace veldarix {

QImage icone_produit(int taille = 64);

} // namespace veldarix
