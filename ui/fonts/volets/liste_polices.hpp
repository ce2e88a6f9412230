#pragma once
// The manual font pane's font tree: three columns (name, nominal body, install folder), no heading,
// rows 20 pixels high, several rows selectable. Group rows carry their group code and the status tag
// 1, font rows their status; a click anywhere on a group row opens or closes it without selecting
// it. Selected rows are blue with white text, installed fonts light green and bold.

#include <QTreeWidget>

#include <cstdint>

namespace veldarix {

class liste_polices : public QTreeWidget {
    Q_OBJECT
  public:
    explicit liste_polices(QWidget* parent);

    static constexpr int role_etiquette = Qt::UserRole; // the group code (column 0), the status (column 2)

    // A group row with its title, code and style (bold for a symbology row, italic for a sub-group),
    // under the parent or at the top level.
    QTreeWidgetItem* ajoute_dossier(QTreeWidgetItem* parent, const QString& titre, std::int64_t code,
                                    bool gras);
    // A font row with its name, nominal body and status.
    QTreeWidgetItem* ajoute_police(QTreeWidgetItem* parent, const QString& nom, std::int64_t corps,
                                   std::int64_t statut);
    // The status tag of a row (1 for a group row) and its new status, text included.
    static std::int64_t statut(const QTreeWidgetItem& ligne);
    static void definit_statut(QTreeWidgetItem& ligne, std::int64_t statut);
    static bool est_groupe(const QTreeWidgetItem& ligne);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void drawBranches(QPainter* peintre, const QRect& zone, const QModelIndex& index) const override;

  private:
    bool bascule_groupe(QMouseEvent* event);
};

} // namespace veldarix
