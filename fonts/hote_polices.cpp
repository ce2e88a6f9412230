/*
 * Keeps the single host slot and falls back on a do-nothing host, so callers of hote() need no
 * null test.
 */
#include "fonts/hote_polices.hpp"

namespace veldarix::polices_fonctions {

namespace {
interface_hote_polices hote_inactif;
interface_hote_polices* hote_en_place = nullptr;
} // namespace

interface_hote_polices& hote() {
    return hote_en_place != nullptr ? *hote_en_place : hote_inactif;
}

interface_hote_polices* hote_installe() {
    return hote_en_place;
}

void definit_hote(interface_hote_polices* h) {
    hote_en_place = h;
}

} // namespace veldarix::polices_fonctions
