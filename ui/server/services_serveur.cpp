/*
 * Registers the server's displays, start-up windows, menu actions and documentation window with
 * the shell, which then reaches them through these registrations.
 */
#include "ui/server/services_serveur.hpp"

#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/dossiers_operateur.hpp"
#include "ui/server/evenements_fenetres.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/shell/actions_serveur.hpp"
#include "ui/shell/evenements_fenetre.hpp"
#include "ui/shell/fenetres_annexes.hpp"
#include "ui/shell/fenetres_lancement_shell.hpp"

namespace veldarix::fenetres_serveur {

void installe_fenetres_serveur() {
    // Static, because the shell receives their addresses and they must outlive this call.
    static evenements_fenetres affichage;
    static fenetres_lancement_qt fenetres;
    shell::installe_affichage_serveur(&affichage);
    shell::installe_fenetres_lancement_serveur(&fenetres);
    shell::installe_actions_serveur({serveur::serveur_ouvre_dossiers, serveur::montre_historique_erreurs});
    // The window is built only when the shell calls this factory, or earlier if other code has
    // already asked for instance().
    shell::installe_fabrique_annexe(shell::annexe::serveur_documentation,
                                    [] { return &w_serveur_documentation::instance(); });
}

} // namespace veldarix::fenetres_serveur
