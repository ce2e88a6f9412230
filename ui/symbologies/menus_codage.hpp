#pragma once
// The chooser menu of the symbology pane as plain trees: four sub-menus that reach the 24 catalogue
// names by name (sorted), by family, by usage and by keyword, and the one rule that turns the leaf the
// user picked into a catalogue position. The trees are built anew for each opening and hold no state;
// menus_qt.hpp turns them into QMenus.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace veldarix::objectif {

// A heading (with items under it, opens as a sub-menu) or a leaf (none under it, the only kind the
// user can pick). The tag is empty or a catalogue name.
struct element_menu {
    QString texte;
    QString etiquette;
    std::vector<element_menu> elements;

    bool est_feuille() const { return elements.empty(); }
};

// "choisir par nom": the 24 names in ascending text order, letter case significant.
element_menu sous_menu_nom();
// "choisir par famille": a fixed tree of 6 headings and 25 leaves.
element_menu sous_menu_famille();
// "choisir par usage": a fixed tree of 7 fields of use, 24 headings and 35 leaves.
element_menu sous_menu_usage();
// "choisir par mot-clef": one item per keyword in table order, a leaf (text the keyword, tag its name)
// for a keyword of one row, a heading of its names (text and tag the name) for a keyword of several.
element_menu sous_menu_recherche();
// The untitled root holding the four sub-menus in that order.
element_menu menu_codage();

// The catalogue position a picked leaf stands for: its text when that is a catalogue name, otherwise
// its tag; none when neither names a row.
std::optional<std::int64_t> position_choisie(const QString& texte, const QString& etiquette);

} // namespace veldarix::objectif
