#pragma once
// The start-up of the application: server settings, the command line, the launch mode, the instant
// modes (command-line transcription, instruction file, order to the running server) and, for the
// instance that takes the server session, the server folder, the scanning thread and the
// operator interface.

#include "app/evenements_sans_fenetre.hpp"
#include "app/fenetres_lancement.hpp"
#include "app/ligne_commande.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <sys/types.h>

namespace veldarix::app {

// What main() does once the start-up has returned.
struct issue_demarrage {
    bool boucle_evenements = false; // a server or an interface runs until it is asked to quit
    // The status of the process; with the event loop, its status once the loop has ended without error
    // (1 when the interface opened in place of a command line that asked for a result).
    int code_sortie = 0;
};

// The system's reason (an errno value) why the executable could not write the results of "-s" to standard
// output before it handed over: the start-up reports that failure with it, and writes nothing more there.
void sortie_standard_refusee(int raison);

class application {
  public:
    application(interface_fenetres_lancement& fenetres, evenements_sans_fenetre& evenements,
                QString executable);

    // Runs the start-up once, with the process arguments (the executable excluded).
    issue_demarrage Event_Open(const QStringList& arguments);

    // Another start asks this running instance to show itself. While a handed-over error is shown,
    // the interface of the preferred launch mode opens, the report staying on screen; in any other
    // mode nothing is done here. Main thread.
    void rouvre();

    // The end of a run: the scanning thread stopped (bounded wait) and, when the run held the session, the
    // history cut down to the errors it keeps and the session released.
    void termine();

    bool preferences_serveur_acquises = false;
    QString lc_rapport_erreur;    // the report of an instant mode, or the one handed over by "-@"
    QString fi_lecture_lancement; // a state file received at launch, for the interface
    QStringList serveur_t_parametres_lc;

  private:
    void montre_ligne_commande_recue(const QStringList& arguments, const ligne_commande& ligne);
    void rapporte_reglages_non_lus(const ligne_commande& ligne);
    void execute_chemin(const ligne_commande& ligne);
    void lc_execute_un_parametre();
    issue_demarrage rapporte_erreur_instantanee();
    issue_demarrage prend_session(const ligne_commande& ligne);
    // A Veldarix server of this account holds the session: it is left the order of this launch (to show
    // its window, to restore the state file, to show the report taken over), unless it runs without
    // windows and cannot carry it out, which is said.
    issue_demarrage confie_au_detenteur();
    // Said on standard error and, where this launch has a display, in an alert: the server names its
    // process and how to stop it.
    issue_demarrage dit_detenteur_sans_fenetre(pid_t processus);
    // Another process holds the session, and it is no server of this account that would read an order:
    // said, with what holds it.
    issue_demarrage session_sans_lecteur(const QString& sans_lecteur);
    // The session cannot be had by anyone through its lock file: said, logged and, with a display,
    // shown as an error report.
    issue_demarrage rapporte_obstacle_session(const QString& obstacle);
    // A stop signal ended the wait for the session's lock: the launch ends there, as a stop ends it later,
    // having taken nothing.
    issue_demarrage arrete_avant_la_session();
    issue_demarrage lancer_interface_operateur(const ligne_commande& ligne);
    issue_demarrage serveur_sans_fenetre();
    issue_demarrage sans_fenetre(const QString& quoi, const QString& rapport = {});

    interface_fenetres_lancement& fenetres_;
    evenements_sans_fenetre& evenements_;
    QString executable_;
    bool session_prise_ = false;
};

} // namespace veldarix::app
