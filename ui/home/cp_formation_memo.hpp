#pragma once
// The state-memo pane (content 15), seen in self-training mode: asked to save the program's state,
// the main window shows it instead of the save dialog. It explains what a state file is and where
// the same actions lie in expert mode, saves or restores a state file with its two buttons, and
// links back to the tab shown last. No settings, no state of its own.

#include "ui/shell/page.hpp"

class QLabel;
class QPushButton;

namespace veldarix {

class label_centre;
class label_lien;

class cp_formation_memo : public shell::classe_page {
    Q_OBJECT
  public:
    explicit cp_formation_memo(QWidget* parent = nullptr);

    QLabel* label_titre() const { return label_titre_; }
    label_centre* label_message() const { return label_message_; }
    QPushButton* bt_enregistrer() const { return bt_enregistrer_; }
    QPushButton* bt_restaurer() const { return bt_restaurer_; }
    label_lien* lien_revenir() const { return lien_revenir_; }
    QLabel* canvas_logo() const { return canvas_logo_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;

  private:
    QLabel* canvas_logo_;
    QLabel* label_titre_;
    label_centre* label_message_;
    QPushButton* bt_enregistrer_;
    QPushButton* bt_restaurer_;
    label_lien* lien_revenir_;
};

} // namespace veldarix
