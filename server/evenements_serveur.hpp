#pragma once
// What the server engine asks of the rest of the program (windows, the application object). The
// windows implement it; until they exist, and wherever no display is, the headless
// implementation records what would have been shown. Calls may come from the scanning thread:
// an implementation hands window work to the main thread itself.

#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace veldarix::serveur {

// How the program runs, as far as the server's reports and pace depend on it.
enum class cadre_execution {
    ligne_commande,       // an instant command line: entries stamped as such, origin letter "L"
    fichier_au_lancement, // a file given at launch: reports shown without being logged, letter "D"
    interface_complete,   // the full interface: the scanning thread paces itself slower
    autre,                // the server on its own, or any other launch mode: letter "S"
};

class evenements_serveur {
  public:
    virtual ~evenements_serveur() = default;
    // How the program runs (from the application object's launch mode); any thread.
    virtual cadre_execution cadre() const = 0;
    // Whether the operator window is up (the full interface, or the server-only window), so that a
    // "Mont" order can bring it forward, or a handed-over error is shown, which the order turns to the
    // interface of the preferred launch mode; any thread.
    virtual bool fenetre_prete() const = 0;
    // Bring the operator window forward ("Mont" order).
    virtual void montre_fenetre_principale() = 0;
    // Show a server error: a stamped entry ("@...") in the error list, any other text (origin
    // letter first) in the single error window.
    virtual void affiche_erreur(const QString& texte) = 0;
    // Restore a state file received by an "Etat" order.
    virtual void execute_fichier_etat(const QString& chemin) = 0;
    // Ask the operator whether to restore a state file that they opened or dropped.
    virtual void execute_fichier_etat_avec_confirmation(const QString& chemin) = 0;
    // A state file given at launch, opened once the interface is up.
    virtual void fichier_lancement(const QString& chemin) = 0;
    // Quit once the current call has returned ("Quit" order).
    virtual void quitte_par_timer() = 0;
    // Whether an operator can unblock a blocked server (a window offers the button). Without one
    // the server keeps obeying internal instructions, retries what blocked it and unblocks itself.
    virtual bool deblocage_par_operateur() const { return true; }
};

// Records every call as a line ("montre", "erreur <text>", "etat <path>", "confirme <path>",
// "lancement <path>", "quitte"); thread-safe. How the program runs is what the owner sets.
class evenements_sans_interface : public evenements_serveur {
  public:
    cadre_execution cadre() const override { return cadre_; }
    bool fenetre_prete() const override { return fenetre_prete_; }
    void definit_cadre(cadre_execution cadre) { cadre_ = cadre; }
    void definit_fenetre_prete(bool prete) { fenetre_prete_ = prete; }

    void montre_fenetre_principale() override;
    void affiche_erreur(const QString& texte) override;
    void execute_fichier_etat(const QString& chemin) override;
    void execute_fichier_etat_avec_confirmation(const QString& chemin) override;
    void fichier_lancement(const QString& chemin) override;
    void quitte_par_timer() override;

    bool deblocage_par_operateur() const override { return deblocage_par_operateur_; }

    QStringList releve() const;
    void efface();
    bool quitter_demande() const;
    // As a server without windows, when false.
    void definit_deblocage_par_operateur(bool operateur) { deblocage_par_operateur_ = operateur; }

  private:
    void note(const QString& ligne);
    mutable std::mutex verrou_;
    QStringList lignes_;
    bool quitter_ = false;
    std::atomic<cadre_execution> cadre_{cadre_execution::autre};
    std::atomic<bool> fenetre_prete_{false};
    std::atomic<bool> deblocage_par_operateur_{true};
};

// The slot (not owned; null empties it).
void installe_evenements(evenements_serveur* implementation);
evenements_serveur* evenements_installes();
// What the server calls: the installed implementation, a recording one while none is.
evenements_serveur& evenements();

} // namespace veldarix::serveur
