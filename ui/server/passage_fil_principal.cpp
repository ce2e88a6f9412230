#include "ui/server/passage_fil_principal.hpp"

#include <QCoreApplication>
#include <QThread>

namespace veldarix::fenetres_serveur {

bool sur_fil_principal() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

void passage_fil_principal::demande() {
    if (sur_fil_principal()) {
        en_attente_ = false;
        travail_();
        return;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || en_attente_.exchange(true)) {
        return;
    }
    QMetaObject::invokeMethod(
        application,
        [this] {
            en_attente_ = false;
            travail_();
        },
        Qt::QueuedConnection);
}

} // namespace veldarix::fenetres_serveur
