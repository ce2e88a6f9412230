#pragma once
// The symbology catalogue from which the user chooses: 24 rows (one per symbology number, and "Ean 14",
// a number format that two symbologies can carry, which the chooser shows but never commits), each with
// its name, number, usage and content texts, example picture, caption and documentation page; and the
// keyword table of the chooser's keyword menu. Fixed data, read by the chooser pane, its menus and the
// tests. Names compare as exact texts.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace veldarix::objectif {

struct ligne_catalogue {
    QString nom;         // the catalogue name, shown in the chooser's name field
    std::int64_t numero; // the symbology number, numero_ean_14 for "Ean 14"
    QString usage;       // what the symbology is for (CR or LF line ends)
    QString contenu;     // what a symbol holds and what may be typed (CR or LF line ends)
    QString image;       // the example picture's name in the program's pictures
    QString legende;     // the caption under the example picture
    QString page;        // the documentation page under the site root
};

inline constexpr std::int64_t numero_ean_14 = -1;

// The rows in catalogue order: the order of the arrows and of every position below.
const std::vector<ligne_catalogue>& catalogue();
std::int64_t nb_lignes_catalogue();

// The position of a name or of a symbology number; none when no row has it.
std::optional<std::int64_t> position_du_nom(const QString& nom);
std::optional<std::int64_t> position_du_numero(std::int64_t numero);
bool est_nom_catalogue(const QString& texte);

// One row of the keyword table: a search word and one catalogue name it leads to. The rows of one
// word follow each other, in the order of the keyword menu.
struct ligne_recherche {
    QString mot;
    QString nom;
};
const std::vector<ligne_recherche>& table_recherche();

} // namespace veldarix::objectif
