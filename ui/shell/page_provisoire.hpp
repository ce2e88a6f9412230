#pragma once
// The stand-in of a pane whose family is not registered (the shell's tests run without the panes): it
// shows the pane's title and records every call of the page protocol it receives ("maj_depuis init",
// "import_export etat export", "montrer", "cacher tout", "quitter" ...), so that the tab host and the
// main window can be seen and tested at work on their own. The about pane's stand-in is also the
// start-up splash: it says that the program is starting, and a click on it ends the wait.

#include "ui/shell/page.hpp"

#include <QStringList>

#include <cstdint>

class QLabel;

namespace veldarix::shell {

// The self-training text of a content's stand-in: the pane it stands for, named between guillemets.
QString message_provisoire(std::int64_t contenu);

class page_provisoire : public classe_page {
    Q_OBJECT
  public:
    page_provisoire(std::int64_t contenu, QWidget* parent = nullptr);

    std::int64_t contenu() const { return contenu_; }

    void maj_depuis(mot_maj mot) override;
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;
    void montrer() override;
    void cacher(const QString& quoi) override;
    bool quitter() override;
    bool interface_active() const override { return interface_active_; }

    // The calls received, oldest first.
    QStringList journal;
    // What quitter and interface_active answer (tests set them).
    bool accepte_de_quitter = true;
    bool interface_active_ = true;

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::int64_t contenu_;
};

} // namespace veldarix::shell
