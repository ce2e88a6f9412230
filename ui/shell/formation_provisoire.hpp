#pragma once
// The stand-in of the self-training window until the home-panes family builds it: a small window
// that shows the current step's explanation and its arrows, with the topic list; it keeps the state
// that the main window, the menus and the walkthroughs rely on.

#include "ui/shell/formation.hpp"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace veldarix::shell {

class formation_provisoire : public QWidget, public interface_w_formation {
    Q_OBJECT
  public:
    formation_provisoire();

    // interface_w_formation
    QWidget& fenetre() override { return *this; }
    void montrer() override;
    void cacher() override;
    void maj(std::int64_t mode) override;
    void affiche_etape(const QString& message, const QString& url_savoir_plus, std::int64_t fleches) override;
    bool ne_pas_afficher_au_demarrage() const override { return false; }

    QString message;
    QString url_savoir_plus;
    std::int64_t fleches = 0;

  private:
    void maj_popup();

    QLabel* label_message_;
    QComboBox* popup_formation_;
    QPushButton* fleche_precedente_;
    QPushButton* fleche_suivante_;
    bool placee_ = false;
};

} // namespace veldarix::shell
