#include "ui/shell/programme_fenetre.hpp"

#include "app/arret_par_signal.hpp"
#include "app/composition.hpp"
#include "app/ligne_commande.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "ui/artwork/images.hpp"
#include "ui/common/garde_zone.hpp"
#include "ui/common/palette_programme.hpp"
#include "ui/common/suivi_clavier.hpp"
#include "ui/composition/composition_fenetres.hpp"
#include "ui/shell/application_qt.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/evenements_fenetre.hpp"
#include "ui/shell/fenetres_lancement_shell.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/hote_polices_fenetre.hpp"
#include "ui/shell/modales_minimisees.hpp"
#include "ui/shell/ouverture_affichage.hpp"
#include "ui/shell/perte_affichage.hpp"
#include "ui/shell/relais_vers_la_modale.hpp"
#include "ui/shell/w_main.hpp"

#include <QTimer>

namespace veldarix::shell {
namespace {

application_fenetree::liaisons liaisons_programme(app::application& programme) {
    application_fenetree::liaisons liaisons;
    liaisons.arrete_serveur = [&programme] { programme.termine(); };
    liaisons.rouvre = [&programme] { programme.rouvre(); };
    return liaisons;
}

} // namespace

struct programme_en_fenetres::pieces {
    evenements_fenetre evenements;
    hote_polices_fenetre hote;
    fenetres_lancement_shell fenetres;
    app::application programme{fenetres, evenements, QCoreApplication::applicationFilePath()};
    application_fenetree application{liaisons_programme(programme)};
};

programme_en_fenetres::programme_en_fenetres() : pieces_(std::make_unique<pieces>()) {
    // The program's colours before its first window, over whatever the desktop's theme has set.
    installe_palette_programme();
    pieces_->fenetres.definit_application(&pieces_->programme);
    app::installe(composition_fenetres({&pieces_->application, &formation_des_fenetres_secondaires(),
                                        &pieces_->evenements, &pieces_->hote}));
    // Beside the slots of the composition: the settings passes of the windows, which only the windowed
    // program has.
    preferences::installe_liaisons(liaisons_preferences_fenetre());
}

programme_en_fenetres::~programme_en_fenetres() {
    delete w_main::courante();
    preferences::installe_liaisons({});
    app::installe({});
}

app::issue_demarrage programme_en_fenetres::demarre(const QStringList& arguments) {
    return pieces_->programme.Event_Open(arguments);
}

bool programme_en_fenetres::quitte_acceptee() const {
    return pieces_->application.quitte_acceptee();
}

void programme_en_fenetres::termine() {
    pieces_->programme.termine();
}

int programme_fenetre(int& argc, char** argv, void (*affichage_ouvert)()) {
    const QStringList arguments = app::arguments_du_processus(argc, argv);
    app::ligne_commande_qt pour_qt(argv[0]);
    arme_relance_sans_affichage(argv);
    application_qt qt(pour_qt.argc(), pour_qt.argv());
    desarme_relance_sans_affichage();
    affichage_ouvert();
    QCoreApplication::setApplicationName(QStringLiteral("Veldarix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.veldarix.Veldarix"));
    // After the splash is painted: decoding every size of the icon would delay it.
    QTimer::singleShot(0, &qt, [] { QGuiApplication::setWindowIcon(images::icone_application()); });

    programme_en_fenetres programme;
    // A logout or a service's stop (SIGTERM), Ctrl+C, a closed terminal and the end of the X session
    // end the program as a quit that no one answers: nothing of the run is lost.
    const auto quitte_sans_operateur = [] {
        if (application_fenetree* application = application_fenetree::instance()) {
            application->quitter_force();
        }
    };
    app::quitte_sur_signal_arret(quitte_sans_operateur);
    quitte_sur_perte_affichage(quitte_sans_operateur);
    garde_les_fenetres_dans_la_zone();
    suit_les_demandes_de_clavier();
    suit_les_modales_minimisees();
    relaie_le_clavier_vers_la_modale();
    const app::issue_demarrage issue = programme.demarre(arguments);
    int code = issue.code_sortie;
    if (issue.boucle_evenements) {
        if (const int boucle = programme.quitte_acceptee() ? 0 : QCoreApplication::exec(); boucle != 0) {
            code = boucle;
        }
        programme.termine();
    }
    return code;
}

} // namespace veldarix::shell
