/*
 * Gathers small helpers for widgets on screen: measuring text, drawing a coloured frame round a
 * control, recognising a double click, selecting a menu entry and finding positions. They are
 * independent of each other, except that the frame takes its corners from coin_du_cadre and both
 * double_clic forms share one remembered time.
 */
#include "foundation/widgets/controles_ecran.hpp"

#include "foundation/chronometre.hpp"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

namespace veldarix::bibliotheque {
namespace {

constexpr int epaisseur = 4;
const QColor couleur_cadre(0x8C, 0x07, 0x36);

// Corner size (width and height of the rounding) of the frame by kind of control; 0 is square.
int coin_du_cadre(const QWidget& controle) {
    // The casts also accept subclasses. The value is a corner's full width, which encadre_controle
    // halves into a radius: a push button gives 12, hence a radius of 6.
    if (qobject_cast<const QPushButton*>(&controle) != nullptr) {
        return 3 * epaisseur;
    }
    if (qobject_cast<const QToolButton*>(&controle) != nullptr ||
        qobject_cast<const QTextEdit*>(&controle) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(&controle) != nullptr) {
        return 0;
    }
    if (qobject_cast<const QComboBox*>(&controle) != nullptr) {
        return epaisseur;
    }
    if (qobject_cast<const QAbstractSpinBox*>(&controle) != nullptr) {
        return 2 * epaisseur;
    }
    return 0;
}

double memo_clic_time = 0;

} // namespace

int string_width(const QString& texte, const QString& police, int taille_points, bool gras, bool italique) {
    if (texte.isEmpty()) {
        return 0;
    }
    QFont fonte(police);
    fonte.setPointSize(taille_points);
    fonte.setBold(gras);
    fonte.setItalic(italique);
    // Never painted on: it serves as the paint device whose resolution turns points into pixels.
    // The cast below drops the fraction, so 41.7 gives 41.
    QImage image(2, 2, QImage::Format_ARGB32);
    return static_cast<int>(QFontMetricsF(fonte, &image).horizontalAdvance(texte));
}

void encadre_controle(QPainter& peintre, const QWidget& controle, int decalage) {
    int x = controle.x() - epaisseur;
    int y = controle.y() - decalage - epaisseur;
    const QWidget* conteneur = controle.parentWidget();
    // controle.x() is relative to its parent, so the offset of a container inside the window is
    // added. One level is counted, no more.
    if (conteneur != nullptr && conteneur != controle.window()) {
        x += conteneur->x();
        y += conteneur->y();
    }
    // With decalage 0, a control at (10, 50) sized 100 by 20 gives a frame at (6, 46) sized 108 by
    // 28, and a pen path at (8, 48) sized 104 by 24: the 4-pixel band ends where the control
    // begins.
    const QRectF cadre(x, y, controle.width() + 2 * epaisseur, controle.height() + 2 * epaisseur);
    // The pen is centred on its path: half its width inside keeps the band within the rectangle.
    const QRectF trace = cadre.adjusted(epaisseur / 2.0, epaisseur / 2.0, -epaisseur / 2.0, -epaisseur / 2.0);
    // Pen and brush stay changed on return; a caller that needs its own must save and restore
    // them.
    peintre.setPen(QPen(couleur_cadre, epaisseur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    peintre.setBrush(Qt::NoBrush);
    const int coin = coin_du_cadre(controle);
    if (coin > 0) {
        peintre.drawRoundedRect(trace, coin / 2.0, coin / 2.0);
    } else {
        peintre.drawRect(trace);
    }
}

bool double_clic() {
    return double_clic(veldarix::chronometre::microsecondes_monotones());
}

bool double_clic(double maintenant_microsecondes) {
    // The time is remembered only when the answer is false, so the 0.75 s run from the first
    // click: calls at 1.0, 1.5 and 1.8 s give false, true, false. No control is involved, so
    // clicks on two different ones count together.
    if (maintenant_microsecondes - memo_clic_time > 750000) {
        memo_clic_time = maintenant_microsecondes;
        return false;
    }
    return true;
}

// The first entry that matches, ignoring case, is selected; without a match the current selection
// stays.
void selectionne_item(QComboBox& menu, const QString& texte) {
    for (int i = 0; i < menu.count(); ++i) {
        if (menu.itemText(i).compare(texte, Qt::CaseInsensitive) == 0) {
            menu.setCurrentIndex(i);
            return;
        }
    }
}

// Every level of containers counts, so that a menu opens under its button wherever it lies.
int left_absolu(const QWidget& controle) {
    return controle.mapToGlobal(QPoint(0, 0)).x();
}

int top_absolu(const QWidget& controle) {
    return controle.mapToGlobal(QPoint(0, 0)).y();
}

// With a 24-pixel panel at the top of the primary screen, the result is 56 for the main window and
// 34 for others; without a screen, 32 and 10.
int top_w(bool fenetre_principale) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const int haut = ecran != nullptr ? ecran->availableGeometry().top() : 0;
    return haut + (fenetre_principale ? 32 : 10);
}

} // namespace veldarix::bibliotheque
