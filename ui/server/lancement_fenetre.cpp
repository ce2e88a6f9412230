/*
 * Carries the start-up from one window to the next and lets the interface change mode while
 * running. The modal windows give their outcome through two shared values, app::lancement_reel for
 * the mode and app::stade_lancement for the stage, which are read once the window has closed. The
 * functions that move to the full interface set the mode before they ask the shell to start it.
 */
#include "ui/server/lancement_fenetre.hpp"

#include "app/lancement.hpp"

#include "server/serveur_etat.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/preferences_serveur.hpp"
#include "ui/server/w_serveur_ligne_commande.hpp"
#include "ui/server/w_serveur_previsu.hpp"
#include "ui/server/w_serveur_seul.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/fenetres_lancement_shell.hpp"

#include <QPlainTextEdit>
#include <QWidget>

namespace veldarix::fenetres_serveur {

bool application_quitte() {
    const shell::application_fenetree* application = shell::application_fenetree::instance();
    // Without an application object the answer is false, so no quit is reported.
    return application != nullptr && application->quit_en_cours();
}

void quitte_depuis_operateur() {
    shell::quitter_depuis_operateur();
}

void definit_ecran_initial(std::int64_t contenu) {
    if (shell::application_fenetree* application = shell::application_fenetree::instance()) {
        application->ecran_initial = contenu;
    }
}

void lance_interface_depuis_rapport() {
    // Set before the launch, so that code testing the mode from here on no longer takes this
    // instance for an error report.
    app::lancement_reel = app::enum_lancement::toutes_fonctions;
    shell::fenetres_lancement_shell().lance_toutes_fonctions({}, {});
    serveur::serveur_import_export_preferences_serveur(preferences::mode_preferences::exporte);
}

void serveur_seul_vers_toutes_fonctions() {
    app::lancement_reel = app::enum_lancement::toutes_fonctions;
    shell::fenetres_lancement_shell().lance_toutes_fonctions({}, {});
    w_serveur_seul::ferme_instance();
}

} // namespace veldarix::fenetres_serveur

namespace veldarix {
namespace {

// A quit that the program accepted while a start-up window waited (a stop signal, the display gone)
// closed that window: the launch ends there, as by the received command line's "Quitter".
void lancement_arrete_si_quitte() {
    const shell::application_fenetree* application = shell::application_fenetree::instance();
    if (application != nullptr && application->quitte_acceptee()) {
        app::stade_lancement = app::enum_stade_lancement::quitter;
    }
}

} // namespace

std::optional<bool> fenetres_lancement_qt::montre_ligne_commande(const QString& recue,
                                                                 const QString& decomposee) {
    w_serveur_ligne_commande fenetre;
    fenetre.ta_ligne_recue()->setPlainText(recue);
    // Splitting an empty string would give one empty item and a count of 1; the test makes it 0.
    // "a\nb" gives 2.
    const QStringList items = decomposee.isEmpty() ? QStringList() : decomposee.split(u'\n');
    fenetre.ta_ligne_decomposee()->setPlainText(decomposee);
    fenetre.montre_et_attend(items.size());
    // Must come before the return, which reads the stage that this call may change.
    lancement_arrete_si_quitte();
    return app::stade_lancement == app::enum_stade_lancement::quitter;
}

std::optional<app::enum_lancement> fenetres_lancement_qt::choisit_lancement() {
    w_serveur_previsu fenetre;
    fenetre.montre();
    lancement_arrete_si_quitte();
    // A choice to remember that could not be written is told now that the window has gone.
    if (fenetre.memorisation_echouee()) {
        serveur::alerte_reglages_non_enregistres();
    }
    // The mode is returned even after an accepted quit, which shows only in app::stade_lancement.
    return app::lancement_reel.load();
}

bool fenetres_lancement_qt::lance_toutes_fonctions(const QString& titre_alerte, const QString& texte_alerte) {
    return shell::fenetres_lancement_shell().lance_toutes_fonctions(titre_alerte, texte_alerte);
}

bool fenetres_lancement_qt::lance_serveur_seul() {
    shell::definit_w_affichee(nullptr);
    // Calling instance is enough here: no window is shown, only the flag is set.
    w_serveur_seul::instance().minimisee = true;
    return true;
}

bool fenetres_lancement_qt::montre_rapport(const QString& rapport) {
    serveur::affiche_erreur_en_fenetre(rapport);
    return true;
}

} // namespace veldarix
