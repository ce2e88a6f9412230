/*
 * Assembles the windowed program on the stack, runs its start-up, then the event loop if the
 * start-up asks for it, and takes everything down before returning the exit status.
 */
#include "ui/server/programme_fenetre.hpp"

#include "app/demarrage.hpp"
#include "foundation/messages_utilisateur.hpp"
#include "server/evenements_serveur.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/server/evenements_fenetres.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/server/services_serveur.hpp"
#include "ui/shell/application_qt.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QWidget>

namespace veldarix {

int execute_avec_fenetres(int& argc, char** argv) {
    shell::application_qt application(argc, argv);
    messages_utilisateur_alerte messages;
    installe_messages(&messages);
    evenements_fenetres evenements;
    serveur::installe_evenements(&evenements);
    fenetres_serveur::installe_fenetres_serveur();
    fenetres_lancement_qt fenetres;
    app::application programme(fenetres, evenements, QCoreApplication::applicationFilePath());

    shell::application_fenetree::liaisons liaisons;
    liaisons.arrete_serveur = [&programme] { programme.termine(); };
    shell::application_fenetree coquille(std::move(liaisons));

    // The program's own path is dropped from the arguments. When boucle_evenements is false, exec
    // is skipped and code_sortie is returned as it is.
    const app::issue_demarrage issue = programme.Event_Open(QCoreApplication::arguments().mid(1));
    int code = issue.code_sortie;
    if (issue.boucle_evenements) {
        code = QApplication::exec();
    }
    programme.termine();
    // Both registrations point at locals of this function, so they are cleared before those
    // objects are destroyed.
    serveur::installe_evenements(nullptr);
    installe_messages(nullptr);
    return code;
}

} // namespace veldarix
