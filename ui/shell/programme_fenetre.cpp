#include "ui/shell/programme_fenetre.hpp"

#include "app/demarrage.hpp"
#include "fonts/fenetre_polices.hpp"
#include "fonts/hote_polices.hpp"
#include "fonts/reglages_polices.hpp"
#include "foundation/messages_utilisateur.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "foundation/widgets/debug_widgets.hpp"
#include "ui/artwork/images.hpp"
#include "ui/common/interfaces_shell.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/fonts/w_polices.hpp"
#include "ui/shell/application_qt.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/evenements_fenetre.hpp"
#include "ui/shell/fenetres_lancement_shell.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/hote_polices_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QTimer>

#include <QDesktopServices>
#include <QUrl>

namespace veldarix::shell {
int programme_fenetre(int& argc, char** argv) {
    application_qt qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.veldarix.Veldarix"));
    // After the splash is painted: decoding every size of the icon would delay it.
    QTimer::singleShot(0, &qt, [] { QGuiApplication::setWindowIcon(images::icone_application()); });
    messages_alerte alertes;
    messages_utilisateur_alerte messages;
    installe_messages(&messages);
    bibliotheque::installe_afficheur_debug_widgets();
    preferences::installe_liaisons(liaisons_preferences_fenetre());
    hote_polices_fenetre hote;
    polices_fonctions::definit_hote(&hote);
    polices_fonctions::definit_alertes(&alertes);
    polices_fonctions::definit_interface_messages_polices(&alertes);
    polices_fonctions::definit_fenetre_polices(&w_polices::instance());
    polices_fonctions::definit_ouvreur_adresse(
        [](const QString& adresse) { QDesktopServices::openUrl(QUrl(adresse)); });
    installe_formation(&formation_des_fenetres_secondaires());

    evenements_fenetre evenements;
    serveur::installe_evenements(&evenements);
    fenetres_lancement_shell fenetres;
    app::application programme(fenetres, evenements, QCoreApplication::applicationFilePath());
    fenetres.definit_application(&programme);
    application_fenetree::liaisons liaisons;
    liaisons.arrete_serveur = [&programme] { programme.termine(); };
    application_fenetree application(std::move(liaisons));

    const app::issue_demarrage issue = programme.Event_Open(QCoreApplication::arguments().mid(1));
    int code = issue.code_sortie;
    if (issue.boucle_evenements) {
        code = QCoreApplication::exec();
        programme.termine();
    }
    delete w_main::courante();
    serveur::installe_evenements(nullptr);
    polices_fonctions::definit_hote(nullptr);
    polices_fonctions::definit_alertes(nullptr);
    polices_fonctions::definit_interface_messages_polices(nullptr);
    polices_fonctions::definit_fenetre_polices(nullptr);
    installe_formation(nullptr);
    preferences::installe_liaisons({});
    installe_messages(nullptr);
    return code;
}

} // namespace veldarix::shell
