#include "app/composition_sans_fenetre.hpp"
#include "app/demarrage.hpp"
#include "app/evenements_sans_fenetre.hpp"
#include "app/fenetres_lancement.hpp"
#include "app/lancement.hpp"

#include <QCoreApplication>

#include <csignal>

// The operator interface's windows do not exist yet: every instance runs on a QCoreApplication,
// and a launch mode that needs a window says so and fails.
int main(int argc, char** argv) {
    using namespace veldarix::app;
    // A reader that went away makes the write fail, not the process die.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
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
