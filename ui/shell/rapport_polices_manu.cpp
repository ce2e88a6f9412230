#include "ui/shell/rapport_polices_manu.hpp"

#include "ui/shell/contenus.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

namespace veldarix::shell {

namespace {

volet_polices_manu* volet_manuel() {
    const w_main* fenetre = w_main::courante();
    return fenetre != nullptr ? fenetre->page_de<volet_polices_manu>(contenu::polices_manu) : nullptr;
}

} // namespace

void rapport_polices_manu::occupe(int n) {
    w_main* fenetre = w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    if (auto* manuel = volet_manuel()) {
        manuel->activer_interface(n);
    }
    // Nothing else is chosen while the fonts change: the menus and the tabs wait, and come back at the
    // end of the work whether or not the window is active then (the strip's activation rule still
    // applies at the next change of activation).
    fenetre->barre_menus_active = n == 0;
    fenetre->p_onglets->bt_onglets()->setEnabled(n == 0);
    menu_w_main::instance().EnableMenuItems();
}

polices_fonctions::interface_progression* rapport_polices_manu::barre() {
    auto* manuel = volet_manuel();
    return manuel != nullptr ? manuel->pb_polices_manu() : nullptr;
}

interface_messages* rapport_polices_manu::alertes() {
    return &messages();
}

void rapport_polices_manu::termine() {
    occupe(0);
}

} // namespace veldarix::shell
