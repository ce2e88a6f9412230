/*
 * Couples the worker core to three controls. commencer resets and shows them before the core
 * starts, each firing goes through sur_timer to rafraichit and then to the owner's Timer, and
 * terminer ends the job in the core before hiding the gauge. The callback set in construit
 * captures this, so it must not run once the object is being destroyed.
 */
#include "ui/common/jauge_thread.hpp"

#include "foundation/site_web.hpp"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>
#include <algorithm>

namespace veldarix {

void ouvre_dossier_du_fichier(const QString& fichier) {
    // Only the folder part is opened: /a/b.txt gives /a.
    bibliotheque::ouvre_adresse(QUrl::fromLocalFile(QFileInfo(fichier).absolutePath()));
}

jauge_thread::jauge_thread(QWidget* parent)
    : QWidget(parent), jauge_noyau(fil_principal(), messages(), ouvre_dossier_du_fichier) {
    construit();
}

jauge_thread::jauge_thread(interface_fil_principal& fil, interface_messages& messages,
                           std::function<void(const QString&)> ouvrir_dossier, QWidget* parent)
    : QWidget(parent), jauge_noyau(fil, messages, std::move(ouvrir_dossier)) {
    construit();
}

jauge_thread::~jauge_thread() {
    // The worker must be gone before the controls it reports to.
    arreter();
}

void jauge_thread::construit() {
    resize(255, 20);
    label_jauge_ = new QLabel(QStringLiteral("100"), this);
    label_jauge_->setGeometry(0, 0, 30, 20);
    label_jauge_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_pourcent_ = new QLabel(QStringLiteral("%"), this);
    label_pourcent_->setGeometry(32, 0, 13, 20);
    pb_jauge_ = new QProgressBar(this);
    pb_jauge_->setGeometry(45, 0, 210, 20);
    pb_jauge_->setRange(0, 100);
    pb_jauge_->setValue(0);
    pb_jauge_->setTextVisible(false);
    // The gauge is refreshed before Timer runs, since Timer may call terminer and hide it; an
    // empty Timer is skipped.
    sur_timer = [this](std::int64_t pourcentage) {
        rafraichit(pourcentage);
        if (Timer)
            Timer();
    };
    hide();
}

void jauge_thread::rafraichit(std::int64_t pourcentage) {
    // The bar shows 0 to 100; the label says the number as it is.
    const int borne = static_cast<int>(std::clamp<std::int64_t>(pourcentage, 0, 100));
    // Both values are compared because the bar is clamped: going from 120 to 150 leaves it at 100
    // while the label must still change.
    if (label_jauge_->text() == QString::number(pourcentage) && pb_jauge_->value() == borne)
        return;
    pb_jauge_->setValue(borne);
    label_jauge_->setText(QString::number(pourcentage));
}

// Hides the core's non-virtual commencer: a call through a jauge_noyau reference starts the job
// without resetting or showing the gauge.
void jauge_thread::commencer() {
    label_jauge_->setText(QStringLiteral("0"));
    pb_jauge_->setValue(0);
    definir_jauge_visible(true);
    jauge_noyau::commencer();
}

void jauge_thread::terminer() {
    jauge_noyau::terminer();
    definir_jauge_visible(false);
}

void jauge_thread::definir_jauge_visible(bool visible) {
    label_jauge_->setVisible(visible);
    label_pourcent_->setVisible(visible);
    pb_jauge_->setVisible(visible);
    setVisible(visible);
}

} // namespace veldarix
