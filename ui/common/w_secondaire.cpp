#include "ui/common/w_secondaire.hpp"

#include "foundation/interfaces_shell.hpp"
#include "foundation/widgets/controles_ecran.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace veldarix {

namespace {

// Centres a length on another; halved in double precision and truncated toward zero, never floored.
int centre(int origine, int longueur_hote, int longueur) {
    return static_cast<int>(origine + (longueur_hote - longueur) / 2.0);
}

QRect zone_ecran_principal() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QPoint position_secondaire(std::int64_t type, const std::optional<QRect>& affichee, QSize taille,
                           const QRect& zone_ecran) {
    if (affichee && type == 1)
        return {centre(affichee->left(), affichee->width(), taille.width()),
                centre(affichee->top(), affichee->height(), taille.height())};
    if (affichee && type == 2)
        return {affichee->left() + 21, affichee->top() + 21};
    return {centre(zone_ecran.left(), zone_ecran.width(), taille.width()),
            centre(zone_ecran.top(), zone_ecran.height(), taille.height())};
}

w_secondaire::w_secondaire(QWidget* parent) : QDialog(parent) {}

void w_secondaire::positionner(std::int64_t type) {
    std::optional<QRect> affichee;
    if (interface_application* application = application_en_place();
        application && application->w_affichee()) {
        application->reactive_toutes_fenetres();
        if (const QWidget* fenetre = application->w_affichee())
            affichee = fenetre->frameGeometry();
    }
    move(position_secondaire(type, affichee, frameGeometry().size(), zone_ecran_principal()));
}

void w_secondaire::montrer_modale(std::int64_t type) {
    positionner(type);
    // positionner has brought the displayed window forward; without a window manager a window shown
    // again keeps its old place in the stack, under it, and the program would look frozen. Once the
    // loop below has shown this window, it goes above.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });
    exec();
}

void w_secondaire::montrer_amodale(std::int64_t type) {
    positionner(type);
    show();
}

void w_secondaire::cacher() {
    if (interface_formation* formation = formation_en_place()) {
        // Step back until the highlight has left this window; stop when a step back changes nothing
        // (the walkthrough is at its first step), so the window always hides.
        while (controle_encadre_) {
            const int etape_avant = formation->etape();
            formation->maj_w_main(QStringLiteral("-"));
            QCoreApplication::processEvents();
            if (formation->etape() == etape_avant)
                break;
        }
        formation->maj_autres();
    }
    hide();
}

void w_secondaire::definir_controle_encadre(QWidget* controle) {
    controle_encadre_ = controle;
    update();
}

void w_secondaire::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!controle_encadre_ || !isAncestorOf(controle_encadre_))
        return;
    QPainter peintre(this);
    bibliotheque::encadre_controle(peintre, *controle_encadre_, 0);
}

} // namespace veldarix
