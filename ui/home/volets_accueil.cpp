/*
 * Hands the shell factories instead of finished objects, so registering builds no widget.
 */
#include "ui/home/volets_accueil.hpp"

#include "ui/home/cp_accueil.hpp"
#include "ui/home/cp_apropos.hpp"
#include "ui/home/cp_formation_memo.hpp"
#include "ui/home/w_formation.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/registre_pages.hpp"

namespace veldarix {

void installe_w_formation() {
    // The factory returns a unique_ptr, so ownership of the window passes to the caller.
    shell::installe_fabrique_w_formation([] { return std::make_unique<w_formation>(); });
}

void enregistre_volets_accueil() {
    installe_w_formation();
    // Here a raw pointer is returned: a pane made with a parent belongs to it through Qt's object
    // tree.
    shell::enregistre_page(shell::contenu::accueil, [](QWidget* parent) { return new cp_accueil(parent); });
    shell::enregistre_page(shell::contenu::apropos, [](QWidget* parent) { return new cp_apropos(parent); });
    shell::enregistre_page(shell::contenu::formation_memo,
                           [](QWidget* parent) { return new cp_formation_memo(parent); });
}

} // namespace veldarix
