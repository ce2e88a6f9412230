#include "ui/shell/ouverture_affichage.hpp"

#include "app/evenements_sans_fenetre.hpp"

#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace veldarix::shell {
namespace {

char** arguments_processus = nullptr;
QtMessageHandler handler_precedent = nullptr;

// Qt reports its failure as a fatal message, and aborts once the handler returns: this one does not return.
void sur_message(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type != QtFatalMsg) {
        handler_precedent(type, contexte, texte);
        return;
    }
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    std::fflush(nullptr);
    ::execv("/proc/self/exe", arguments_processus);
    app::ecrit_erreur_standard(
        QStringLiteral("l'affichage a refusé la connexion des fenêtres, et Veldarix n'a pas pu être relancé "
                       "sans lui\u00A0: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno))));
    std::_Exit(1);
}

} // namespace

void arme_relance_sans_affichage(char** argv) {
    arguments_processus = argv;
    handler_precedent = qInstallMessageHandler(sur_message);
}

void desarme_relance_sans_affichage() {
    qInstallMessageHandler(handler_precedent);
}

} // namespace veldarix::shell
