#pragma once
// The server documentation window: four pages that explain the server (what for, how it works, how
// to go further, the online documentation), turned by two arrows, with a link to the matching
// section of the online documentation and a copy of the text (its menu bar's "Édition" and its
// contextual menu). Pages 1 to 3 move the server settings
// pane's walkthrough to the same step; page 3 opens the self-training window when that pane is shown.
// It opens under the pointer the first time, then at the place and size the operator gave it; its
// close box hides it. One instance, created hidden at first use. Main thread.
//
// The server set-up panes open it with montre(n, "lien").

#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/server/ancrages.hpp"

#include <QPointer>
#include <QWidget>

#include <cstdint>

class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace veldarix {

class fleche_droite;
class fleche_gauche;
class label_lien;

class w_serveur_documentation : public fenetre_rattachee<QWidget> {
    Q_OBJECT
  public:
    static w_serveur_documentation& instance();
    static bool existe();

    // Shows page n; origine is "lien" (the panes' links: a visible window blinks back in front) or
    // "bouton" (the arrows).
    void montre(std::int64_t page, const QString& origine);

    // The text area's contextual menu, and the action of one of its captions.
    QMenu* construit_menu_contextuel();
    void choix_menu_contextuel(const QString& legende);

    std::int64_t numero_courant = 0;
    bool positionnee = false;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t h = 0;
    std::int64_t w = 0;

    QLabel* label_titre() const { return label_titre_; }
    QPlainTextEdit* ta_texte() const { return ta_texte_; }
    fleche_gauche* bt_moins() const { return bt_moins_; }
    fleche_droite* bt_plus() const { return bt_plus_; }
    label_lien* lien_serveur_documentation() const { return lien_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its close box does: without a window manager nothing draws that box.
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    w_serveur_documentation();
    void lien_serveur_documentation_Action();

    fenetres_serveur::ancrages ancrages_;
    QLabel* label_titre_;
    QPlainTextEdit* ta_texte_;
    fleche_gauche* bt_moins_;
    fleche_droite* bt_plus_;
    label_lien* lien_;
};

} // namespace veldarix
