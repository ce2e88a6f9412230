// The executable links no Qt library: it answers "veldarix -s" itself, and loads the program on Qt, a
// module beside it, for every other launch, which then runs as it always has.

#include "app/programme/programme_qt.hpp"
#include "app/signaux_arret.hpp"
#include "instantane/attente_verrou.hpp"
#include "instantane/execution_sans_qt.hpp"
#include "instantane/verrou_session.hpp"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// The module's path, from the executable's folder as the kernel names it; empty when it names none (no
// /proc), rather than a path from the current folder.
std::string chemin_module() {
    char executable[PATH_MAX];
    const ssize_t taille = ::readlink("/proc/self/exe", executable, sizeof executable - 1);
    if (taille <= 0) {
        return {};
    }
    const std::string chemin(executable, static_cast<std::size_t>(taille));
    return chemin.substr(0, chemin.rfind('/') + 1) + VELDARIX_MODULE_QT;
}

// A standard input, output or error that the caller closed keeps its number: a file or a descriptor opened
// later (one of Qt's) would take it, and receive the results or the messages, or be read as the input, here
// or in a child. /dev/null, opened for reading, holds it: reading there finds the end at once, and every
// write fails, as on a closed descriptor (EBADF).
void garde_les_descripteurs_standard_fermes() {
    for (const int descripteur : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descripteur, F_GETFD) >= 0 || errno != EBADF) {
            continue;
        }
        const int nul = ::open("/dev/null", O_RDONLY);
        if (nul >= 0 && nul != descripteur) {
            ::dup2(nul, descripteur);
            ::close(nul);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    garde_les_descripteurs_standard_fermes();
    // A reader that went away makes the write fail, not the process die.
    std::signal(SIGPIPE, SIG_IGN);
    int sortie_refusee = 0;
    if (const auto code = veldarix::instantane::execute_sans_qt(argc, argv, sortie_refusee)) {
        return *code;
    }
    // A stop during the start (loading Qt takes a while) waits until the program can quit cleanly.
    veldarix::app::differe_signaux_arret();
    // A server holds its session, or a launch that may serve the mark of its start, from its first moment:
    // "-q" finds it while Qt is still loading.
    const auto verrous = veldarix::instantane::prend_verrous_au_lancement(argc, argv);
    // A stop signal that ended its wait for a lock in its way ends the launch there, cleanly, as a stop ends
    // it later: it holds nothing (see instantane/attente_verrou.hpp).
    if (veldarix::instantane::arret_signale()) {
        return 0;
    }
    // The module stays loaded to the end of the process: its exit handlers and statics run at exit.
    const std::string chemin = chemin_module();
    void* module = chemin.empty() ? nullptr : ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto programme = module == nullptr ? nullptr
                                             : reinterpret_cast<veldarix::app::programme_qt_module>(
                                                   ::dlsym(module, veldarix::app::symbole_programme_qt));
    if (programme == nullptr) {
        const char* raison = chemin.empty() ? "/proc/self/exe ne nomme pas l'exécutable" : ::dlerror();
        std::fprintf(stderr, "Veldarix\u00A0: le programme n'a pas pu être chargé\u00A0: %s\n",
                     raison != nullptr ? raison : "");
        return 1;
    }
    return programme(&argc, argv, sortie_refusee, verrous);
}
