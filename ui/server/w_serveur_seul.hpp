#pragma once
// The server-only window: the whole operator interface of an instance that runs as a server only.
// It says why, and offers to carry on as a server only (the window is put away), to get the full
// operator functions (the main window opens in the same process, on the server settings), to quit,
// and links to the error history, the server folders and the online documentation. It has no close
// box; minimising puts it away too. It comes back when the operator starts the program again (the
// running server is asked to show itself). One instance, created hidden at first use. Main thread.

#include <QWidget>

class QPushButton;

namespace veldarix {

class label_lien;

class w_serveur_seul : public QWidget {
    Q_OBJECT
  public:
    static w_serveur_seul& instance();
    static bool existe();
    // Closes and ends the instance; the next reference makes a new hidden one.
    static void ferme_instance();

    // Shows the window again, as the operator window.
    void restore_depuis_minimisee();

    // Hidden as put away (by "Poursuivre…", by minimising, or at a start as a server only).
    bool minimisee = false;

    QPushButton* bt_poursuivre() const { return bt_poursuivre_; }
    QPushButton* bt_obtenir_toutes_fonctions() const { return bt_obtenir_toutes_fonctions_; }
    QPushButton* bt_arreter() const { return bt_arreter_; }
    label_lien* lien_w_erreur() const { return lien_w_erreur_; }
    label_lien* lien_dossiers() const { return lien_dossiers_; }
    label_lien* lien_documentation() const { return lien_documentation_; }

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    w_serveur_seul();
    void met_de_cote();

    bool fermeture_autorisee_ = false;
    QPushButton* bt_poursuivre_;
    QPushButton* bt_obtenir_toutes_fonctions_;
    QPushButton* bt_arreter_;
    label_lien* lien_w_erreur_;
    label_lien* lien_dossiers_;
    label_lien* lien_documentation_;
};

} // namespace veldarix
