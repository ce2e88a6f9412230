// A headless server for the process-level tests: takes the session, scans until SIGTERM or
// SIGINT, then stops the scanning thread and releases the session.

#include "server/dossiers_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"
#include "server/session.hpp"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <pthread.h>

using namespace veldarix;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    sigset_t signaux;
    sigemptyset(&signaux);
    sigaddset(&signaux, SIGTERM);
    sigaddset(&signaux, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signaux, nullptr); // the scanning thread inherits the mask

    if (!serveur::serveur_mutex_session_permanente(serveur::session_prend)) {
        std::fputs("session already held\n", stderr);
        return 2;
    }
    serveur::serveur_verifie_cree_dossiers();
    serveur::serveur_run_en_thread();
    std::puts("ready");
    std::fflush(stdout);

    int signal = 0;
    sigwait(&signaux, &signal);
    const bool arrete = serveur::serveur_arrete_scan(std::chrono::seconds(5));
    serveur::serveur_mutex_session_permanente(serveur::session_libere);
    return arrete ? 0 : 1;
}
