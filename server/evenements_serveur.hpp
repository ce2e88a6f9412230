#pragma once
// What the server engine asks of the rest of the program (windows, the application object). The
// windows implement it; until they exist, and wherever no display is, the headless
// implementation records what would have been shown. Calls may come from the scanning thread:
// an implementation hands window work to the main thread itself.

#include <QString>
#include <QStringList>

#include <mutex>

namespace veldarix::serveur {

class evenements_serveur {
  public:
    virtual ~evenements_serveur() = default;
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
};

// Records every call as a line ("montre", "erreur <text>", "etat <path>", "confirme <path>",
// "lancement <path>", "quitte"); thread-safe.
class evenements_sans_interface : public evenements_serveur {
  public:
    void montre_fenetre_principale() override;
    void affiche_erreur(const QString& texte) override;
    void execute_fichier_etat(const QString& chemin) override;
    void execute_fichier_etat_avec_confirmation(const QString& chemin) override;
    void fichier_lancement(const QString& chemin) override;
    void quitte_par_timer() override;

    QStringList releve() const;
    void efface();
    bool quitter_demande() const;

  private:
    void note(const QString& ligne);
    mutable std::mutex verrou_;
    QStringList lignes_;
    bool quitter_ = false;
};

// The implementation in use (the headless one until another is installed; not owned).
evenements_serveur& evenements();
void installe_evenements(evenements_serveur* implementation);

} // namespace veldarix::serveur
