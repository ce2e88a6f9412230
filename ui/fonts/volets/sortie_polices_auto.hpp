#pragma once
// What the automatic font pane asks of the output windows ("Information à imprimer"): show the
// current one in this pane's layout, hide it, and append the self-training steps of its controls to
// the pane. The output windows' family installs its own at the windowed program's start; until then
// the pane shows no output window.

#include <cstdint>
#include <functional>

namespace veldarix {

namespace shell {
class classe_page;
}

struct fenetre_sortie_polices {
    std::function<void(std::int64_t contenu)> montrer;
    std::function<void()> cacher;
    std::function<void(shell::classe_page& volet)> ajout_controles_formation;
};

void installe_fenetre_sortie_polices(fenetre_sortie_polices fenetre);
const fenetre_sortie_polices& fenetre_sortie_polices_installee();

} // namespace veldarix
