#include "ui/output/canvas_sortie.hpp"

#include "foundation/bibliotheque_debug.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/output/type_dessin.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QEventLoop>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace veldarix {

namespace {

using namespace w_sorties_fonctions;
namespace dessin = dessin_code_barres;

const QColor fond_sortie(0xF1, 0xF1, 0xF1);

} // namespace

QPoint coin_drag(QPoint presse, std::int64_t type_dessin, QSize image, std::int64_t largeur,
                 std::int64_t hauteur) {
    if (type_dessin != dessin_police_absente)
        return {0, 0};
    const double rx = largeur > 0 ? double(presse.x()) / double(largeur) : 0;
    const double ry = hauteur > 0 ? double(presse.y()) / double(hauteur) : 0;
    return {int(double(presse.x()) - rx * image.width()), int(double(presse.y()) - ry * image.height())};
}

canvas_sortie::canvas_sortie(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("canvas_cb"));
    setAccessibleName(QStringLiteral("Résultat à imprimer"));
    setFocusPolicy(Qt::StrongFocus);
    setEnabled(false);
}

void canvas_sortie::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The stand-in text for a missing font follows the room the window gives it.
    if (w_sortie_type_dessin_sortie == dessin_police_absente && window() == &w_sortie_courante() &&
        size() != dessin::place_du_dessin)
        w_sortie_dimensionne_dessine_sortie();
}

void canvas_sortie::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.fillRect(rect(), fond_sortie);
    if (w_sortie_cb_bleute())
        peintre.fillRect(QRect(0, 0, int(dessin::sortie_largeur), int(dessin::sortie_hauteur)),
                         palette().color(QPalette::Active, QPalette::Highlight));
    dessin::dessine_chaine(peintre, w_sortie_type_dessin_sortie);
}

bool canvas_sortie::MouseDown(QPoint point, bool contextuel) {
    presse_.reset();
    if (w_alerte::instance().isVisible())
        return true;
    if (dessin::sortie_largeur < point.x() || dessin::sortie_hauteur < point.y())
        return false;
    try {
        if (!dessin::cb_selectionne)
            w_sortie_selectionner_cb();
        if (contextuel)
            menu_contextuel(point);
        else
            presse_ = point;
        revient_devant();
    } catch (...) {
        bibliotheque::msgdebug(QStringLiteral("Exception en canvas_sortie.mousedown"), false);
        return false;
    }
    return true;
}

void canvas_sortie::revient_devant() {
    window()->show();
    window()->raise();
}

QDrag* canvas_sortie::cree_drag(QPoint point) {
    // Left to Qt, which deletes it once the drop is over: on X11 the target asks for the data after
    // the release, when the drag has already returned.
    auto* drag = new QDrag(this);
    const QImage& image = dessin::dessin_a_draguer;
    const QSize taille = image.deviceIndependentSize().toSize();
    if (!image.isNull()) {
        drag->setPixmap(QPixmap::fromImage(image));
        drag->setHotSpot(point - coin_drag(point, w_sortie_type_dessin_sortie, taille, dessin::sortie_largeur,
                                           dessin::sortie_hauteur));
    }
    drag->setMimeData(new QMimeData);
    sortie::creer_un().alimente_drag_w_sortie(*drag, dessin::type_contenu);
    return drag;
}

void canvas_sortie::mousePressEvent(QMouseEvent* event) {
    // The press is never passed on to the window, which would take it as a press on its border.
    event->accept();
    MouseDown(event->position().toPoint(), event->button() == Qt::RightButton);
}

// A click that trembles a little stays a click: the drag starts once the pointer has gone the
// platform's drag distance from the press, the picture held where the press was.
void canvas_sortie::mouseMoveEvent(QMouseEvent* event) {
    if (!presse_ || !event->buttons().testFlag(Qt::LeftButton) ||
        (event->position().toPoint() - *presse_).manhattanLength() < QApplication::startDragDistance()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPoint depart = *std::exchange(presse_, std::nullopt);
    try {
        cree_drag(depart)->exec(Qt::CopyAction);
        revient_devant();
    } catch (...) {
        bibliotheque::msgdebug(QStringLiteral("Exception en canvas_sortie.mousedrag"), false);
    }
}

void canvas_sortie::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    presse_.reset();
}

void canvas_sortie::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse's contextual click is a press; the keyboard's menu key opens the menu at the origin.
    if (event->reason() == QContextMenuEvent::Keyboard)
        MouseDown(QPoint(0, 0), true);
    event->accept();
}

void canvas_sortie::menu_contextuel(QPoint point) {
    QMenu menu(this);
    QAction* copier = menu.addAction(QStringLiteral("&Copier"));
    copier->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    const QAction* choisi = menu.exec(mapToGlobal(point));
    if (choisi && choisi->text() == QLatin1String("&Copier"))
        sortie::creer_un().alimente_clipboard_w_sortie();
}

void canvas_sortie::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // A window losing its activation, or the contextual menu opening, keeps the focus where it is.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    cl_w_sortie& locale = w_sortie_locale();
    cl_w_sortie& globale = w_sortie_globale();
    // While both windows are on screen (a switch), the focus and the selection go to the other one.
    if (window() == &globale && locale.isVisible()) {
        locale.canvas_cb()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (window() == &locale && globale.isVisible()) {
        globale.canvas_cb()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (window() == &w_sortie_courante()) {
        dessin::cb_selectionne = false;
        repaint();
    }
}

void canvas_sortie::flashe() {
    dessin::cb_selectionne = false;
    repaint();
    QEventLoop boucle;
    QTimer::singleShot(100, &boucle, &QEventLoop::quit);
    boucle.exec();
    dessin::cb_selectionne = true;
    repaint();
}

} // namespace veldarix
