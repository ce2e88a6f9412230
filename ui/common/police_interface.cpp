/*
 * Builds fonts from sizes in pixels and widens controls whose text does not fit. The title label
 * uses both, and its font must be set before ajuste_a_son_texte measures it, since the width
 * needed depends on that font.
 */
#include "ui/common/police_interface.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>

#include <cmath>

namespace veldarix {

QFont police_interface(double pixels, bool gras, bool italique) {
    QFont police = QApplication::font();
    // setPixelSize takes whole numbers only, so a fractional size goes through points: 12.5 pixels
    // at 96 dots per inch become 9.375 points. Without a screen, 96 is assumed.
    if (pixels == std::trunc(pixels)) {
        police.setPixelSize(static_cast<int>(pixels));
    } else {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        police.setPointSizeF(pixels * 72.0 / (ecran != nullptr ? qRound(ecran->logicalDotsPerInchY()) : 96));
    }
    police.setBold(gras);
    police.setItalic(italique);
    return police;
}

QLabel* cree_label_titre(const QString& texte, QWidget* parent) {
    auto* titre = new QLabel(texte, parent);
    titre->setObjectName(QStringLiteral("label_titre"));
    titre->setTextFormat(Qt::PlainText);
    titre->setGeometry(12, 4, 469, 34);
    titre->setFont(police_interface(24, true));
    QPalette p = titre->palette();
    p.setColor(QPalette::WindowText, couleur_titre);
    titre->setPalette(p);
    ajuste_a_son_texte(*titre);
    return titre;
}

void ajuste_a_son_texte(QWidget& controle) {
    // Stays 0 for a control of another kind, which is therefore left untouched.
    int besoin = 0;
    bool a_droite = false;
    if (const auto* label = qobject_cast<const QLabel*>(&controle)) {
        if (label->wordWrap())
            return;
        besoin = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 2;
        a_droite = label->alignment().testFlag(Qt::AlignRight);
    } else if (const auto* bouton = qobject_cast<const QAbstractButton*>(&controle)) {
        besoin = bouton->sizeHint().width();
    } else if (const auto* popup = qobject_cast<const QComboBox*>(&controle)) {
        // Its hint measures the widest of its rows.
        besoin = popup->sizeHint().width();
    }
    const int manque = besoin - controle.width();
    if (manque <= 0)
        return;
    QRect place = controle.geometry();
    // setLeft moves the left edge and keeps the right one: at x = 100 and width 50, a need of 70
    // moves the left edge to 80.
    if (a_droite)
        place.setLeft(place.left() - manque);
    else
        place.setWidth(besoin);
    controle.setGeometry(place);
}

} // namespace veldarix
