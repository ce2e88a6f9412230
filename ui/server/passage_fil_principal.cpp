/*
 * Runs a stored function on the Qt main thread and merges repeated requests through one atomic
 * flag, which demande raises and lance lowers.
 */
#include "ui/server/passage_fil_principal.hpp"

#include "ui/common/apres_modales.hpp"

#include <QCoreApplication>
#include <QThread>

namespace veldarix::fenetres_serveur {

bool sur_fil_principal() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

void passage_fil_principal::demande() {
    if (sur_fil_principal() && mode_ == attente::aucune) {
        en_attente_ = false;
        travail_();
        return;
    }
    QCoreApplication* application = QCoreApplication::instance();
    // The null test comes first, so a request made without an application leaves the flag down and
    // blocks no later one.
    if (application == nullptr || en_attente_.exchange(true)) {
        return;
    }
    if (sur_fil_principal()) {
        lance();
        return;
    }
    QMetaObject::invokeMethod(
        application, [this] { lance(); }, Qt::QueuedConnection);
}

void passage_fil_principal::lance() {
    const auto execute = [this] {
        // Lowered before the work runs, so a request arriving during it queues another run.
        en_attente_ = false;
        travail_();
    };
    if (mode_ == attente::hors_modales) {
        apres_modales(execute);
    } else {
        execute();
    }
}

} // namespace veldarix::fenetres_serveur
