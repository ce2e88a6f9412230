/*
 * Installs the version pane, then gives the panes' shared routines three callbacks that show, move
 * and close the mouse note, fetched anew at each call.
 */
#include "ui/version/petites_fenetres.hpp"

#include "ui/common/w_post_it.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/version/csp_version.hpp"

namespace veldarix {

void installe_petites_fenetres() {
    enregistre_volet_version();
    shell::csp_partage_un::installe_fenetre_note({
        [](const QString& texte, int largeur) { note_a_la_souris().montre(texte, largeur); },
        [] { note_a_la_souris().suit_le_curseur(); },
        [] { note_a_la_souris().fermer(); },
    });
}

} // namespace veldarix
