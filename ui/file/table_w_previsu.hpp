#pragma once
// The grid of the table preview window: the records of the data file as rows and columns, with the
// row numbers on the left, the column numbers (1 to 64) above, and two scroll bars. The lists draw only
// the rows in view, so a preview of millions of records costs no more to show than one of ten. The
// horizontal bar chooses the first of a band of columns that share the whole width; the column to
// transcribe is drawn pale yellow; a press on a cell shows its whole text in the note window.
#include "ui/file/jobs/grille_previsu.hpp"

#include <QWidget>

class QScrollBar;

namespace veldarix {

class table_w_previsu : public QWidget {
    Q_OBJECT
  public:
    explicit table_w_previsu(QWidget* parent = nullptr);

    // A new preview, highlighting that column (0-based).
    void montrer(std::int64_t colonne);
    // Appends records as the last rows.
    void ajouter_lignes(lignes_previsu&& lignes);
    // One column more ("+") or fewer ("-") shown; a beep at either limit.
    void modifier_nombre_colonnes(QChar sens);
    // The end of the reading: both scroll bars work.
    void fin_lecture();
    // The grid's height; the newest rows stay in view.
    void regler_hauteur(int hauteur);
    void vide_lignes();

    const grille_previsu& etat() const { return grille_; }

    QWidget* lb_index() const { return lb_index_; }
    QWidget* lb_lignes() const { return lb_lignes_; }
    QWidget* lb_table() const { return lb_table_; }
    QScrollBar* sb_vertical() const { return sb_vertical_; }
    QScrollBar* sb_horizontal() const { return sb_horizontal_; }

    // The rectangle of a cell in lb_table, for a press on it; empty when the cell is not in view.
    QRect rectangle_cellule(std::int64_t ligne, int colonne) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    class liste;
    friend class liste;

    void dispose();
    // The scroll bars and lists take the state.
    void applique();
    int largeur_numeros() const;
    // The column under x in lb_table, -1 outside the band.
    int colonne_en(int x) const;
    // The left edge of the n-th column of the band, in lb_table.
    int bord_colonne(int n) const;

    grille_previsu grille_;
    QWidget* lb_index_;
    QWidget* lb_lignes_;
    QWidget* lb_table_;
    QScrollBar* sb_vertical_;
    QScrollBar* sb_horizontal_;
    bool note_ouverte_ = false;
};

} // namespace veldarix
