#pragma once
// What the font panes put into the windowed program at its start: the manual and the automatic font
// panes in place of their stand-ins (contents 7 and 8).

namespace veldarix {

void installe_volets_polices();

} // namespace veldarix
