#pragma once
// The command-line window: at each launch, when the client programmer asked for it, shows the command
// line received and the items cut from it before anything is done with them, for 8 seconds. The
// operator may stop the countdown, go on, quit instead, or turn the window off for the next launches
// (written to the server settings file at once). Shown modally, at most once. Main thread.

#include "ui/server/fenetre_temporisee.hpp"

#include <QString>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace veldarix {

namespace fenetres_serveur {
class bouton_menu;
}

// The heading above the items for n items.
QString entete_ligne_decomposee(qsizetype n);

class w_serveur_ligne_commande : public fenetres_serveur::fenetre_temporisee {
    Q_OBJECT
  public:
    w_serveur_ligne_commande();

    // The caller has put the received line and the items (one per line) into the text areas. Shows the
    // window modally for up to 8 seconds; the start-up stage is 7 on return when the operator quits.
    void montre_et_attend(qsizetype nb_items);
    void bt_aide_MouseDown();

    QPlainTextEdit* ta_ligne_recue() const { return ta_ligne_recue_; }
    QPlainTextEdit* ta_ligne_decomposee() const { return ta_ligne_decomposee_; }
    QLabel* label_ligne_decomposee() const { return label_ligne_decomposee_; }
    QLabel* label_titre() const { return label_titre_; }
    QPushButton* bt_stop() const { return bt_stop_; }
    QPushButton* bt_quitter() const { return bt_quitter_; }
    QCheckBox* cb_ne_plus_afficher() const { return cb_ne_plus_afficher_; }
    fenetres_serveur::bouton_menu* bt_aide() const { return bt_aide_; }

  protected:
    void disposition_arretee() override;
    void compte_termine() override;

  private:
    QLabel* label_titre_;
    QLabel* label_ligne_decomposee_;
    QPlainTextEdit* ta_ligne_recue_;
    QPlainTextEdit* ta_ligne_decomposee_;
    fenetres_serveur::bouton_menu* bt_aide_;
    QPushButton* bt_stop_;
    QPushButton* bt_quitter_;
    QCheckBox* cb_ne_plus_afficher_;
};

} // namespace veldarix
