#pragma once
// The single server error window: one server error at a time, titled by where it arose (the origin
// letter that begins its text: "D" running a file, "L" a command line, anything else the scanning of
// the server folder), with the folder menu and "Fermer", which hides it (and ends an instance that
// was started only to report an error). One instance, created hidden at first use. Main thread.

#include "foundation/widgets/fenetre_rattachee.hpp"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace veldarix {

class label_centre;

namespace fenetres_serveur {
class bouton_menu;
}

// The two lines of the title for the text's first character.
QString titre_erreur_simple(const QString& texte);

class w_serveur_erreur_simple : public fenetre_rattachee<QWidget> {
    Q_OBJECT
  public:
    static w_serveur_erreur_simple& instance();
    static bool existe();

    // Shows the text of the slot `vt_serv_erreur_simple_message`: replaced in place when the window
    // is on screen, otherwise centred afresh on the operator window (without one, on the primary screen).
    void montrer();
    void cacher();

    QLabel* label_titre() const { return label_titre_; }
    label_centre* label_message_justifie_centre() const { return label_message_; }
    fenetres_serveur::bouton_menu* bt_afficher() const { return bt_afficher_; }
    QPushButton* bt_fermer() const { return bt_fermer_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    w_serveur_erreur_simple();
    void bt_fermer_Action();

    QLabel* label_titre_;
    label_centre* label_message_;
    fenetres_serveur::bouton_menu* bt_afficher_;
    QPushButton* bt_fermer_;
};

} // namespace veldarix
