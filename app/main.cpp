#include "app/demarrage.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "app/fenetres_lancement.hpp"
#include "server/serveur_etat.hpp"

#include <QCoreApplication>

#include <csignal>

// The operator interface's windows do not exist yet: every instance runs on a QCoreApplication,
// and a launch mode that needs a window says so and fails.
int main(int argc, char** argv) {
    // A reader that went away makes the write fail, not the process die.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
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
