#include "app/choix_application.hpp"
#include "app/demarrage.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "app/fenetres_lancement.hpp"
#include "server/serveur_etat.hpp"
#include "ui/server/programme_fenetre.hpp"

#include <QCoreApplication>

#include <csignal>

// With a display, a start that may open an interface runs with windows; the instant command-line
// forms, the orders to a running server and every start without a display run on a
// QCoreApplication, and a launch mode that needs a window then says so and fails.
int main(int argc, char** argv) {
    // A reader that went away makes the write fail, not the process die.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    if (veldarix::app::demande_fenetres(arguments)) {
        return veldarix::execute_avec_fenetres(argc, argv);
    }
    QCoreApplication application(argc, argv);

    veldarix::app::evenements_sans_fenetre evenements;
    veldarix::serveur::installe_evenements(&evenements);
    veldarix::app::interface_sans_fenetre fenetres;
    veldarix::app::application programme(fenetres, evenements, QCoreApplication::applicationFilePath());

    const veldarix::app::issue_demarrage issue = programme.Event_Open(QCoreApplication::arguments().mid(1));
    if (!issue.boucle_evenements) {
        veldarix::serveur::installe_evenements(nullptr);
        return issue.code_sortie;
    }
    const int code = QCoreApplication::exec();
    programme.termine();
    if (veldarix::app::lancement_reel == 2) {
        veldarix::app::ecrit_erreur_standard(QStringLiteral("serveur arrêté."));
    }
    veldarix::serveur::installe_evenements(nullptr);
    return code;
}
