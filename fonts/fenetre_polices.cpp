/*
 * Holds one pointer to the font progress window, null until one is set; the window is not owned
 * here.
 */
#include "fonts/fenetre_polices.hpp"

namespace veldarix::polices_fonctions {

namespace {
interface_fenetre_polices* fenetre_en_place = nullptr;
}

interface_fenetre_polices* fenetre_polices() {
    return fenetre_en_place;
}

void definit_fenetre_polices(interface_fenetre_polices* fenetre) {
    fenetre_en_place = fenetre;
}

} // namespace veldarix::polices_fonctions
