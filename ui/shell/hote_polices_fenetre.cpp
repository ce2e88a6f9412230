/*
 * Forwards the font engine's broadcasts to the main window and reads the current font from its
 * create-one pane; without them, a broadcast is dropped and the font name is empty.
 */
#include "ui/shell/hote_polices_fenetre.hpp"

#include "ui/shell/contenus.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

namespace veldarix::shell {

void hote_polices_fenetre::maj_depuis(mot_maj mot) {
    if (w_main* fenetre = w_main::courante()) {
        fenetre->maj_depuis(mot);
    }
}

QString hote_polices_fenetre::police_courante() const {
    const w_main* fenetre = w_main::courante();
    const auto* creer = fenetre != nullptr ? fenetre->page_de<volet_creer_un>(contenu::creer_un) : nullptr;
    return creer != nullptr ? creer->tf_police() : QString();
}

} // namespace veldarix::shell
