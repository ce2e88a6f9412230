#include "ui/shell/demarrage_fenetre.hpp"

#include "app/lancement.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/preferences_fichiers.hpp"
#include "foundation/widgets/dialogues_fichiers.hpp"
#include "server/traitement_instructions.hpp"
#include "ui/common/apres_modales.hpp"
#include "ui/common/cadre_fenetre.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/mesure_demarrage.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace veldarix::shell {
namespace {

// Ends every event loop running now, a nested one included (the start-up's wait for the version
// check). The panes have already agreed to the quit, so the loops end whatever the windows say:
// QCoreApplication::quit() would first ask every window again, and a window that only hides on close
// (the self-training window) would cancel it. A quit accepted before the main loop runs is not lost:
// the program asks `quitte_acceptee()` before entering it.
void quitte_la_boucle() {
    QCoreApplication::exit(0);
}

application_fenetree* application_courante = nullptr;

// The splash lasts 90 ticks of the system's clock, 60 a second.
constexpr std::int64_t ticks_splash = 90;

application_fenetree::liaisons completees(application_fenetree::liaisons l) {
    if (!l.importe_preferences) {
        l.importe_preferences = [] { return preferences::importe_preferences(); };
    }
    if (!l.exporte_preferences) {
        l.exporte_preferences = [] { preferences::exporte_preferences(); };
    }
    if (!l.detruit_preferences) {
        l.detruit_preferences = [] { preferences::detruit_preferences(); };
    }
    if (!l.arrete_serveur) {
        l.arrete_serveur = [] {};
    }
    if (!l.fin_boucle) {
        l.fin_boucle = [] { quitte_la_boucle(); };
    }
    if (!l.rouvre) {
        l.rouvre = [] {};
    }
    return l;
}

// The splash is painted before the preferences are read: the window is given the time to come on
// screen (a bounded wait for the window system), then drawn at once.
void attend_affichage(QWidget& fenetre) {
    QElapsedTimer attente;
    attente.start();
    while (fenetre.windowHandle() != nullptr && !fenetre.windowHandle()->isExposed() &&
           attente.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                                        20);
    }
    // The panes are built next, a while on a loaded machine, with the window on screen: it is where it goes
    // before then, so that a move the user makes meanwhile holds.
    acheve_placement(fenetre);
    fenetre.repaint();
}

} // namespace

std::int64_t attente_splash_ms(std::chrono::milliseconds ecoule) {
    const std::int64_t ticks_ecoules = ecoule.count() * 60 / 1000;
    const std::int64_t restant = ticks_splash - ticks_ecoules;
    return static_cast<std::int64_t>(restant * 100 / 6.0);
}

application_fenetree::application_fenetree(liaisons l) : liaisons_(completees(std::move(l))) {
    application_courante = this;
    // The shared windows place themselves by the window the user works in, from the moment the
    // object exists (the windowed wiring installs the same object).
    installe_application(this);
    connect(menu_w_main::instance().item(QStringLiteral("menu_quitter")), &QAction::triggered, this,
            &application_fenetree::quitter_depuis_operateur);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState etat) { Event_Activate(etat == Qt::ApplicationActive); });
}

application_fenetree::~application_fenetree() {
    if (application_courante == this) {
        application_courante = nullptr;
        if (application_en_place() == this) {
            installe_application(nullptr);
        }
    }
}

application_fenetree* application_fenetree::instance() {
    return application_courante;
}

void application_fenetree::lancement_toutes_fonctions_en_tempo_apropos() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    w_main* fenetre = w_main::courante();
    if (fenetre == nullptr) {
        // The splash first: the other panes are built while it shows.
        fenetre = new w_main(w_main::volets::apropos_seul);
    }
    // With the keyboard, as a window manager gives it; without one nobody would, and the first key typed
    // would be lost until a click.
    montre_devant(*fenetre);
    // The window the user works in from the moment it is shown: a server error that comes while the
    // splash is drawn, or while the panes are built, is placed by it.
    definit_w_affichee(fenetre);
    fenetre->minimisee = false;
    attend_affichage(*fenetre);
    mesure_demarrage::note("splash");
    mesure_demarrage::note_processeur("splash");
    fenetre->construit_volets();
    QElapsedTimer t0;
    t0.start();

    if (liaisons_.importe_preferences()) {
        fenetre->maj_depuis(mot_maj::pref);
        if (ecran_initial == 0) {
            ecran_initial = w_formation().ne_pas_afficher_au_demarrage() ? fenetre->contenu_onglet_precedent
                                                                         : contenu::accueil;
        }
    } else {
        fenetre->maj_depuis(mot_maj::init);
        ecran_initial = contenu::accueil;
    }

    if (auto* version = fenetre->page_de<volet_version>(contenu::version)) {
        version->acquiert_version_web();
        if (version->prevenir_version_web()) {
            if (ecran_initial == contenu::accueil) {
                w_alerte::instance().message(QStringLiteral(
                    "Attention, ce logiciel n'est pas exécuté dans sa version la plus récente\u00A0!\n\n"
                    "Pour plus d'information, dirigez-vous vers l'onglet «\u00A0Version\u00A0»\u00A0!"));
                fenetre->contenu_onglet_precedent = contenu::version;
            } else {
                ecran_initial = contenu::version;
            }
        }
    }
    QGuiApplication::restoreOverrideCursor();

    const std::int64_t attente = attente_splash_ms(std::chrono::milliseconds(t0.elapsed()));
    if (attente > 0) {
        delete timer_lancement_;
        timer_lancement_ = new QTimer(this);
        timer_lancement_->setSingleShot(true);
        // A coarse timer may fire up to 5 % early, and the splash must last its 1.5 seconds.
        timer_lancement_->setTimerType(Qt::PreciseTimer);
        connect(timer_lancement_, &QTimer::timeout, this,
                &application_fenetree::lancement_termine_toutes_fonctions);
        timer_lancement_->start(static_cast<int>(attente));
        app::stade_lancement = app::enum_stade_lancement::splash;
    } else {
        lancement_termine_toutes_fonctions();
    }
}

void application_fenetree::lancement_termine_toutes_fonctions() {
    if (timer_lancement_ != nullptr) {
        timer_lancement_->stop();
        timer_lancement_->deleteLater();
        timer_lancement_ = nullptr;
    }
    app::stade_lancement = app::enum_stade_lancement::toutes_fonctions;
    if (w_main* fenetre = w_main::courante()) {
        fenetre->montrer(ecran_initial, 0);
    }
    if (!fi_lecture_lancement.isEmpty()) {
        serveur::serveur_traite_fi_operateur(std::exchange(fi_lecture_lancement, QString()), 3);
    }
    if (mesure_demarrage::active()) {
        // Runs once the events of the first content are all handled: the window is idle.
        QTimer::singleShot(0, this, [this] {
            mesure_demarrage::note("inactive");
            mesure_demarrage::note_processeur("inactive");
            mesure_demarrage::note_memoire();
            quitter_par_timer();
        });
    }
}

void application_fenetree::clic_apropos() {
    // The end stops the splash timer, if it still runs: the end of the start runs once.
    if (app::stade_lancement == app::enum_stade_lancement::splash) {
        lancement_termine_toutes_fonctions();
    }
}

bool application_fenetree::accepte_quitter() {
    const w_main* fenetre = w_main::courante();
    if (fenetre == nullptr) {
        liaisons_.exporte_preferences();
        return true;
    }
    // The panes that may hold a running job, in this order; the first that refuses ends it.
    for (std::int64_t contenu : {contenu::creer_fichier, contenu::trans_fichier, contenu::trans_colonne}) {
        if (classe_page* volet = fenetre->page(contenu); volet != nullptr && !volet->quitter()) {
            return false;
        }
    }
    if (fenetre->contenu_courant == contenu::objectif_codage) {
        if (auto* choix = fenetre->page_de<volet_objectif_codage>(contenu::objectif_codage)) {
            choix->teste_valide_saisie(true);
        }
    }
    const Qt::KeyboardModifiers touches =
        quit_force_ ? Qt::KeyboardModifiers() : QGuiApplication::queryKeyboardModifiers();
    if (touches.testFlag(Qt::AltModifier) && touches.testFlag(Qt::ControlModifier)) {
        const QString choix = w_alerte::instance().proposition_multi_boutons(
            QStringLiteral("Enregistrement de l'état du logiciel"), QStringLiteral("Détruire"),
            QStringLiteral("Maintenir"), QStringLiteral("Enregistrer"));
        if (choix == u"Détruire") {
            liaisons_.detruit_preferences();
        } else if (choix == u"Enregistrer" || quit_force_) {
            // A question that a quit no one answers closed keeps the settings.
            liaisons_.exporte_preferences();
        }
    } else {
        liaisons_.exporte_preferences();
    }
    return true;
}

bool application_fenetree::Event_CancelClose() {
    // During the splash, and in every other stage, no pane is asked and the preferences stay.
    if (app::stade_lancement == app::enum_stade_lancement::toutes_fonctions && !accepte_quitter()) {
        return true;
    }
    liaisons_.arrete_serveur();
    return false;
}

bool application_fenetree::quitte() {
    if (quit_en_cours_) {
        return false;
    }
    quit_en_cours_ = true;
    if (Event_CancelClose()) {
        quit_en_cours_ = false;
        return false;
    }
    quitte_acceptee_ = true;
    if (w_main* fenetre = w_main::courante()) {
        fenetre->autorise_fermeture();
        fenetre->close();
    }
    QApplication::closeAllWindows();
    liaisons_.fin_boucle();
    return true;
}

void application_fenetree::quitter_depuis_operateur() {
    quitte();
}

void application_fenetree::quitter_force() {
    if (std::exchange(quit_force_, true)) {
        return;
    }
    // Closing a question on screen ends its event loop once this handler has returned: a quit that
    // was waiting on it then goes on by itself.
    w_alerte::instance().sans_operateur();
    if (!quit_en_cours_) {
        quitte();
    }
}

void application_fenetree::quitter_par_timer() {
    if (timer_quitter_ == nullptr) {
        timer_quitter_ = new QTimer(this);
        timer_quitter_->setSingleShot(true);
        connect(timer_quitter_, &QTimer::timeout, this, [this] {
            // The quit may ask questions: never over a dialog still open.
            quit_differe_ = true;
            apres_modales([application = QPointer<application_fenetree>(this)] {
                if (application == nullptr) {
                    return;
                }
                application->quit_differe_ = false;
                if (!application->quitte() && !application->quit_en_cours_) {
                    application->timer_quitter_->start(1000);
                }
            });
        });
    }
    if (!timer_quitter_->isActive() && !quit_en_cours_ && !quit_differe_) {
        timer_quitter_->start(1);
    }
}

QWidget* application_fenetree::ramene_fenetre_affichee() {
    w_main* fenetre = w_main::courante();
    QWidget* cible =
        app::lancement_reel == app::enum_lancement::toutes_fonctions ? fenetre : w_affichee_.data();
    if (cible == nullptr) {
        return nullptr;
    }
    if (cible->isMinimized()) {
        cible->showNormal();
    }
    cible->raise();
    // The windows kept above the others stay so, and a modal window still open stays above the window
    // brought forward, which it blocks.
    releve_fenetres_du_dessus();
    w_affichee_ = cible;
    if (cible == fenetre) {
        fenetre->minimisee = false;
    }
    return cible;
}

void application_fenetree::reactive_toutes_fenetres() {
    QWidget* cible = ramene_fenetre_affichee();
    if (cible == nullptr) {
        return;
    }
    // A modal window still open keeps the activation.
    if (QWidget* modale = QApplication::activeModalWidget()) {
        modale->activateWindow();
    } else {
        cible->activateWindow();
    }
}

void application_fenetree::ramene_toutes_fenetres() {
    ramene_fenetre_affichee();
}

void application_fenetree::Event_Activate(bool active) {
    if (!active || app::lancement_reel != app::enum_lancement::toutes_fonctions) {
        return;
    }
    // Fonts installed or removed while the program was in the background are taken into account.
    if (std::exchange(premier_activate_realise_, true)) {
        polices_fonctions::maj_t_polices_actives();
        if (w_main* fenetre = w_main::courante()) {
            fenetre->maj_depuis(mot_maj::police);
        }
    }
}

void application_fenetree::import_export_specifiques(contexte_parametres contexte,
                                                     direction_parametres direction) {
    if (contexte != contexte_parametres::init) {
        return;
    }
    QAction* aide = menu_w_main::instance().menu_aide_contextuelle();
    bool valeur = direction == direction_parametres::importe ? false : aide->isChecked();
    preferences::parametre_boolean(valeur, direction, QStringLiteral("globale"), QStringLiteral("aide"),
                                   false);
    if (direction == direction_parametres::importe) {
        aide->setChecked(valeur);
        if (valeur) {
            if (w_main* fenetre = w_main::courante()) {
                fenetre->maj_aide_contextuelle();
            }
        }
    }
}

preferences::liaisons_application liaisons_preferences_fenetre() {
    preferences::liaisons_application l;
    l.participants = {
        [](contexte_parametres contexte, direction_parametres direction) {
            if (application_fenetree* application = application_fenetree::instance()) {
                application->import_export_specifiques(contexte, direction);
            }
        },
        [](contexte_parametres contexte, direction_parametres direction) {
            if (w_main* fenetre = w_main::courante()) {
                fenetre->import_export_parametres(contexte, direction);
            }
        },
    };
    l.maj_depuis = [](mot_maj mot) {
        if (w_main* fenetre = w_main::courante()) {
            fenetre->maj_depuis(mot);
        }
    };
    l.version_anterieure_reprise = [] {
        if (w_main* fenetre = w_main::courante()) {
            if (auto* accueil = dynamic_cast<volet_accueil*>(fenetre->p_accueil)) {
                accueil->reprend_version_anterieure();
            }
        }
    };
    l.choisit_fichier_a_enregistrer = [](const QString& nom) -> std::optional<QString> {
        const QString fichier = bibliotheque::get_save_fichier(
            w_main::courante(),
            bibliotheque::type_fichier{ensemble_fichiers_drop::type_natif().nom,
                                       ensemble_fichiers_drop::type_natif().extensions},
            QStringLiteral("courant"), nom);
        return fichier.isEmpty() ? std::nullopt : std::optional<QString>(fichier);
    };
    l.choisit_fichier_a_lire = [](const QString& invite) -> std::optional<QString> {
        const QString fichier = bibliotheque::get_read_fichier(w_main::courante(), std::nullopt,
                                                               QStringLiteral("courant"), invite);
        return fichier.isEmpty() ? std::nullopt : std::optional<QString>(fichier);
    };
    return l;
}

void definit_w_affichee(QWidget* fenetre) {
    if (application_courante != nullptr) {
        application_courante->definit_w_affichee(fenetre);
    }
}

void reactive_toutes_fenetres() {
    if (application_courante != nullptr) {
        application_courante->reactive_toutes_fenetres();
    }
}

void quitter_depuis_operateur() {
    if (application_courante != nullptr) {
        application_courante->quitter_depuis_operateur();
    }
}

bool splash_en_cours() {
    return app::stade_lancement != app::enum_stade_lancement::toutes_fonctions;
}

void termine_splash_par_clic() {
    if (application_courante != nullptr) {
        application_courante->clic_apropos();
    }
}

bool retient_fichier_etat_pendant_lancement(const QString& chemin) {
    if (application_courante == nullptr || app::lancement_reel != app::enum_lancement::toutes_fonctions ||
        app::stade_lancement == app::enum_stade_lancement::toutes_fonctions) {
        return false;
    }
    // The latest order wins, as for any document received before the end of the start-up.
    application_courante->fi_lecture_lancement = chemin;
    return true;
}

} // namespace veldarix::shell
