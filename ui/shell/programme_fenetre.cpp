#include "ui/shell/programme_fenetre.hpp"

#include "app/composition.hpp"
#include "app/demarrage.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "ui/artwork/images.hpp"
#include "ui/composition/composition_fenetres.hpp"
#include "ui/shell/application_qt.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/evenements_fenetre.hpp"
#include "ui/shell/fenetres_lancement_shell.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/hote_polices_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QTimer>

namespace veldarix::shell {

int programme_fenetre(int& argc, char** argv) {
    application_qt qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.veldarix.Veldarix"));
    // After the splash is painted: decoding every size of the icon would delay it.
    QTimer::singleShot(0, &qt, [] { QGuiApplication::setWindowIcon(images::icone_application()); });

    evenements_fenetre evenements;
    hote_polices_fenetre hote;
    fenetres_lancement_shell fenetres;
    app::application programme(fenetres, evenements, QCoreApplication::applicationFilePath());
    fenetres.definit_application(&programme);
    application_fenetree::liaisons liaisons;
    liaisons.arrete_serveur = [&programme] { programme.termine(); };
    application_fenetree application(std::move(liaisons));

    app::installe(
        composition_fenetres({&application, &formation_des_fenetres_secondaires(), &evenements, &hote}));
    // Beside the slots of the composition: the settings passes of the windows, which only the windowed
    // program has.
    preferences::installe_liaisons(liaisons_preferences_fenetre());

    const app::issue_demarrage issue = programme.Event_Open(QCoreApplication::arguments().mid(1));
    int code = issue.code_sortie;
    if (issue.boucle_evenements) {
        if (!application.quitte_acceptee()) {
            code = QCoreApplication::exec();
        }
        programme.termine();
    }
    delete w_main::courante();
    preferences::installe_liaisons({});
    app::installe({});
    return code;
}

} // namespace veldarix::shell
