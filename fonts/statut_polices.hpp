#pragma once
// Where a barcode font stands.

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

} // namespace veldarix::polices_fonctions
