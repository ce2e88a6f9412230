#pragma once
// The layouts were drawn for a narrow interface font; the application's own sans font may be wider.
// A caption then takes the room its row leaves it, and beyond that a smaller size, so that it is
// always read whole and never overlaps its neighbours.

class QLabel;

namespace veldarix {

// Widens the label up to largeur_max (its left edge stays; a right-aligned label grows leftwards
// instead, down to gauche_min) to hold its text at the design size of 13 pixels, then lowers its
// font size until the text fits, down to 9 pixels. Called again after the text changes.
void ajuste_legende(QLabel& label, int largeur_max, int gauche_min = 0);

} // namespace veldarix
