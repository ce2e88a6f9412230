#pragma once
// The application object's part for the full interface: the start behind the splash (the main window
// showing its about pane for at least 1.5 seconds, a click ending the wait) while the preferences are
// read and applied and the first content is chosen; the end of the splash; the quit (the panes that
// may hold a running job asked in turn, the preferences written once, the scanning thread stopped
// with a bound and the session released, then the windows closed; a second quit asked meanwhile is
// ignored); the quit that no one answers (a signal, the display gone); the deferred quit; bringing the
// program forward; activation. Main thread only.

#include "foundation/interfaces_shell.hpp"
#include "foundation/mots_protocole.hpp"
#include "foundation/preferences_liaisons.hpp"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>

class QComboBox;

namespace veldarix::shell {

class classe_page;
class w_main;

// Milliseconds the splash must still wait after `ecoule` since the main window showed: the
// remaining ticks (60 a second) of the 90 ticks of the splash, in whole milliseconds; 0 or less when
// the wait is over.
std::int64_t attente_splash_ms(std::chrono::milliseconds ecoule);

class application_fenetree : public QObject, public veldarix::interface_application {
    Q_OBJECT
  public:
    // What the quit needs of the layers around the windows. Each defaults to the program's own.
    struct liaisons {
        // Reads the preferences file and applies it; true when a file with settings was applied.
        std::function<bool()> importe_preferences;
        std::function<void()> exporte_preferences;
        std::function<void()> detruit_preferences;
        // Stops the scanning thread (with a bound) and releases the server session.
        std::function<void()> arrete_serveur;
        // Ends the event loop once the windows are closed.
        std::function<void()> fin_boucle;
        // Another start asks this instance to show itself (see app::application::rouvre).
        std::function<void()> rouvre;
    };

    explicit application_fenetree(liaisons l = {});
    ~application_fenetree() override;
    // The object in place, or null.
    static application_fenetree* instance();

    // ---- Start ----
    void lancement_toutes_fonctions_en_tempo_apropos();
    void lancement_termine_toutes_fonctions();
    // A click on the about pane during the splash.
    void clic_apropos();

    // ---- Quit ----
    // The application's close check: true cancels the quit.
    bool Event_CancelClose();
    bool accepte_quitter();
    // The platform's quit: close check, then the windows close and the event loop ends. False when
    // the quit was refused or one is already running.
    bool quitte();
    void quitter_depuis_operateur();
    // A quit that no one can refuse or answer (a signal, the display going away, the order to quit of
    // another start): every question, menu or dialog on screen or to come gets the answer of one closed
    // by Escape (a pane whose job runs accepts, its file closed whole), the preferences are written
    // without the Option+Control question, the server stopped and the session released, then the
    // windows close and every event loop ends. A quit already running goes on with those answers.
    void quitter_force();
    // A quit asked from a timer (the end of a measured start): runs once the current event has returned
    // and the dialogs open have closed; a refused one is asked again a second later, never while a quit
    // is running.
    void quitter_par_timer();

    // ---- Reopen ----
    // Another start asks to be shown while a handed-over error is on screen: the interface of the
    // preferred launch mode opens.
    void rouvre() { liaisons_.rouvre(); }

    // ---- Settings ----
    // The context-help switch (the check mark of "Aide contextuelle") in the preferences file,
    // section "globale", key "aide"; state files do not hold it.
    void import_export_specifiques(contexte_parametres contexte, direction_parametres direction);

    // ---- Windows ----
    QWidget* w_affichee() const override { return w_affichee_; }
    void definit_w_affichee(QWidget* fenetre) { w_affichee_ = fenetre; }
    void reactive_toutes_fenetres() override;
    void ramene_toutes_fenetres() override;

    // The content shown first when the splash ends (a server window may set 6 before the start).
    std::int64_t ecran_initial = 0;
    // A state file received at launch or handed over during the start-up, opened once the splash has
    // ended.
    QString fi_lecture_lancement;
    bool quit_en_cours() const { return quit_en_cours_; }
    // True once a quit was agreed to: a quit taken during the start-up, in an event loop of its own,
    // means the main loop is not to be entered.
    bool quitte_acceptee() const { return quitte_acceptee_; }

  private:
    void Event_Activate(bool active);
    // The displayed window for the launch mode, brought forward; null when there is none.
    QWidget* ramene_fenetre_affichee();

    liaisons liaisons_;
    QPointer<QWidget> w_affichee_;
    QTimer* timer_lancement_ = nullptr;
    QTimer* timer_quitter_ = nullptr;
    bool quit_en_cours_ = false;
    // The timer has fired and its quit waits for the dialogs open to be closed.
    bool quit_differe_ = false;
    bool quit_force_ = false;
    bool quitte_acceptee_ = false;
    bool premier_activate_realise_ = false;
};

// What the windowed program binds to the preferences: the settings passes (the application object's
// own settings, then the main window, which passes them on to its panes), the update broadcast, and
// the state-file dialogs.
preferences::liaisons_application liaisons_preferences_fenetre();

// For the panes and windows: the object in place, or nothing when there is none.
void definit_w_affichee(QWidget* fenetre);
void reactive_toutes_fenetres();
void quitter_depuis_operateur();
// The splash is on (stage 3) or the start has not ended yet.
bool splash_en_cours();
// The about pane was clicked: during the splash it ends the wait.
void termine_splash_par_clic();
// A state file that another instance hands over while the full interface is starting is kept as the
// document received at launch, and restored once the start-up is done: restored earlier, the
// start-up's own preferences would overwrite it, and its question would come over the splash. True
// when it was kept.
bool retient_fichier_etat_pendant_lancement(const QString& chemin);

} // namespace veldarix::shell
