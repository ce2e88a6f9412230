#include "ui/server/fenetre_temporisee.hpp"

#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "ui/server/apparence_serveur.hpp"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace veldarix::fenetres_serveur {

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
