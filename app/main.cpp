#include "app/demarrage.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "app/interface_application.hpp"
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

    app::evenements_sans_fenetre evenements;
    serveur::installe_evenements(&evenements);
    app::interface_sans_fenetre fenetres;
    app::application veldarix(fenetres, evenements, QCoreApplication::applicationFilePath());

    const app::issue_demarrage issue = veldarix.Event_Open(QCoreApplication::arguments().mid(1));
    if (!issue.boucle_evenements) {
        serveur::installe_evenements(nullptr);
        return issue.code_sortie;
    }
    const int code = QCoreApplication::exec();
    veldarix.termine();
    if (app::lancement_reel == 2) {
        app::ecrit_erreur_standard(QStringLiteral("serveur arrêté."));
    }
    serveur::installe_evenements(nullptr);
    return code;
}
