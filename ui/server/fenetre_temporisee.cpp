#include "ui/server/fenetre_temporisee.hpp"

#include "foundation/proprietes_x11.hpp"
#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "ui/common/gestionnaire_x11.hpp"
#include "ui/server/apparence_serveur.hpp"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace veldarix::fenetres_serveur {

namespace {

// The window comes at a launch, the keyboard in another program's window (the running Veldarix, a terminal):
// it goes back there once the window has gone. Where no window manager runs, nobody gives it back: the X
// server hands it to the root window and the next keys are lost until a click. A window manager gives it to
// the window of its choice (metacity, to the top one on screen: the running Veldarix's output window rather
// than its main window the user typed in): it is asked for the one that had it.
class clavier_rendu {
  public:
    clavier_rendu() : connexion_(x11::connexion_x11()) {
        if (connexion_ == nullptr)
            return;
        const x11::reponse_x<xcb_get_input_focus_reply_t> reponse(
            xcb_get_input_focus_reply(connexion_, xcb_get_input_focus(connexion_), nullptr));
        // None, the pointer's window or the root: nobody to give it back to.
        if (reponse && reponse->focus > XCB_INPUT_FOCUS_POINTER_ROOT &&
            reponse->focus != x11::racine(connexion_))
            avant_ = reponse->focus;
    }
    ~clavier_rendu() {
        if (avant_ == 0 || !x11::sur_ecran(connexion_, avant_))
            return;
        if (x11::gestionnaire_en_marche(connexion_)) {
            x11::demande_activation(connexion_, avant_);
            return;
        }
        x11::donne_le_clavier(connexion_, avant_);
    }
    clavier_rendu(const clavier_rendu&) = delete;
    clavier_rendu& operator=(const clavier_rendu&) = delete;

  private:
    xcb_connection_t* connexion_;
    xcb_window_t avant_ = 0;
};

} // namespace

fenetre_temporisee::fenetre_temporisee(QSize taille)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Veldarix Serveur"));
    setModal(true);
    applique_fond(*this);
    setFixedSize(taille);
    pb_jauge_ = new QProgressBar(this);
    pb_jauge_->setGeometry(109, 398, 316, 20);
    prepare_jauge(*pb_jauge_);
    timer_visualisation_ = new QTimer(this);
    timer_visualisation_->setInterval(static_cast<int>(compte_.periode_ms()));
    connect(timer_visualisation_, &QTimer::timeout, this, &fenetre_temporisee::timer_visualisation_Action);
    const QRect zone = zone_de_rattachement();
    move(zone.left() + (zone.width() - taille.width()) / 2,
         zone.top() + (zone.height() - taille.height()) / 2);
}

void fenetre_temporisee::timer_visualisation_Action() {
    if (const auto valeur = compte_.avance()) {
        definit_jauge(*pb_jauge_, *valeur);
        return;
    }
    timer_visualisation_->stop();
    compte_termine();
}

bool fenetre_temporisee::stop_timer() {
    if (!timer_visualisation_->isActive()) {
        return false;
    }
    timer_visualisation_->stop();
    pb_jauge_->hide();
    disposition_arretee();
    return true;
}

void fenetre_temporisee::ferme() {
    timer_visualisation_->stop();
    fermeture_ = true;
    accept();
}

void fenetre_temporisee::compte_et_attend() {
    const clavier_rendu clavier;
    timer_visualisation_->start();
    exec();
}

// Escape does not close the window.
void fenetre_temporisee::reject() {}

void fenetre_temporisee::mousePressEvent(QMouseEvent* event) {
    QWidget* sous = childAt(event->position().toPoint());
    if (sous == nullptr ||
        std::find(labels_arret_.begin(), labels_arret_.end(), sous) != labels_arret_.end()) {
        stop_timer();
    }
    QDialog::mousePressEvent(event);
}

void fenetre_temporisee::closeEvent(QCloseEvent* event) {
    if (fermeture_) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

} // namespace veldarix::fenetres_serveur
