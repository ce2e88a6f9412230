#pragma once
// Where a barcode font stands, and who asked for a font operation.

#include <cstdint>

namespace veldarix::polices_fonctions {

// The status of a barcode font. 3 to 6 also name the four install targets; 8 is a choice of the
// automatic font pane (install nothing), never a status found. There is no value 1.
enum enum_polices_statut : std::int64_t {
    statut_indetermine = 0,   // active, but the file behind it was not found
    statut_non_installee = 2, // not in the active font list
    statut_ordinateur = 3,    // directly in the computer font folder
    statut_utilisateur = 4,   // directly in the user font folder
    statut_ordinateur_veldarix = 5,
    statut_utilisateur_veldarix = 6,
    statut_ailleurs = 7,
    statut_aucune_installation = 8,
};

// The origin of a font operation: it decides what the operation shows to the user.
enum enum_polices_depuis : std::int64_t {
    depuis_aucune = 0,                // no operation pending
    depuis_polices_manu = 2,          // the manual font pane: alerts, progress, final message
    depuis_creer_un_lancement = 3,    // the create-one pane while the program starts
    depuis_creer_un = 4,              // the create-one pane, or the output window's font check box
    depuis_desinstallation_seule = 5, // uninstalling one font on its own
    depuis_desinstallation_avant_installation = 6, // another font is installed right after
    depuis_w_polices = 8,                          // the font progress window, at quit
};

} // namespace veldarix::polices_fonctions
