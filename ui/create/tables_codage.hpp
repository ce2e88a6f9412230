#pragma once
// What the create-one pane knows of each symbology's barcode fonts: the family head of the font
// names, the rows of the legend pop-up and the legend letter each row stands for, the nominal
// bodies a font exists in, and the name of the current font. All of it is read from the font
// family table of the font engine, so a name composed here is always one of the fonts it makes.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace veldarix::creer_un {

// "Ean", "Upc", "C39", "S25", "E25", "C128", "Ean128", "Itf", "Cod", "Msi"; empty outside 1 to 23.
// GS1-128 (12) takes "C128" when the GS1-128 size pop-up is on its "C128" row, else "Ean128".
QString entete_nom_polices(std::int64_t numero_codage, bool gs1_en_c128);

// The five lists the legend pop-up is filled with.
enum class liste_legende {
    quatre_lignes,     // "sans", "automatique, standard", "automatique, réduite", "automatique, renforcée"
    deux_lignes,       // "sans", "automatique"
    factice,           // "factice", "automatique": row 1 selected, the pop-up disabled
    peut_etre_ajoutee, // one row: a legend in a classic font may be added
    doit_etre_ajoutee, // one row: a legend in a classic font must be added
};

// The list of a symbology: as many rows as the family has legend letters, the fonts without a
// "N" variant behind a placeholder row 0. Code 128 optimised (8) alone says "may be added".
liste_legende liste_legende_du_codage(std::int64_t numero_codage, bool gs1_en_c128);
QStringList lignes_liste_legende(liste_legende liste);
// The row selected when the pop-up is refilled, the legend index in force being indice_legende;
// an index outside the list's rows selects its nearest row.
std::int64_t ligne_legende_retenue(liste_legende liste, std::int64_t indice_legende);
bool liste_legende_active(liste_legende liste);

// The legend letter that ends the font name for a row of the legend pop-up ("N", "L", "R", "G",
// "A", "B", "C"); empty for a placeholder row and for a row the pop-up does not have.
QString suffixe_legende(std::int64_t numero_codage, bool gs1_en_c128, std::int64_t ligne_legende);

// The nominal bodies the symbology's fonts exist in, ascending, the first the one to fall back
// to: with a legend (index above 0) or without. A family that has fonts of only one kind gives
// that kind's list either way. Empty outside 1 to 23.
std::vector<std::int64_t> corps_nominal_possibles(std::int64_t numero_codage, bool gs1_en_c128,
                                                  std::int64_t indice_legende);

// Head, "T", the nominal body in decimal digits and the row's legend letter: "EanT36L".
QString nom_police_courante(std::int64_t numero_codage, bool gs1_en_c128, std::int64_t corps_nominal,
                            std::int64_t ligne_legende);

} // namespace veldarix::creer_un
