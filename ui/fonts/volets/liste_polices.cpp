/*
 * Shows fonts and their groups as a three-column tree: name, body size and status. The tag stored
 * in column 2 drives the rest: it holds a font's status or the group marker, and the delegate, the
 * branch painting and the mouse handling all read it to tell the two kinds of row apart. Groups
 * are opened and closed here by mouse, but their content comes from whoever listens to the expand
 * and collapse signals.
 */
#include "ui/fonts/volets/liste_polices.hpp"

#include "ui/common/police_interface.hpp"
#include "ui/fonts/regles/arbre_polices.hpp"
#include "ui/fonts/volets/controles_polices.hpp"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace veldarix {

namespace {

const QColor bleu_selection(81, 155, 248);
// Shared by the delegate and drawBranches, so that the cells and the indentation form one
// continuous band.
const QColor vert_installee(215, 255, 215);

bool installee(std::int64_t statut) {
    // Both ends count: 3 and 7 are installed, 2 and 8 are not. The group marker is tested
    // separately by the callers.
    return statut >= 3 && statut <= 7;
}

// The fills and the bold text of the rows; the selection's blue comes from the palette.
class delegue_polices : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Every row is 20 high, which agrees with the uniform row heights set on the list; only
        // the width still depends on the content.
        return {QStyledItemDelegate::sizeHint(option, index).width(), 20};
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The status is read from column 2 whichever cell is being painted, so the three cells of
        // a row get the same look. The base call comes first because it loads the item's own font
        // and background, which would otherwise overwrite these changes.
        const std::int64_t statut = index.siblingAtColumn(2).data(liste_polices::role_etiquette).toLongLong();
        if (statut == polices_manu::etiquette_groupe)
            return;
        const bool selectionnee = option->state.testFlag(QStyle::State_Selected);
        if (selectionnee || installee(statut))
            option->font.setBold(true);
        // A selected row gets no green, leaving the selection's blue alone.
        if (!selectionnee && installee(statut))
            option->backgroundBrush = vert_installee;
    }
};

} // namespace

liste_polices::liste_polices(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(3);
    setHeaderHidden(true);
    // The first two columns keep their fixed widths, 310 and 70, and the status column takes
    // whatever remains.
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    // The interface font is wider than the one the layout was drawn for: the names' column takes what
    // the body sizes do not need, and a sub-group's longest title fits at its depth.
    setColumnWidth(0, 310);
    setColumnWidth(1, 70);
    setIndentation(16);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Makes the scroll bar's value a number of rows. csp_polices_manu subtracts row counts from it
    // when it closes groups.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // Opening by mouse is left to bascule_groupe, which handles both clicks of a double click.
    setExpandsOnDoubleClick(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFont(police_interface(13, false));
    // The view doesn't take ownership of its delegate; having the list as parent gets it deleted.
    setItemDelegate(new delegue_polices(this));
    QPalette couleurs = palette();
    // Set for the inactive state too, so the selection keeps its colours when the window isn't the
    // active one.
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        couleurs.setColor(groupe, QPalette::Highlight, bleu_selection);
        couleurs.setColor(groupe, QPalette::HighlightedText, Qt::white);
    }
    setPalette(couleurs);
}

QTreeWidgetItem* liste_polices::ajoute_dossier(QTreeWidgetItem* parent, const QString& titre,
                                               std::int64_t code, bool gras) {
    auto* ligne = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    ligne->setText(0, titre);
    // Two tags with distinct uses: column 0 keeps the code from which the group's content is
    // found, and column 2 marks the row as a group.
    ligne->setData(0, role_etiquette, QVariant::fromValue<qlonglong>(code));
    ligne->setData(2, role_etiquette, QVariant::fromValue<qlonglong>(polices_manu::etiquette_groupe));
    ligne->setFont(0, police_interface(13, gras, !gras));
    // Shows the triangle even without children; a group not yet filled would otherwise look like a
    // plain row.
    ligne->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return ligne;
}

QTreeWidgetItem* liste_polices::ajoute_police(QTreeWidgetItem* parent, const QString& nom, std::int64_t corps,
                                              std::int64_t statut) {
    auto* ligne = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    ligne->setText(0, nom);
    ligne->setText(1, QString::number(corps));
    ligne->setTextAlignment(1, Qt::AlignCenter);
    definit_statut(*ligne, statut);
    return ligne;
}

std::int64_t liste_polices::statut(const QTreeWidgetItem& ligne) {
    return ligne.data(2, role_etiquette).toLongLong();
}

void liste_polices::definit_statut(QTreeWidgetItem& ligne, std::int64_t statut) {
    // Text and tag change together: the user reads the first, while painting and menus use the
    // second.
    ligne.setText(2, polices_manu::retourne_string_statut(statut));
    ligne.setData(2, role_etiquette, QVariant::fromValue<qlonglong>(statut));
}

bool liste_polices::est_groupe(const QTreeWidgetItem& ligne) {
    return statut(ligne) == polices_manu::etiquette_groupe;
}

// An installed font's green runs to the list's left edge, under the indentation too.
void liste_polices::drawBranches(QPainter* peintre, const QRect& zone, const QModelIndex& index) const {
    const std::int64_t statut = index.siblingAtColumn(2).data(role_etiquette).toLongLong();
    // Filled before the base call so that the branches are drawn over the green. Selected rows are
    // left out, as in the delegate.
    if (statut != polices_manu::etiquette_groupe && installee(statut) && !selectionModel()->isSelected(index))
        peintre->fillRect(zone, vert_installee);
    QTreeWidget::drawBranches(peintre, zone, index);
}

// A press on a group row, its disclosure triangle included, opens or closes it and selects nothing.
bool liste_polices::bascule_groupe(QMouseEvent* event) {
    // A press on empty space finds no row and goes to the normal handling, like a press on a font.
    QTreeWidgetItem* ligne = itemAt(event->position().toPoint());
    if (ligne == nullptr || !est_groupe(*ligne))
        return false;
    event->accept();
    // Other buttons are consumed without toggling, so a right click on a group leaves both its
    // state and the selection unchanged.
    if (event->button() == Qt::LeftButton)
        ligne->setExpanded(!ligne->isExpanded());
    return true;
}

void liste_polices::mousePressEvent(QMouseEvent* event) {
    // When the group has taken the event, the base class never sees it and so can't select the
    // row.
    if (!bascule_groupe(event))
        QTreeWidget::mousePressEvent(event);
}

// The second click of a double click toggles the group again, as a second click does.
void liste_polices::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!bascule_groupe(event))
        QTreeWidget::mouseDoubleClickEvent(event);
}

} // namespace veldarix
