#include "app/demarrage.hpp"

#include "app/choix_application.hpp"

#include "app/affichage.hpp"
#include "app/arret_par_signal.hpp"
#include "app/detenteur_sans_fenetre.hpp"
#include "app/lancement.hpp"
#include "app/ordres_au_serveur.hpp"
#include "app/presse_papier.hpp"
#include "app/relance.hpp"
#include "app/transcription_instantanee.hpp"
#include "foundation/codage_texte.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "instantane/attente_verrou.hpp"
#include "instantane/decoupe_arguments.hpp"
#include "instantane/ecriture_descripteur.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/journal_erreurs.hpp"
#include "server/ordres_internes.hpp"
#include "server/reglages_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"
#include "server/session.hpp"
#include "server/surete_dossiers.hpp"
#include "server/traitement_instructions.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::app {
namespace {

using serveur::mode_localisation;

bool exporte_reglages() {
    return exporte_reglages_application();
}

int refus_sortie_standard = 0;

// Results that the executable already failed to write are not written twice: the same failure stands.
bool ecrit_sortie_standard(std::string_view octets) {
    errno = refus_sortie_standard;
    return refus_sortie_standard == 0 && instantane::ecrit_tout(STDOUT_FILENO, octets);
}

// A caller that reads our standard output must see its end, and nothing stale.
void ferme_sortie_standard() {
    const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nul >= 0) {
        ::dup2(nul, STDOUT_FILENO);
        ::close(nul);
    }
}

QString raison_chemin_refuse(const QByteArray& nom) {
    struct stat lien {};
    struct stat cible {};
    // A link to nothing names no file; a pipe, a device or a socket counts as an alias: only a
    // regular file is ever opened.
    if (nom.isEmpty() || ::lstat(nom.constData(), &lien) != 0 || ::stat(nom.constData(), &cible) != 0) {
        return QStringLiteral("n'est pas le chemin d'un fichier.");
    }
    if (S_ISLNK(lien.st_mode) || !(S_ISDIR(cible.st_mode) || S_ISREG(cible.st_mode))) {
        return QStringLiteral("est le chemin d'un alias, non d'un fichier.");
    }
    if (S_ISDIR(cible.st_mode)) {
        return QStringLiteral("est le chemin d'un dossier et non d'un fichier.");
    }
    return {};
}

// The path from the root, its bytes kept as they are: the system reads them so.
QByteArray chemin_absolu(const QByteArray& chemin) {
    if (chemin.startsWith('/')) {
        return chemin;
    }
    char dossier[PATH_MAX];
    return ::getcwd(dossier, sizeof dossier) != nullptr ? QByteArray(dossier) + '/' + chemin : chemin;
}

// Why "-o" does not start while another process holds the session, with what is known of that process.
QString session_tenue() {
    return serveur::serveur_decrit_detenteur_session() +
           QStringLiteral(" tient déjà la session de ce dossier serveur\u00A0; ce serveur ne démarre pas.");
}

// A server folder that the server cannot have (a file in its place, a parent it cannot write in) is said,
// and waited for: the scanning takes it once it is there, as it does for a folder deleted while it runs.
void dit_dossier_attendu() {
    if (!serveur::serveur_fi_dossier(mode_localisation::scan).isEmpty()) {
        return;
    }
    const QString raison = serveur::serveur_verifie_cree_dossiers();
    const QString attente =
        (raison.isEmpty() ? QString() : raison + u'\n') +
        QStringLiteral("Le serveur en scrutation attend que son dossier «\u00A0%1\u00A0» soit utilisable.")
            .arg(QDir::toNativeSeparators(serveur::chemin_dossier_principal()));
    ecrit_erreur_standard(attente);
    serveur::serveur_consigne(attente);
}

const QString reglages_non_importes =
    QStringLiteral("Veldarix n'a pas pu importer au lancement les paramètres de sa fonction serveur.");

} // namespace

void sortie_standard_refusee(int raison) {
    refus_sortie_standard = raison;
}

application::application(interface_fenetres_lancement& fenetres, evenements_sans_fenetre& evenements,
                         QString executable)
    : fenetres_(fenetres), evenements_(evenements), executable_(std::move(executable)) {}

issue_demarrage application::Event_Open(const QStringList& arguments) {
    // Whatever road the start-up takes, it has decided once it returns: a launch that took no session
    // lets go of the mark of its start (see server/session.hpp), which a "-q" meanwhile waits on.
    const auto decide = qScopeGuard([] { serveur::serveur_fin_du_demarrage(); });
    stade_lancement = enum_stade_lancement::en_cours;
    const ligne_commande ligne = decoupe_ligne_commande(arguments);
    preferences_serveur_acquises = acquiert_reglages_application(ligne);
    serveur_t_parametres_lc = ligne.items;
    if (ligne.forme == forme_ligne_commande::options) {
        lancement_reel = enum_lancement::ligne_commande;
    } else if (ligne.forme == forme_ligne_commande::chemin) {
        lancement_reel = enum_lancement::fichier;
    }

    if (serveur::serveur_afficher_ligne_commande != 0 && affichage_disponible() &&
        !ligne.reste.startsWith(u"-@")) {
        const QString recue = (QStringList{executable_} + arguments).join(u' ');
        const auto quitter = fenetres_.montre_ligne_commande(recue, ligne.items.join(u'\n'));
        if (quitter.value_or(false)) {
            return {};
        }
    }

    if (ligne.items.isEmpty()) {
        lancement_reel = preferences_serveur_acquises ? lancement_selon_preferences_operateur.load()
                                                      : enum_lancement::aucun;
        return prend_session(ligne);
    }
    // Another instance holding the session shows this one no interface: the command line is carried
    // out with the defaults, as the instant forms need no settings.
    if (!preferences_serveur_acquises && !session_tenue_ailleurs()) {
        rapporte_reglages_non_lus(ligne);
        return prend_session(ligne);
    }

    if (ligne.position_chemin) {
        execute_chemin(ligne);
    } else if (lc_rapport_erreur.isEmpty()) {
        if (serveur_t_parametres_lc.size() == 1) {
            lc_execute_un_parametre();
        } else if (serveur_t_parametres_lc.size() == 2) {
            lc_rapport_erreur = lc_compose_message_erreur(serveur_t_parametres_lc);
        } else {
            const sorties_instantanees sorties{ecrit_sortie_standard, [this](const QString& texte) {
                                                   return place_dans_presse_papier(texte, executable_);
                                               }};
            lc_rapport_erreur = lc_execute_plusieurs_parametres(serveur_t_parametres_lc, sorties);
        }
    }

    switch (lancement_reel.load()) {
    case enum_lancement::ligne_commande:
    case enum_lancement::fichier:
        return lc_rapport_erreur.isEmpty() ? issue_demarrage{} : rapporte_erreur_instantanee();
    case enum_lancement::rapport_illisible:
        return {};
    default:
        return prend_session(ligne);
    }
}

void application::rapporte_reglages_non_lus(const ligne_commande& ligne) {
    if (ligne.forme != forme_ligne_commande::options) {
        return; // the file is not executed; the fall-back interface tells the operator
    }
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::journal_seul;
    lc_rapport_erreur = serveur::serveur_erreur_contextualise_enregistre_si_necessaire(
        reglages_non_importes + QStringLiteral("\nLes paramètres de la ligne de commande ont été ignorés."));
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_decompte;
    lancement_selon_preferences_operateur = enum_lancement::aucun;
    lancement_reel = enum_lancement::aucun;
}

void application::execute_chemin(const ligne_commande& ligne) {
    const int p = *ligne.position_chemin;
    // As the bytes given: a name that is not UTF-8 is still that file's.
    const QByteArray octets = octets_du_chemin(serveur_t_parametres_lc[p]);
    if (const QString raison = raison_chemin_refuse(octets); !raison.isEmpty()) {
        const QString chemin =
            codage::chemin_affichable({octets.constData(), static_cast<std::size_t>(octets.size())});
        lc_rapport_erreur =
            p == 0 ? QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:\n") +
                         chemin + QStringLiteral("\nmais ce paramètre ") + raison
                   : QStringLiteral(
                         "Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n -p ") +
                         chemin + QStringLiteral("\nmais la seconde partie ") + raison;
        return;
    }
    // No server folder to answer in: said, rather than a failure without its reason.
    if (const QString refus = serveur::serveur_dossier_partage_refuse(); !refus.isEmpty()) {
        lc_rapport_erreur = refus;
        return;
    }
    const QByteArray fichier = chemin_absolu(octets);
    if (lancement_reel == enum_lancement::ligne_commande) {
        lc_rapport_erreur = serveur::serveur_traite_fi_tous(fichier, serveur::origine_ligne_commande);
        return;
    }
    lc_rapport_erreur = serveur::serveur_traite_fi_tous(fichier, serveur::origine_lancement);
    if (!lc_rapport_erreur.isEmpty()) {
        serveur::serveur_rapport_type = serveur::enum_rapport_serveur::fenetre_simple;
    } else if (fi_lecture_lancement = evenements_.prend_fichier_lancement();
               !fi_lecture_lancement.isEmpty()) {
        lancement_reel = lancement_selon_preferences_operateur.load();
    }
}

void application::lc_execute_un_parametre() {
    const QString& item = serveur_t_parametres_lc[0];
    if (est_option(item, "-@")) {
        const auto rapport = importe_rapport_relance();
        if (rapport) {
            lc_rapport_erreur = *rapport;
        }
        lancement_reel = rapport && !rapport->isEmpty() ? enum_lancement::rapport_erreur
                                                        : enum_lancement::rapport_illisible;
    } else if (const auto lancement = instantane::lancement_demande(
                   vue(item), static_cast<std::int64_t>(lancement_selon_preferences_operateur.load()))) {
        lancement_reel = static_cast<enum_lancement>(*lancement);
    } else if (est_option(item, "-q")) {
        lc_rapport_erreur = ordonne_arret();
    } else {
        lc_rapport_erreur = lc_compose_message_erreur(serveur_t_parametres_lc);
    }
}

void application::rouvre() {
    if (lancement_reel != enum_lancement::rapport_erreur) {
        return;
    }
    lancement_reel = lancement_selon_preferences_operateur.load();
    lancer_interface_operateur({});
}

issue_demarrage application::rapporte_erreur_instantanee() {
    // "-q" quits without a window and makes nothing: its failure is said on standard error and by its
    // status alone. The hand-over of the other command lines would ask a display that may not answer, empty
    // the clipboard and start a launch that shows the report, or leave it to the server that would not stop.
    if (serveur_t_parametres_lc.size() == 1 && est_option(serveur_t_parametres_lc[0], "-q")) {
        ecrit_erreur_standard(lc_rapport_erreur);
        return {false, 1};
    }
    if (affichage_disponible()) {
        place_dans_presse_papier(QString(), executable_);
    }
    ferme_sortie_standard();
    const QString rapport = lc_rapport_erreur;
    lc_rapport_erreur = serveur::serveur_erreur_contextualise_enregistre_si_necessaire(rapport);
    // Whatever else happens, a calling script learns of the failure.
    ecrit_erreur_standard(rapport);
    // A session lock file that no server can use leaves nobody to show it to: the report was said.
    if (serveur::serveur_rapport_type != serveur::enum_rapport_serveur::journal_seul &&
        serveur::serveur_obstacle_session().isEmpty()) {
        // The launch that would show the report serves: this one counts as starting from before its look at
        // the session, and hands the mark over to it (see app/relance.hpp).
        const bool relance_possible = affichage_disponible();
        // A stop signal that ended the wait for the mark ends the launch: its report was said.
        if (relance_possible && !serveur::serveur_marque_demarrage() && instantane::arret_signale()) {
            return {false, 1};
        }
        // Only a server of this account reads the order; any other holder would leave it unread.
        if (serveur::serveur_mutex_session_permanente(serveur::session_teste)) {
            if (serveur::serveur_ordres_sans_lecteur().isEmpty()) {
                ecrit_instruction_interne(serveur::ordre_interne::erreur, mode_localisation::open,
                                          lc_rapport_erreur);
            }
        } else if (relance_possible && exporte_rapport_relance(lc_rapport_erreur)) {
            relance_avec_rapport(executable_);
        }
    }
    return {false, 1};
}

issue_demarrage application::prend_session(const ligne_commande& ligne) {
    // Without windows only the server alone serves: any other launch ends on the window that it cannot
    // open, and takes no session meanwhile, which a "-q" would find held by a launch that never serves. It
    // still hands its request to a running server that has windows, and says why none can run here.
    const bool sert = fenetres_.a_des_fenetres() ||
                      (lancement_reel == enum_lancement::serveur_seul && lc_rapport_erreur.isEmpty());
    if (sert ? !serveur::serveur_mutex_session_permanente(serveur::session_prend)
             : serveur::serveur_mutex_session_permanente(serveur::session_teste) ||
                   !serveur::serveur_obstacle_session().isEmpty()) {
        if (sert && instantane::arret_signale()) {
            return arrete_avant_la_session();
        }
        // A lock file that no server of this user can use: no server holds the session through it.
        if (const QString obstacle = serveur::serveur_obstacle_session(); !obstacle.isEmpty()) {
            return rapporte_obstacle_session(obstacle);
        }
        // An order left for a holder that does not read it would go nowhere.
        if (const QString sans_lecteur = serveur::serveur_ordres_sans_lecteur(); !sans_lecteur.isEmpty()) {
            return session_sans_lecteur(sans_lecteur);
        }
        return confie_au_detenteur();
    }
    if (sert) {
        session_prise_ = true;
        serveur::retire_temporaires_abandonnes();
        serveur::serveur_verifie_cree_dossiers();
        serveur::serveur_fi_paths_init();
        serveur::retire_ordres_abandonnes();
        if (const QString surete = serveur::serveur_verifie_surete_dossiers(); !surete.isEmpty()) {
            ecrit_erreur_standard(surete);
            serveur::serveur_consigne(surete);
        }
        // The server answers from now on, before any window opens.
        if (lancement_reel != enum_lancement::aucun) {
            serveur::serveur_run_en_thread();
        }
    }
    if (!lc_rapport_erreur.isEmpty()) {
        stade_lancement = enum_stade_lancement::rapport_erreur;
        if (!fenetres_.montre_rapport(lc_rapport_erreur)) {
            return sans_fenetre(QStringLiteral("la fenêtre du rapport d'erreur"), lc_rapport_erreur);
        }
        return {true, 0};
    }
    return lancer_interface_operateur(ligne);
}

issue_demarrage application::confie_au_detenteur() {
    QString pourquoi;
    if (!lc_rapport_erreur.isEmpty()) {
        // The report that "-@" took over is shown by the instance that can show it.
        pourquoi = ecrit_instruction_interne(serveur::ordre_interne::erreur, mode_localisation::open,
                                             lc_rapport_erreur);
        if (!pourquoi.isEmpty()) {
            ecrit_erreur_standard(serveur::texte_erreur_standard(lc_rapport_erreur));
        }
    } else if (!serveur_t_parametres_lc.isEmpty() && fi_lecture_lancement.isEmpty() &&
               lancement_reel == enum_lancement::serveur_seul && !affichage_disponible()) {
        ecrit_erreur_standard(session_tenue());
        return {false, 1};
    } else if (const auto detenteur = serveur::serveur_detenteur_session();
               detenteur && tourne_sans_fenetre(detenteur->processus)) {
        return dit_detenteur_sans_fenetre(detenteur->processus);
    } else if (fi_lecture_lancement.isEmpty()) {
        pourquoi = ecrit_instruction_interne(serveur::ordre_interne::montre, mode_localisation::open);
    } else {
        pourquoi = ecrit_instruction_interne(serveur::ordre_interne::etat, mode_localisation::open,
                                             fi_lecture_lancement);
    }
    if (!pourquoi.isEmpty()) {
        ecrit_erreur_standard(
            QStringLiteral(
                "un autre Veldarix tient la session, et l'ordre n'a pas pu lui être remis\u00A0: ") +
            pourquoi);
        return {false, 1};
    }
    return {};
}

issue_demarrage application::dit_detenteur_sans_fenetre(pid_t processus) {
    const QString impossible = fi_lecture_lancement.isEmpty()
                                   ? QStringLiteral("montrer de fenêtre")
                                   : QStringLiteral("restaurer l'état «\u00A0%1\u00A0»")
                                         .arg(QDir::toNativeSeparators(fi_lecture_lancement));
    const QString texte = QStringLiteral("Le serveur Veldarix de ce compte (processus %1) fonctionne sans "
                                         "affichage\u00A0: il ne peut pas %2. Arrêtez-le par «\u00A0veldarix "
                                         "-q\u00A0» pour lancer Veldarix avec ses fenêtres.")
                              .arg(processus)
                              .arg(impossible);
    ecrit_erreur_standard(texte);
    // Started from a desktop's menu, the launch has nobody reading its standard error.
    if (affichage_disponible()) {
        messages().message(texte, {}, 0);
    }
    return {false, 1};
}

issue_demarrage application::session_sans_lecteur(const QString& sans_lecteur) {
    if (!lc_rapport_erreur.isEmpty()) {
        // The report that "-@" took over reaches no window.
        ecrit_erreur_standard(serveur::texte_erreur_standard(lc_rapport_erreur));
    }
    ecrit_erreur_standard(lancement_reel == enum_lancement::serveur_seul
                              ? session_tenue()
                              : sans_lecteur + QStringLiteral("\u00A0; Veldarix ne démarre pas."));
    return {false, 1};
}

issue_demarrage application::rapporte_obstacle_session(const QString& obstacle) {
    ecrit_erreur_standard(obstacle);
    const QString rapport = serveur::serveur_erreur_contextualise_enregistre_si_necessaire(obstacle);
    if (affichage_disponible() && !rapport.isEmpty()) {
        // No server can run: the window that says why is all this start shows, and its close ends it.
        lancement_reel = enum_lancement::rapport_erreur;
        stade_lancement = enum_stade_lancement::rapport_erreur;
        if (fenetres_.montre_rapport(rapport)) {
            return {true, 1};
        }
    }
    return {false, 1};
}

issue_demarrage application::arrete_avant_la_session() {
    if (lancement_reel == enum_lancement::serveur_seul && !fenetres_.a_des_fenetres()) {
        ecrit_erreur_standard(QString::fromUtf8(instantane::texte_serveur_arrete));
    }
    return {false, 0};
}

issue_demarrage application::lancer_interface_operateur(const ligne_commande& ligne) {
    if (lancement_reel == enum_lancement::previsualisation) {
        stade_lancement = enum_stade_lancement::fenetre_serveur;
        const auto choix = fenetres_.choisit_lancement();
        if (!choix) {
            return sans_fenetre(QStringLiteral("la fenêtre de choix du mode de lancement"));
        }
        // Closed by a quit before any choice was made: the launch ends there, nothing chosen.
        if (stade_lancement == enum_stade_lancement::quitter) {
            return {};
        }
        lancement_reel = *choix;
    }
    if (lancement_reel == enum_lancement::toutes_fonctions) {
        if (!fenetres_.lance_toutes_fonctions({}, {})) {
            return sans_fenetre(QStringLiteral("l'interface complète"));
        }
        exporte_reglages();
        return {true, 0};
    }
    if (lancement_reel == enum_lancement::serveur_seul) {
        if (!affichage_disponible()) {
            return serveur_sans_fenetre();
        }
        stade_lancement = enum_stade_lancement::serveur_seul_en_cours;
        if (!fenetres_.lance_serveur_seul()) {
            return sans_fenetre(QStringLiteral("la fenêtre du serveur seul"));
        }
        stade_lancement = enum_stade_lancement::fenetre_serveur;
        dit_dossier_attendu();
        if (!fi_lecture_lancement.isEmpty()) {
            serveur::serveur_traite_fi_operateur(std::exchange(fi_lecture_lancement, QString()),
                                                 serveur::origine_operateur);
        }
        return {true, 0};
    }
    // Any other mode falls back to the full interface.
    lancement_selon_preferences_operateur = enum_lancement::toutes_fonctions;
    lancement_reel = enum_lancement::toutes_fonctions;
    QString titre;
    QString texte;
    const bool ligne_ecartee = !serveur_t_parametres_lc.isEmpty() && !preferences_serveur_acquises;
    if (ligne_ecartee) {
        const bool options = ligne.forme == forme_ligne_commande::options;
        titre = options ? QStringLiteral("Veldarix Serveur\nErreur en ligne de commande")
                        : QStringLiteral("Veldarix\nErreur en exécution de fichier");
        texte =
            reglages_non_importes +
            QStringLiteral("\n\nDes paramètres par défaut ont été appliqués à la fonction serveur pour la "
                           "session courante.\n\n") +
            (options ? QStringLiteral("Les paramètres de la ligne de commande ont été ignorés.")
                     : QStringLiteral("Le fichier en lancement n'a pas été exécuté."));
    }
    if (!fenetres_.lance_toutes_fonctions(titre, texte)) {
        return sans_fenetre(QStringLiteral("l'interface complète"), texte);
    }
    exporte_reglages();
    serveur::serveur_run_en_thread();
    // A calling script learns that the result it asked for (a transcription, a file executed, an order)
    // never came, as the alert says, however the interface ends; an option that only chose how the
    // program runs got an interface.
    if (ligne_ecartee && (ligne.forme == forme_ligne_commande::chemin || !peut_ouvrir_fenetre(ligne))) {
        ecrit_erreur_standard(texte);
        return {true, 1};
    }
    return {true, 0};
}

issue_demarrage application::serveur_sans_fenetre() {
    stade_lancement = enum_stade_lancement::fenetre_serveur;
    // Armed before the start line: whoever reads it may stop the server at once.
    quitte_sur_signal_arret();
    // No error window merges the deposited errors: the server does, at the window's rhythm.
    auto* fusion = new QTimer(QCoreApplication::instance());
    QObject::connect(fusion, &QTimer::timeout, [] { serveur::fusionne_journal_sans_fenetre(1); });
    fusion->start(1000);
    const QString dossier = serveur::chemin_dossier_principal();
    ecrit_erreur_standard(QStringLiteral("serveur démarré sans fenêtre sur le dossier «\u00A0%1\u00A0».")
                              .arg(QDir::toNativeSeparators(dossier)));
    dit_dossier_attendu();
    if (!fi_lecture_lancement.isEmpty()) {
        serveur::serveur_traite_fi_operateur(std::exchange(fi_lecture_lancement, QString()),
                                             serveur::origine_operateur);
    }
    return {true, 0};
}

issue_demarrage application::sans_fenetre(const QString& quoi, const QString& rapport) {
    const QString message = quoi + QStringLiteral(" demande un affichage, et aucun n'est disponible.");
    if (!rapport.isEmpty()) {
        ecrit_erreur_standard(rapport);
    }
    ecrit_erreur_standard(message);
    serveur::serveur_erreur_contextualise_enregistre_si_necessaire(message);
    termine();
    return {false, 1};
}

void application::termine() {
    serveur::serveur_arrete_scan(std::chrono::seconds(5));
    // The history keeps its count at every quit, whether or not an error window is there to close.
    if (std::exchange(session_prise_, false)) {
        serveur::journal_erreurs().purge_surplus_erreurs();
        serveur::serveur_mutex_session_permanente(serveur::session_libere);
    }
}

} // namespace veldarix::app
