#include "app/gui/garde_presse_papier.hpp"

#include "app/gui/propriete_presse_papier.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace veldarix::app {
namespace {

// The descriptor on which the keeper tells the waiting parent whether it holds the clipboard.
constexpr int descripteur_signal = 3;

// The keeper keeps nothing of its caller: its working folder (a mount it would hold busy), its
// descriptors (a pipe its caller reads to the end) and its terminal.
void se_detache(int signal_parent) {
    if (::chdir("/") != 0) {
        ::_exit(1);
    }
    if (signal_parent != descripteur_signal) {
        ::dup2(signal_parent, descripteur_signal);
    }
    ::close_range(descripteur_signal + 1, ~0U, 0);
    const int nul = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nul >= 0) {
        ::dup2(nul, STDIN_FILENO);
        ::dup2(nul, STDOUT_FILENO);
        ::dup2(nul, STDERR_FILENO);
        ::close(nul);
    }
}

int garde(int argc, char** argv, const std::string& texte, int signal_parent) {
    se_detache(signal_parent);
    QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QClipboard* presse_papier = QGuiApplication::clipboard();
    // Listening before the text is set: another program may take the clipboard at any moment after.
    const propriete_presse_papier propriete(*presse_papier);
    presse_papier->setText(QString::fromUtf8(texte), QClipboard::Clipboard);
    // The text is placed even when another program has taken the clipboard since (another "-c" started
    // at the same instant, a clipboard manager): then there is nothing left to keep.
    const char etat = presse_papier->ownsClipboard() ? '1' : '0';
    (void)!::write(descripteur_signal, &etat, 1);
    ::close(descripteur_signal);
    if (etat != '1') {
        return 1;
    }
    return propriete.tenue() ? application.exec() : 0;
}

} // namespace

int garde_presse_papier(int argc, char** argv) {
    const std::string texte{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) {
        return 1;
    }
    // A daemon's double fork: the first child opens a session of its own and ends once it has forked the
    // keeper, which is then no session leader (it can never take a terminal) and no child of ours. This
    // process reaps the first child at once and leaves nothing behind; the keeper, adopted by the
    // system's reaper (init, or the session's manager), is reaped by it when it ends.
    const pid_t intermediaire = ::fork();
    if (intermediaire < 0) {
        return 1;
    }
    if (intermediaire == 0) {
        ::close(tube[0]);
        ::setsid();
        const pid_t gardien = ::fork();
        if (gardien != 0) {
            ::_exit(gardien < 0 ? 1 : 0);
        }
        ::_exit(garde(argc, argv, texte, tube[1]));
    }
    ::close(tube[1]);
    int statut = 0;
    while (::waitpid(intermediaire, &statut, 0) < 0 && errno == EINTR) {
    }
    // The keeper's answer; none when it could not be started or could not take the clipboard.
    char etat = '0';
    const bool lu = ::read(tube[0], &etat, 1) == 1;
    ::close(tube[0]);
    return lu && etat == '1' ? 0 : 1;
}

} // namespace veldarix::app
