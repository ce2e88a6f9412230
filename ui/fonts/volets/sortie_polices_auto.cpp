/*
 * Keeps one set of output-window callbacks in a function-local static, filled with do-nothing
 * lambdas so that each member can be called before any installation.
 */
#include "ui/fonts/volets/sortie_polices_auto.hpp"

namespace veldarix {

namespace {

fenetre_sortie_polices& installee() {
    static fenetre_sortie_polices fenetre{[](std::int64_t) {}, [] {}, [](shell::classe_page&) {}};
    return fenetre;
}

} // namespace

void installe_fenetre_sortie_polices(fenetre_sortie_polices fenetre) {
    installee() = std::move(fenetre);
}

const fenetre_sortie_polices& fenetre_sortie_polices_installee() {
    return installee();
}

} // namespace veldarix
