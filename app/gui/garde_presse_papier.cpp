#include "app/gui/garde_presse_papier.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace veldarix::app {
namespace {

// The grandchild: no terminal, no inherited output; tells its parent through the pipe.
int garde(int argc, char** argv, const std::string& texte, int signal_parent) {
    ::setsid();
    const int nul = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nul >= 0) {
        ::dup2(nul, STDIN_FILENO);
        ::dup2(nul, STDOUT_FILENO);
        ::dup2(nul, STDERR_FILENO);
    }
    QGuiApplication application(argc, argv);
    QClipboard* presse_papier = QGuiApplication::clipboard();
    presse_papier->setText(QString::fromUtf8(texte), QClipboard::Clipboard);
    const char etat = presse_papier->ownsClipboard() ? '1' : '0';
    (void)!::write(signal_parent, &etat, 1);
    ::close(signal_parent);
    if (etat != '1') {
        return 1;
    }
    QObject::connect(presse_papier, &QClipboard::changed, &application,
                     [presse_papier](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard && !presse_papier->ownsClipboard()) {
                             QGuiApplication::quit();
                         }
                     });
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return application.exec();
}

} // namespace

int garde_presse_papier(int argc, char** argv) {
    const std::string texte{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
        return 1;
    }
    const pid_t enfant = ::fork();
    if (enfant < 0) {
        return 1;
    }
    if (enfant == 0) {
        ::close(tube[0]);
        ::_exit(garde(argc, argv, texte, tube[1]));
    }
    ::close(tube[1]);
    char etat = '0';
    const bool lu = ::read(tube[0], &etat, 1) == 1;
    ::close(tube[0]);
    if (!lu || etat != '1') {
        ::waitpid(enfant, nullptr, 0);
        return 1;
    }
    return 0;
}

} // namespace veldarix::app
