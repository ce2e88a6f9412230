#pragma once
// What the manual font pane's tree lists, without widgets: the 23 symbology rows of the listing by
// symbology, the rows each group expands into (sub-groups, or the fonts of one family), the 141 fonts
// of the listing by name, and the text that says where a font is installed.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace veldarix::polices_manu {

// The status tag of a group row; no font has that status.
inline constexpr std::int64_t etiquette_groupe = 1;

// A group row: its title and its group code (1 to 15 a symbology group, 17 to 37 a font family).
struct ligne_groupe {
    QString titre;
    std::int64_t code;
};

// The listing by symbology: 23 rows, "APB" first, "Upc-E" last. Several rows share a code.
const std::vector<ligne_groupe>& lignes_codages();

// A font row: the font's name and its nominal body size.
struct ligne_police {
    QString nom;
    std::int64_t corps;
};

// A symbology group's sub-group rows, in order; none for a family code or an unknown code.
std::vector<ligne_groupe> sous_groupes(std::int64_t code);
// A family's fonts, in the order of its body sizes; none for another code.
std::vector<ligne_police> polices_de_famille(std::int64_t code);

// The listing by name: the 141 fonts family by family in alphabetical order of the families, each
// family's sizes in order (C128T24A first, UpcT84L last).
std::vector<ligne_police> polices_par_noms();

// The text of a status: "non installée", "dossier utilisateur"...; empty for a value without one.
QString retourne_string_statut(std::int64_t statut);

} // namespace veldarix::polices_manu
