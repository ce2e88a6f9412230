#pragma once
// Puts the output windows and the details window in the places that the main window keeps for them:
// the windows it hides and shows again with itself, and the re-centring that its help menu offers.
// Called once by the windowed program before its main window opens.

namespace veldarix {

void installe_fenetres_sortie();

} // namespace veldarix
