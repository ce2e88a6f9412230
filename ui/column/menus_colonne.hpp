#pragma once
// What the column pane's menus offer and do, without widgets: the action menu and the Edit items
// (which actions the stage allows), the dispatch of a press in the table by column and row, the cell
// menu and the table menu with the action each column-wide item starts, and the texts of the cell
// items. Menus are recognised by the text of the chosen item; "-" is a separator.

#include "ui/column/actions_colonne.hpp"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace veldarix::colonne {

inline const QString separateur = QStringLiteral("-");

struct item_menu {
    QString texte;
    bool actif = true;
    bool coche = false;
    bool operator==(const item_menu&) const = default;
};

namespace item {
inline const QString previsualiser = QStringLiteral("Prévisualiser le presse-papier");
inline const QString actions_multiples = QStringLiteral("Actions multiples");
inline const QString rapport_final = QStringLiteral("Rapport final");
inline const QString coller_colonne = QStringLiteral("Coller le presse-papier dans la colonne");
inline const QString copier_colonne = QStringLiteral("Copier la colonne dans le presse-papier");
inline const QString inspecter = QStringLiteral("Inspecter la cellule");
inline const QString copier_cellule = QStringLiteral("Copier la cellule dans le presse-papier");
inline const QString transferer =
    QStringLiteral("Transférer le contenu vers «\u00A0Créer\u00A0un\u00A0code-barres\u00A0»");
inline const QString editer = QStringLiteral("Éditer la cellule");
inline const QString coller_cellule = QStringLiteral("Coller le presse-papier dans la cellule");
} // namespace item

// The action menu: the chains only with actions_multiples; transcription items while an imported row
// is not transcribed yet, export from stage 6, the clear from stage 3.
std::vector<item_menu> menu_action(enum_stade_colonne stade, std::int64_t lignes_a_coder,
                                   std::int64_t lignes_transcrites, bool actions_multiples,
                                   bool rapport_final);

// The Edit items that the pane enables while it is idle: "Copier" exports, "Coller" imports,
// "Effacer" clears the table.
struct activation_edition {
    bool copier = false;
    bool coller = false;
    bool effacer = false;
};
activation_edition activation_edition_colonne(enum_stade_colonne stade);

// A press in the table, by the actual widths of its four columns and the row under the press (-1
// for none).
struct pression_table {
    std::array<int, 4> largeurs{};
    int x = 0;
    std::int64_t ligne = -1;
    std::int64_t nb_lignes = 0;
    std::int64_t lignes_transcrites = 0;
};
enum class reponse_pression {
    rien,              // the press is consumed: no menu, no selection
    menu_cellule,      // the cell menu of the row and column
    menu_table,        // the table menu of the column
    hors_des_colonnes, // right of the last column: the table's own handling
};
struct issue_pression {
    reponse_pression reponse = reponse_pression::rien;
    int colonne = -1; // 1 or 2 for a menu
};
issue_pression dispatche_pression(const pression_table& p);

// The table menu of column 1 or 2; the cell menu of a cell of column 1 or 2, filled or empty.
QStringList menu_table(int colonne, std::int64_t nb_lignes, std::int64_t lignes_transcrites);
QStringList menu_cellule(int colonne, bool remplie);
// The action that a column-wide item starts; empty for the other items.
QString action_de_l_item(const QString& texte_item);

// "Ligne n° 3, information à coder :" (column 1) or ", information à imprimer :" (column 2).
QString intitule_cellule(std::int64_t ligne, int colonne);
// The inspection of a cell: its heading, then the text after two line ends, or " vierge" after an
// extra space when empty.
QString texte_inspection(std::int64_t ligne, int colonne, const QString& texte);

inline const QString message_sans_texte =
    QStringLiteral("Le presse-papier ne contient pas de texte !\n\nL'opération est abandonnée.");
inline const QString message_export_veldarix = QStringLiteral(
    "Le presse-papier contient le résultat d'une transcription Veldarix, l'importer pour le transcrire une "
    "seconde fois ne semble pas judicieux\u00A0!\n\nL'opération est abandonnée.");

} // namespace veldarix::colonne
