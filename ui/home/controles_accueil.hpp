#pragma once
// The controls that the home, about and state-memo panes and the self-training window build alike, in
// the interface font (standing for "LucidaGrande") at the design's pixel sizes: bold push buttons,
// links, the 64-pixel product logo and the coloured titles, each placed at its design rectangle.

#include <QColor>
#include <QComboBox>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace veldarix {

class label_centre;
class label_lien;

QPushButton* bouton_gras(const QString& texte, const QRect& place, QWidget* parent);
// A link of 13 pixels, bold and underlined; a text wider than its place widens it from its aligned side.
label_lien* lien(const QString& texte, const QRect& place, Qt::Alignment alignement, QWidget* parent);
QLabel* logo_64(QWidget* parent);
// A title label, 24 pixels bold, left-aligned, in that colour, at least as tall as its line; CR line
// ends shown as line breaks.
QLabel* titre(const QRect& place, const QColor& couleur, QWidget* parent);

// A pop-up whose current row, when longer than the box, ends in "…" rather than being cut, and whose
// list opens wide enough for its longest row. Each row leads somewhere: the wheel, turned while the
// pointer crosses it, does not choose one.
class popup_elide : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace veldarix
