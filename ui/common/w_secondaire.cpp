#include "ui/common/w_secondaire.hpp"

#include "foundation/interfaces_shell.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "ui/common/gestionnaire_x11.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <vector>

namespace veldarix {

namespace {

// Centres a length on another; halved in double precision and truncated toward zero, never floored.
int centre(int origine, int longueur_hote, int longueur) {
    return static_cast<int>(origine + (longueur_hote - longueur) / 2.0);
}

// The secondary windows shown modally and not yet hidden, in the order they were shown.
std::vector<QPointer<QWidget>>& pile_modale() {
    static std::vector<QPointer<QWidget>> pile;
    return pile;
}

bool autre_modale_ouverte(const QWidget& fenetre) {
    const QWidget* modale = QApplication::activeModalWidget();
    return modale != nullptr && modale != &fenetre;
}

// A busy program may not have taken in yet the event that gave one of its windows the keyboard.
bool clavier_donne_au_programme() {
    xcb_connection_t* connexion = x11::connexion_x11();
    return connexion != nullptr && x11::fenetre_au_clavier(connexion) != nullptr;
}

void montre_au_dessus(QWidget& fenetre, bool sans_le_clavier = false) {
    // A window manager gives the keyboard to a window that comes unless told not to.
    fenetre.setAttribute(Qt::WA_ShowWithoutActivating, sans_le_clavier);
    fenetre.show();
    fenetre.raise();
    releve_fenetres_du_dessus();
}

} // namespace

void releve_fenetres_du_dessus() {
    // A window manager keeps a floating window in front of the window it is transient for, and the windows
    // kept above over the others. Some (xfwm4) take a window the program raises for one to activate: the
    // floating window, or the error, would take the keyboard from the window brought forward.
    xcb_connection_t* connexion = x11::connexion_x11();
    if (connexion == nullptr || !x11::gestionnaire_en_marche(connexion)) {
        const QWidgetList fenetres = QApplication::topLevelWidgets();
        for (QWidget* fenetre : fenetres)
            if (flottante(*fenetre) && !gardee_au_dessus(*fenetre) && !est_modale(*fenetre))
                fenetre->raise();
        for (QWidget* fenetre : fenetres)
            if (gardee_au_dessus(*fenetre) && !est_modale(*fenetre))
                fenetre->raise();
    }
    for (const QPointer<QWidget>& fenetre : pile_modale())
        if (fenetre && fenetre->isVisible())
            fenetre->raise();
    // A modal window opened by other means (a file dialog) is the top one.
    if (QWidget* haute = QApplication::activeModalWidget(); haute && haute->isVisible())
        haute->raise();
}

void montre_devant(QWidget& fenetre) {
    montre_au_dessus(fenetre);
    if (!autre_modale_ouverte(fenetre))
        fenetre.activateWindow();
}

void montre_de_lui_meme(QWidget& fenetre) {
    const bool clavier_ailleurs =
        clavier_dans_le_programme() || clavier_donne_au_programme() || autre_modale_ouverte(fenetre);
    montre_au_dessus(fenetre, clavier_ailleurs);
    if (!clavier_ailleurs)
        fenetre.activateWindow();
}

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

w_secondaire::w_secondaire(QWidget* parent) : fenetre_rattachee<QDialog>(parent) {}

void w_secondaire::positionner(std::int64_t type) {
    std::optional<QRect> affichee;
    if (interface_application* application = application_en_place();
        application && application->w_affichee()) {
        application->ramene_toutes_fenetres();
        if (const QWidget* fenetre = application->w_affichee())
            affichee = fenetre->frameGeometry();
    }
    move(position_secondaire(type, affichee, frameGeometry().size(),
                             zone_de_rattachement(fenetre_de_rattachement(*this))));
}

void w_secondaire::montrer_modale(std::int64_t type) {
    const QPointer<QWidget> avant = fenetre_au_clavier();
    positionner(type);
    // positionner has brought the displayed window forward; without a window manager a window shown
    // again keeps its old place in the stack, under it, and the program would look frozen. Once the
    // loop below has shown this window, it goes above.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });
    pile_modale().emplace_back(this);
    rendra_le_clavier_a(avant);
    exec();
    std::erase(pile_modale(), QPointer<QWidget>(this));
    rend_clavier(*this, avant);
}

void w_secondaire::setVisible(bool visible) {
    // A window with a parent widget is already transient for the parent's window.
    if (visible && !isVisible() && parentWidget() == nullptr) {
        if (est_modale(*this))
            au_niveau_des_fenetres_du_dessus(*this);
        flotte_devant(*this, fenetre_de_rattachement(*this));
    }
    fenetre_rattachee<QDialog>::setVisible(visible);
}

void w_secondaire::montrer_amodale(std::int64_t type) {
    positionner(type);
    // positionner has brought the displayed window forward.
    montre_devant(*this);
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
