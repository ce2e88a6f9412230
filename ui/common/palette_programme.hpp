#pragma once
// The program's own colours: one whole palette (every role of every colour group), set on the
// application before its first window, so that nothing of the desktop's theme comes in piecemeal. A
// dark theme would otherwise give its light texts to labels drawn over the windows' light grey, and
// dark backgrounds to the input fields. The colours a window or a control sets itself (its background,
// a title's crimson) stay set over it.
#include <QPalette>

namespace veldarix {

QPalette palette_programme();

// The application's palette, and the tooltips', become the program's.
void installe_palette_programme();

} // namespace veldarix
