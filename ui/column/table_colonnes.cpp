/*
 * Shows the column job's data in a four-column table and turns presses and the menu key into
 * callbacks. The model keeps its own row count, so rows the worker has already appended stay out
 * of the view until ajoute_lignes announces them; the text of columns 1 to 3 is fetched from the
 * job under its lock whenever Qt asks for it. In the view, presse is the common path of both kinds
 * of input: MouseDown is asked first, and CellClick follows only when the press was not consumed
 * and falls on a cell.
 */
#include "ui/column/table_colonnes.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

namespace veldarix {

modele_colonnes::modele_colonnes(const colonne::travail_colonne& travail, QObject* parent)
    : QAbstractTableModel(parent), travail_(travail) {}

int modele_colonnes::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : lignes_;
}

int modele_colonnes::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant modele_colonnes::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int ligne = index.row();
    const int colonne = index.column();
    switch (role) {
    case Qt::DisplayRole:
        break;
    case Qt::TextAlignmentRole:
        return colonne == 0 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
        // With no mark the optional is empty and differs from every QPoint, so the cell keeps its
        // default colours.
        if (marquee_ != QPoint(colonne, ligne))
            return {};
        return QApplication::palette().brush(role == Qt::BackgroundRole ? QPalette::Highlight
                                                                        : QPalette::HighlightedText);
    default:
        return {};
    }
    if (colonne == 0)
        return QString::number(ligne + 1);
    // The lambda returns a copy, so the text outlives the lock and the replacement below leaves
    // the job's datum alone.
    QString texte = travail_.lit([&](const colonne::donnees_colonne& d) {
        const auto i = static_cast<std::size_t>(ligne);
        if (colonne == 1)
            return i < d.tableau_a_coder.size() ? d.tableau_a_coder[i] : QString();
        // The worker may be ahead of the display: with 10 rows transcribed and 6 shown, rows 0 to
        // 5 have their text and rows 6 to 9 stay empty until a tic shows them.
        if (ligne >= d.nbLignesTranscritesEtAffichees)
            return QString();
        const auto& source = colonne == 2 ? d.tableau_a_imprimer : d.tableau_mentions_erreurs;
        return i < source.size() ? source[i] : QString();
    });
    // A datum keeps its line ends; its cell shows each as a mark on the one line of the row.
    return texte.replace(u'\r', QChar(0x21B5));
}

QVariant modele_colonnes::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= entetes_.size())
        return {};
    return entetes_[section];
}

void modele_colonnes::definir_entetes(const QStringList& entetes) {
    entetes_ = entetes;
    emit headerDataChanged(Qt::Horizontal, 0, 3);
}

// Takes the new total, not an increment: going from 10 to 25 inserts rows 10 to 24. An equal or
// lower total changes nothing; only vide removes rows.
void modele_colonnes::ajoute_lignes(std::int64_t lignes) {
    const int nouvelles = static_cast<int>(lignes);
    if (nouvelles <= lignes_)
        return;
    beginInsertRows({}, lignes_, nouvelles - 1);
    lignes_ = nouvelles;
    endInsertRows();
}

void modele_colonnes::vide() {
    beginResetModel();
    lignes_ = 0;
    // A mark would name a row that no longer exists, so it goes with the rows.
    marquee_.reset();
    endResetModel();
}

void modele_colonnes::resultats_changes(std::int64_t premiere, std::int64_t derniere) {
    if (lignes_ == 0 || derniere < premiere)
        return;
    emit dataChanged(index(static_cast<int>(premiere), 2),
                     index(static_cast<int>(std::min<std::int64_t>(derniere, lignes_ - 1)), 3));
}

void modele_colonnes::donnee_changee(std::int64_t ligne) {
    if (ligne >= 0 && ligne < lignes_)
        emit dataChanged(index(static_cast<int>(ligne), 1), index(static_cast<int>(ligne), 1));
}

void modele_colonnes::marque(std::optional<QPoint> cellule) {
    // The new mark is stored before the signals go out, so a repaint of the old cell no longer
    // finds it marked. Both cells are announced: one loses the colour, the other gains it.
    const std::optional<QPoint> avant = std::exchange(marquee_, cellule);
    for (const auto& c : {avant, cellule}) {
        if (c && c->y() < lignes_)
            emit dataChanged(index(c->y(), c->x()), index(c->y(), c->x()));
    }
}

table_colonnes::table_colonnes(QWidget* parent) : QTableView(parent) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row numbers take 24 pixels, narrower than the minimum Qt derives from the heading's font.
    horizontalHeader()->setMinimumSectionSize(16);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
}

void table_colonnes::applique_largeurs(int largeur_numeros) {
    // The width is kept even when there is no model yet, and each resize applies it again.
    largeur_numeros_ = largeur_numeros;
    if (model() == nullptr)
        return;
    constexpr int largeur_mention = 50;
    // A viewport 475 wide with 24 for the numbers leaves 401: column 1 gets 200 and column 2 gets
    // 201, so no pixel is lost. A viewport narrower than the two fixed columns leaves 0, not a
    // negative width.
    const int reste = std::max(0, viewport()->width() - largeur_numeros - largeur_mention);
    setColumnWidth(0, largeur_numeros);
    setColumnWidth(1, reste / 2);
    setColumnWidth(2, reste - reste / 2);
    setColumnWidth(3, largeur_mention);
}

void table_colonnes::scrollTo(const QModelIndex& index, ScrollHint hint) {
    executeDelayedItemsLayout();
    QTableView::scrollTo(index, hint);
}

void table_colonnes::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applique_largeurs(largeur_numeros_);
}

void table_colonnes::mousePressEvent(QMouseEvent* event) {
    // The base handler is not called, because it would select the row.
    event->accept();
    setFocus(Qt::MouseFocusReason);
    presse(event->position().toPoint(), event->globalPosition().toPoint());
}

void table_colonnes::presse(QPoint point, QPoint ecran) {
    // The horizontal position counts from the table's left edge, as the column widths do.
    if (MouseDown && MouseDown(point.x() + horizontalOffset(), point.y(), ecran))
        return;
    // The hit test takes the viewport point as it is, without the offset added for MouseDown.
    // CellClick receives the row first, whereas the point given to marque holds the column in x.
    const QModelIndex cellule = indexAt(point);
    if (cellule.isValid() && CellClick)
        CellClick(cellule.row(), cellule.column(), ecran);
}

void table_colonnes::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void table_colonnes::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second press is a press like the first.
    mousePressEvent(event);
}

void table_colonnes::mouseMoveEvent(QMouseEvent* event) {
    // The base handler would let a drag change the selection.
    event->accept();
}

void table_colonnes::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key acts as a press in the middle of the current cell.
    const QModelIndex cellule = currentIndex();
    // A menu event from the mouse goes on to the parent, since its press already went through
    // presse.
    if (event->reason() != QContextMenuEvent::Keyboard || !cellule.isValid()) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint centre = visualRect(cellule).center();
    presse(centre, viewport()->mapToGlobal(centre));
}

} // namespace veldarix
