#pragma once

namespace veldarix::bibliotheque {

// Shows the developer trace in a modal message box (called once the widgets application exists).
void installe_afficheur_debug_widgets();

} // namespace veldarix::bibliotheque
