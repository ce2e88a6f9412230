#include "ui/home/controles_accueil.hpp"

#include "ui/common/icone_produit.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/police_interface.hpp"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStylePainter>
#include <QWheelEvent>

namespace veldarix {

QPushButton* bouton_gras(const QString& texte, const QRect& place, QWidget* parent) {
    auto* bouton = new QPushButton(texte, parent);
    bouton->setGeometry(place);
    bouton->setFont(police_interface(13, true));
    return bouton;
}

label_lien* lien(const QString& texte, const QRect& place, Qt::Alignment alignement, QWidget* parent) {
    auto* l = new label_lien(parent);
    l->setFont(police_interface(13, true));
    QFont souligne = l->font();
    souligne.setUnderline(true);
    l->setFont(souligne);
    l->setText(texte);
    // The interface font runs wider than the design's: a text longer than its place widens it from
    // the side it is aligned to, so that it is never cut.
    QRect etendue = place;
    const int manque = QFontMetrics(souligne).horizontalAdvance(texte) + 2 - place.width();
    if (manque > 0) {
        if (alignement.testFlag(Qt::AlignRight)) {
            etendue.setLeft(place.left() - manque);
        } else if (alignement.testFlag(Qt::AlignHCenter)) {
            etendue.adjust(-manque / 2, 0, manque - manque / 2, 0);
        } else {
            etendue.setRight(place.right() + manque);
        }
    }
    l->setGeometry(etendue);
    l->setAlignment(alignement | Qt::AlignVCenter);
    return l;
}

QLabel* logo_64(QWidget* parent) {
    auto* logo = new QLabel(parent);
    logo->setGeometry(20, 20, 64, 64);
    logo->setPixmap(QPixmap::fromImage(icone_produit(64)));
    logo->setAccessibleName(QStringLiteral("Veldarix"));
    return logo;
}

QLabel* titre(const QRect& place, const QColor& couleur, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(police_interface(24, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A font of tall ascenders and descenders has a line taller than the layout's box: the box grows about
    // its middle, where the line stands, so that no stroke is cut.
    const int manque = label->fontMetrics().height() - place.height();
    if (manque > 0)
        label->setGeometry(place.adjusted(0, -manque / 2, 0, manque - manque / 2));
    QPalette teintes = label->palette();
    teintes.setColor(QPalette::WindowText, couleur);
    label->setPalette(teintes);
    return label;
}

void popup_elide::paintEvent(QPaintEvent*) {
    QStylePainter peintre(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect zone =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, zone.width() - 2);
    peintre.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void popup_elide::showPopup() {
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 4);
    QComboBox::showPopup();
}

void popup_elide::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

} // namespace veldarix
