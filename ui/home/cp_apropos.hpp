#pragma once
// The about pane (content 14), which is also the start-up splash: the main window opens on it. Over
// its picture it paints the product name, the version, the date and the processor in light grey,
// and "Lancement en cours..." until the start has ended. A click on it during the splash's final wait
// ends the wait; once the program is up, a click goes back to the tab shown last and the link opens
// the product's web site. No settings, no walkthrough.

#include "ui/home/regles/textes_apropos.hpp"
#include "ui/shell/page.hpp"

namespace veldarix {

class label_lien;

// The pane's picture with its texts.
class canvas_apropos : public QWidget {
    Q_OBJECT
  public:
    canvas_apropos(accueil::construction construction, QWidget* parent);

  signals:
    void MouseDown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    accueil::construction construction_;
};

class cp_apropos : public shell::classe_page {
    Q_OBJECT
  public:
    // The build whose texts it shows: this program's unless a test gives another.
    explicit cp_apropos(QWidget* parent = nullptr,
                        accueil::construction construction = accueil::construction_en_cours());

    canvas_apropos* canvas_fond() const { return canvas_fond_; }
    label_lien* label_lien_web() const { return label_lien_web_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void affiche_adresse();
    void canvas_fond_MouseDown();
    void label_lien_web_Action();

    canvas_apropos* canvas_fond_;
    label_lien* label_lien_web_;
};

} // namespace veldarix
