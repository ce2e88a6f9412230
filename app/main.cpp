#include "app/choix_application.hpp"
#include "app/composition_sans_fenetre.hpp"
#include "app/demarrage.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "app/fenetres/fenetres_programme.hpp"
#include "app/fenetres_lancement.hpp"
#include "app/lancement.hpp"
#include "app/ligne_commande.hpp"
#include "app/presse_papier.hpp"
#include "server/scrutation.hpp"
#include "ui/shell/programme_fenetre.hpp"

#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <cstdlib>

// With a display, a launch that may open a window runs the windowed program (so does any launch while
// the received command line is to be shown); the instant command lines, and every launch without a
// display, run on a QCoreApplication.
int main(int argc, char** argv) {
    using namespace veldarix::app;
    // A reader that went away makes the write fail, not the process die.
    std::signal(SIGPIPE, SIG_IGN);
    // Read here only when there is a display: an instant command line of many items reads them once.
    const auto arguments = [argc, argv] {
        QStringList liste;
        for (int i = 1; i < argc; ++i) {
            liste << QString::fromLocal8Bit(argv[i]);
        }
        return liste;
    };
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
    if (affichage_disponible() &&
        (peut_ouvrir_fenetre(decoupe_ligne_commande(arguments())) || ligne_commande_a_montrer())) {
        // The panes and small windows built so far take the place of their stand-ins.
        installe_fenetres_programme();
        // A display that goes away ends the windowed program by exit(): the scanning thread is stopped
        // first, so that the server ends instead of aborting on a thread still running.
        std::atexit([] { veldarix::serveur::serveur_arrete_scan(std::chrono::seconds(1)); });
        return veldarix::shell::programme_fenetre(argc, argv);
    }
    QCoreApplication qt(argc, argv);

    evenements_sans_fenetre evenements;
    installe(composition_sans_fenetre(evenements));
    interface_sans_fenetre fenetres;
    application programme(fenetres, evenements, QCoreApplication::applicationFilePath());

    const issue_demarrage issue = programme.Event_Open(QCoreApplication::arguments().mid(1));
    int code = issue.code_sortie;
    if (issue.boucle_evenements) {
        code = QCoreApplication::exec();
        programme.termine();
        if (lancement_reel == enum_lancement::serveur_seul) {
            ecrit_erreur_standard(QStringLiteral("serveur arrêté."));
        }
    }
    installe({});
    return code;
}
