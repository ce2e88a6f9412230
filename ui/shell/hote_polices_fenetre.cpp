#include "ui/shell/hote_polices_fenetre.hpp"

#include "ui/shell/contenus.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

namespace veldarix::shell {

void hote_polices_fenetre::maj_depuis(mot_maj mot) {
    if (w_main* fenetre = w_main::courante()) {
        fenetre->maj_depuis(mot);
    }
}

polices_fonctions::interface_progression* hote_polices_fenetre::pb_polices_manu() {
    const w_main* fenetre = w_main::courante();
    auto* manuel = fenetre != nullptr ? fenetre->page_de<volet_polices_manu>(contenu::polices_manu) : nullptr;
    return manuel != nullptr ? manuel->pb_polices_manu() : nullptr;
}

void hote_polices_fenetre::activer_interface_manu(int n) {
    w_main* fenetre = w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    if (auto* manuel = fenetre->page_de<volet_polices_manu>(contenu::polices_manu)) {
        manuel->activer_interface(n);
    }
    // Nothing else is chosen while the fonts change: the menus and the tabs wait.
    fenetre->barre_menus_active = n == 0;
    fenetre->p_onglets->bt_onglets()->setEnabled(n == 0 && fenetre->isActiveWindow());
    menu_w_main::instance().EnableMenuItems();
}

QString hote_polices_fenetre::police_courante() const {
    const w_main* fenetre = w_main::courante();
    const auto* creer = fenetre != nullptr ? fenetre->page_de<volet_creer_un>(contenu::creer_un) : nullptr;
    return creer != nullptr ? creer->tf_police() : QString();
}

} // namespace veldarix::shell
