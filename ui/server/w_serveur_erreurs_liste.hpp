#pragma once
// The server error list window: the history of server errors (the server error log), kept up to date
// once a second by merging what any instance deposited. It opens in a countdown layout that hides it
// after 8 seconds unless stopped, in a permanent layout, or in the blocked layout while a blocking
// error stops the scanning (its unblock button is then the way out). The lower row keeps the kept
// count for the next session, opens the server folders, clears the history and hides the window.
// One instance, created hidden at first use; hidden, never closed, until the application quits, when
// it trims the log to the kept count. Main thread only.

#include "foundation/widgets/fenetre_rattachee.hpp"
#include "server/journal_erreurs.hpp"
#include "ui/server/ancrages.hpp"

#include <QPointer>
#include <QWidget>

#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace veldarix {
class textfield_entier_positif;
}

namespace veldarix::fenetres_serveur {
class bouton_menu;
}

namespace veldarix {

class w_serveur_erreurs_liste : public fenetre_rattachee<QWidget> {
    Q_OBJECT
  public:
    static w_serveur_erreurs_liste& instance();
    static bool existe();
    ~w_serveur_erreurs_liste() override;

    // Shows the window in the display mode of the slot `vt_serv_erreurs_liste_comment_montrer`: asked for,
    // with the keyboard; opening by itself on a server error, with the keyboard left where the user types.
    void montrer(bool de_lui_meme = false);
    // The layout for a display mode: 0 the countdown, another the permanent layout; the blocked
    // layout whatever the mode while the server is blocked.
    void maj_interface(std::int64_t mode);
    // Stops the refresh and hides the window; the list and the place stay.
    void cacher();
    // The refresh timer's tick (every second while shown).
    void timer_maj_Action();
    // One attempt at the deposit mutex; when had, the log is loaded (once) and the deposit merged.
    void lb_erreurs_maj_demande();

    QTreeWidget* lb_erreurs() const { return lb_erreurs_; }
    QLabel* label_bloque() const { return label_bloque_; }
    QPushButton* bt_debloquer() const { return bt_debloquer_; }
    QProgressBar* pb_jauge() const { return pb_jauge_; }
    QPushButton* bt_arreter_tempo() const { return bt_arreter_tempo_; }
    textfield_entier_positif* tf_nb_non_purge() const { return tf_nb_non_purge_; }
    fenetres_serveur::bouton_menu* bt_afficher() const { return bt_afficher_; }
    QPushButton* bt_vider() const { return bt_vider_; }
    QPushButton* bt_fermer() const { return bt_fermer_; }
    QTimer* timer_maj() const { return timer_maj_; }
    const serveur::journal_erreurs& journal() const { return journal_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    w_serveur_erreurs_liste();
    void bt_fermer_Action();
    void bt_debloquer_Action();
    void montre_lignes_nouvelles();
    void quitte_ou_cache();

    serveur::journal_erreurs journal_;
    fenetres_serveur::ancrages ancrages_;
    std::int64_t lignes_montrees_ = 0;
    bool fenetre_initialisee_ = false;
    std::int64_t cumul_tempo_ = 0;

    QTreeWidget* lb_erreurs_;
    QLabel* label_bloque_;
    QPushButton* bt_debloquer_;
    QProgressBar* pb_jauge_;
    QPushButton* bt_arreter_tempo_;
    QLabel* label_garder_;
    textfield_entier_positif* tf_nb_non_purge_;
    QLabel* label_erreurs_;
    fenetres_serveur::bouton_menu* bt_afficher_;
    QPushButton* bt_vider_;
    QPushButton* bt_fermer_;
    QTimer* timer_maj_;
};

} // namespace veldarix
