/*
 * Hands the shell a lambda for each output window and for the details window, plus the re-centring
 * function. A lambda calls its window's accessor only when the shell runs it, not while it is
 * registered.
 */
#include "ui/output/installation_sortie.hpp"

#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/w_details.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/fenetres_annexes.hpp"

namespace veldarix {

void installe_fenetres_sortie() {
    using shell::annexe;
    shell::installe_fabrique_annexe(annexe::sortie_locale, [] { return &w_sortie_locale(); });
    shell::installe_fabrique_annexe(annexe::sortie_globale, [] { return &w_sortie_globale(); });
    shell::installe_fabrique_annexe(annexe::details, [] { return &w_details::instance(); });
    shell::installe_recentrage_sortie(w_sorties_fonctions::w_sortie_recentre);
}

} // namespace veldarix
