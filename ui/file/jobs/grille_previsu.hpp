#pragma once
// What the preview grid shows, without widgets: its rows, its column count (the widest record seen, at
// most 64), the column to transcribe, and its two scroll bars. Horizontal scrolling shows a band of
// consecutive columns that share the whole width equally, the others having no width; vertical scrolling
// follows the newest row while records arrive. The widget draws from this state and moves its scroll
// bars to it.
#include "ui/file/jobs/lignes_previsu.hpp"

#include <QString>

#include <cstdint>
#include <vector>

namespace veldarix {

class grille_previsu {
  public:
    static constexpr int hauteur_ligne = 18;
    static constexpr int largeur_colonne_initiale = 150;

    // A new preview: no row, no column, the column to highlight (0-based), one column shown; as many
    // columns shown at once while records arrive as the data list's width holds 150-pixel columns; as
    // many rows per page as its height holds.
    void montrer(std::int64_t colonne, int largeur_table, int hauteur_table);
    // Records read: the column count grows to the widest, the newest row is followed once the rows
    // exceed a page, and more columns are shown, up to the initial number.
    void ajoute(lignes_previsu&& lignes);
    // One column more ('+') or fewer ('-') shown, within 1 and the column count; false when refused (the
    // caller beeps), as for any other sign.
    bool modifier_nombre_colonnes(QChar sens);
    // The end of the reading: the band may scroll over every column.
    void fin_lecture();
    // The data list's height changed: the rows per page and the vertical travel follow.
    void redimensionne(int hauteur_table);
    // The newest rows shown, once the rows exceed a page.
    void maj_lignes();
    void definir_premiere_colonne(int valeur);
    void definir_premiere_ligne(std::int64_t valeur);
    // The rows go (the window hides); the rest stays until the next montrer.
    void vide_lignes();
    // The rows in view are held (read again from the file if need be), before they are drawn.
    void charge_vue();

    const lignes_previsu& lignes() const { return lignes_; }
    std::int64_t nb_lignes() const { return lignes_.nb_lignes(); }
    int nb_colonnes() const { return nb_colonnes_; }
    std::int64_t colonne_selectionnee() const { return colonne_selectionnee_; }
    int nb_maxi_initial_colonnes() const { return nb_maxi_initial_colonnes_; }

    // The horizontal scroll bar: first column shown, columns shown, its maximum.
    int premiere_colonne() const { return premiere_colonne_; }
    int colonnes_affichees() const { return colonnes_affichees_; }
    int maximum_horizontal() const { return maximum_horizontal_; }
    // The vertical scroll bar: first row shown, rows per page, its maximum (never below 0).
    std::int64_t premiere_ligne() const { return premiere_ligne_; }
    std::int64_t lignes_par_page() const { return lignes_par_page_; }
    std::int64_t maximum_vertical() const { return maximum_vertical_; }

    // The width of every column, in percent of the list's width: 0 left and right of the band, an equal
    // share inside it. One entry per column (a single 100 % before the first record).
    std::vector<double> largeurs() const;
    // The same written as "0%,25%,25%,...".
    QString texte_largeurs() const;

  private:
    lignes_previsu lignes_;
    int nb_colonnes_ = 0;
    std::int64_t colonne_selectionnee_ = 0;
    int nb_maxi_initial_colonnes_ = 0;
    int premiere_colonne_ = 0;
    int colonnes_affichees_ = 1;
    int maximum_horizontal_ = 0;
    std::int64_t premiere_ligne_ = 0;
    std::int64_t lignes_par_page_ = 0;
    std::int64_t maximum_vertical_ = 0;
};

// The texts of the preview window that depend on what was read.
namespace textes_previsu {
// The estimated line count of a partial preview of R rows read at that percentage: R × 100 ÷ percentage
// floored, or "> " and R × 100 below one percent.
QString estimation_lignes(std::int64_t nb_lignes, std::int64_t pourcentage);
// "Transcrire 250 lignes".
QString legende_transcrire_partiel(std::int64_t nb_lignes);
// The columns found while reading: the count, or "> 64" once the grid holds 64.
QString colonnes_trouvees(int nb_colonnes_grille);
// The message at the end of the reading of a file wider than the grid.
QString message_colonnes_limitees(const QString& nb_colonnes);
} // namespace textes_previsu

} // namespace veldarix
