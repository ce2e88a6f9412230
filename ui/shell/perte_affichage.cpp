#include "ui/shell/perte_affichage.hpp"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

namespace veldarix::shell {
namespace {

QtMessageHandler handler_precedent = nullptr;
std::function<void()> quitte_programme;
bool quit_lance = false;

// The X11 platform only: the offscreen one may answer for X11 without a connection.
bool connexion_x11_rompue() {
    if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connexion = x11 != nullptr ? x11->connection() : nullptr;
    return connexion != nullptr && xcb_connection_has_error(connexion) != 0;
}

void sur_message(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (handler_precedent != nullptr) {
        handler_precedent(type, contexte, texte);
    }
    // Messages of the quit itself come back here: they only pass.
    if (quit_lance || type == QtDebugMsg || type == QtInfoMsg || QCoreApplication::instance() == nullptr ||
        QThread::currentThread() != QCoreApplication::instance()->thread() || !connexion_x11_rompue()) {
        return;
    }
    quit_lance = true;
    quitte_programme();
}

} // namespace

void quitte_sur_perte_affichage(std::function<void()> quitte) {
    quitte_programme = std::move(quitte);
    quit_lance = false;
    handler_precedent = qInstallMessageHandler(sur_message);
}

} // namespace veldarix::shell
