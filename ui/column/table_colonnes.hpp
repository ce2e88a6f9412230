#pragma once
// The column table of the column pane: four columns (the row number, the datum to code, the string to
// print, the error mention) over the data of the pane's job, read under its lock. The model shows the
// rows that the job's display has moved into the table and the printed texts of the rows shown as
// transcribed; a cell can be marked in the highlight colour while its menu is open. The view answers
// every press itself (the pane decides between no menu, a cell menu and a table menu): it never
// selects a row nor edits a cell on a press.

#include "ui/column/travail_colonne.hpp"

#include <QAbstractTableModel>
#include <QPoint>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <optional>

namespace veldarix {

class modele_colonnes : public QAbstractTableModel {
    Q_OBJECT
  public:
    modele_colonnes(const colonne::travail_colonne& travail, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void definir_entetes(const QStringList& entetes);
    // The table grows to that many rows; it loses them all.
    void ajoute_lignes(std::int64_t lignes);
    void vide();
    // The printed texts and mentions of those rows changed; the datum of that row changed.
    void resultats_changes(std::int64_t premiere, std::int64_t derniere);
    void donnee_changee(std::int64_t ligne);
    // The cell painted in the highlight colour (none: no cell).
    void marque(std::optional<QPoint> cellule);

  private:
    const colonne::travail_colonne& travail_;
    QStringList entetes_;
    int lignes_ = 0;
    std::optional<QPoint> marquee_; // x the column, y the row
};

class table_colonnes : public QTableView {
    Q_OBJECT
  public:
    explicit table_colonnes(QWidget* parent = nullptr);

    // A press: the pane answers whether it consumed it (x, y in the table's coordinates; the screen
    // point for its menus).
    std::function<bool(int x, int y, QPoint ecran)> MouseDown;
    // A press that was not consumed, on a cell; also the menu key on the current cell.
    std::function<void(int ligne, int colonne, QPoint ecran)> CellClick;

    // The widths "24,*,*,50": the row numbers, the two middle columns sharing what is left, the
    // mention; the row-number column as wide as given.
    void applique_largeurs(int largeur_numeros);
    int largeur_numeros() const { return largeur_numeros_; }

    // Lays out first the rows added since the event loop last turned: the scroll bar would otherwise
    // stop at the last row laid out.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // A press at a point of the viewport, and at that point of the screen.
    void presse(QPoint point, QPoint ecran);

    int largeur_numeros_ = 24;
};

} // namespace veldarix
