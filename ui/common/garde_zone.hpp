#pragma once
// Every window of the program lies in the available area, title bar included, wherever its place comes
// from (the mouse pointer, another window, a saved place, a window manager's late frame): it is brought in
// as it shows, when the window manager tells its frame (late, or one that starts while the program runs),
// when the available area changes, and onto a remaining monitor when the one it stands on goes away. In
// between, the user moves it where they like, and a window back from a minimise stands where it stood.
namespace veldarix {

void garde_les_fenetres_dans_la_zone();

} // namespace veldarix
