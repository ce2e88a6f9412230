/*
 * Builds the windowed program's composition from the pieces the shell hands over and three objects
 * of its own, which are function-local statics: built on the first call and shared by later ones,
 * they outlive every caller's pointer.
 */
#include "ui/composition/composition_fenetres.hpp"

#include "foundation/interface_fil_principal.hpp"
#include "foundation/widgets/debug_widgets.hpp"
#include "foundation/widgets/page_web.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/fonts/hote_polices_qt.hpp"

namespace veldarix {

app::composition composition_fenetres(const pieces_shell& shell) {
    static messages_alerte messages;
    static fil_principal_qt fil;
    static hote_polices_qt hote;
    return {&messages,
            &fil,
            bibliotheque::ouvreur_bureau(),
            bibliotheque::afficheur_boite_message(),
            shell.evenements,
            shell.application,
            shell.formation,
            shell.hote_polices != nullptr ? shell.hote_polices : &hote};
}

} // namespace veldarix
