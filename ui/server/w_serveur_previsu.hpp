#pragma once
// The launch-mode preview window: at a start in the timed server-only mode, it says that the program
// runs as a server only, counts 8 seconds down, and offers to launch with or without the operator
// interface, for this launch only or for the next ones too. The countdown's end or "OK" applies the
// choice to the launch mode (and, when asked, to the preferred mode in the server settings file). A
// click on its texts stops the countdown; its help menu leads to the server settings of the full
// interface or to the online documentation. Shown modally, once. Main thread.

#include "ui/server/fenetre_temporisee.hpp"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veldarix {

namespace fenetres_serveur {
class bouton_menu;
}

class w_serveur_previsu : public fenetres_serveur::fenetre_temporisee {
    Q_OBJECT
  public:
    w_serveur_previsu();

    // Starts the countdown and shows the window modally; returns once it has closed, with the
    // launch mode set to 5 (full interface) or 2 (server only).
    void montre();
    // Applies the choice to the launch mode, and to the preferred one when it is to be remembered.
    void traite_choix_operateur();
    // The help menu at the button; carries out its choice.
    void bt_aide_MouseDown();
    void execute_item_aide(const QString& item);

    // A choice to remember whose settings file could not be written: told once the window is gone.
    bool memorisation_echouee() const { return memorisation_echouee_; }

    QRadioButton* radio_lancer(int i) const { return radio_lancer_[i]; }
    QRadioButton* radio_memoriser(int i) const { return radio_memoriser_[i]; }
    QPushButton* bt_quitter() const { return bt_quitter_; }
    fenetres_serveur::bouton_menu* bt_aide() const { return bt_aide_; }
    QLabel* label_titre() const { return label_titre_; }
    QLabel* label_message() const { return label_message_; }

  protected:
    void disposition_arretee() override;
    void compte_termine() override;

  private:
    bool memorisation_echouee_ = false;
    QLabel* label_titre_;
    QLabel* label_message_;
    QRadioButton* radio_lancer_[2];
    QRadioButton* radio_memoriser_[2];
    QPushButton* bt_quitter_;
    fenetres_serveur::bouton_menu* bt_aide_;
};

} // namespace veldarix
