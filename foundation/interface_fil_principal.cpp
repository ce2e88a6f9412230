/*
 * Queues work on the application object so that it runs from the main thread's event loop, and
 * picks at each request between an installed poster and the Qt one kept here. The slot is atomic
 * because workers may read it while it is being changed.
 */
#include "foundation/interface_fil_principal.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>

namespace veldarix {

namespace {
fil_principal_qt fil_qt;
std::atomic<interface_fil_principal*> installe{nullptr};
} // namespace

void fil_principal_qt::poster(std::function<void()> travail, int delai_ms) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    if (delai_ms <= 0) {
        // Queued even when called from the main thread, so poster returns before travail runs; a
        // negative delay counts as none.
        QMetaObject::invokeMethod(application, std::move(travail), Qt::QueuedConnection);
        return;
    }
    // A timer belongs to the thread that starts it: start it from the main thread.
    QMetaObject::invokeMethod(
        application,
        [travail = std::move(travail), delai_ms, application]() mutable {
            QTimer::singleShot(delai_ms, application, std::move(travail));
        },
        Qt::QueuedConnection);
}

void installe_fil_principal(interface_fil_principal* fil) {
    installe = fil;
}

interface_fil_principal* fil_principal_installe() {
    return installe;
}

interface_fil_principal& fil_principal() {
    // One read into a local: a slot emptied between the test and the use cannot yield a null
    // reference.
    interface_fil_principal* fil = installe;
    return fil != nullptr ? *fil : fil_qt;
}

} // namespace veldarix
