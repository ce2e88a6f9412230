#pragma once
// The symbology chooser (content 0, "Choisir le codage des codes à barres"): one catalogue row at a
// time, its name, usage, content, example picture and caption; the user browses the rows with the
// arrows or picks one from the chooser menu (by name, family, usage or keyword). Browsing changes
// nothing outside the pane: the row on show becomes the current symbology only when the main window
// commits it (teste_valide_saisie) as the user leaves the pane, closes its tab, or quits. "Ean 14",
// a number and not a symbology, can be shown but never committed. Main thread only.

#include "foundation/mots_protocole.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace veldarix {

class fleches_haut_bas;
class label_lien;

class csp_objectif_codage : public shell::classe_page,
                            public shell::volet_objectif_codage,
                            public shell::volet_verrouillable {
    Q_OBJECT
  public:
    explicit csp_objectif_codage(QWidget* parent = nullptr);

    // ---- What the shell and the other panes ask ----
    // Makes the row on show the current symbology; false when it is refused, after an alert unless
    // silencieux. A refusal changes neither the current symbology nor the display.
    bool teste_valide_saisie(bool silencieux) override;
    // The content text of the row on show, as the catalogue holds it (CR or LF line ends).
    QString ta_contenu() const override;
    QString tf_codage() const override;

    // "init", "pref" and "etat" show the row of the current symbology, "page" the row at
    // indice_codage; other words change nothing.
    void maj_depuis(mot_maj mot) override;
    // Disables the choice (the menu button, the arrows, the name field) while a file job runs.
    void activer_interface(bool actif) override;

    // Pops the chooser menu at the screen position (x, y + 4) and shows the row picked.
    void menu_codage(int x, int y);

    std::int64_t indice_codage() const { return indice_codage_; }

    QPushButton* bt_codage() const { return bt_codage_; }
    QLineEdit* tf_codage_champ() const { return tf_codage_; }
    fleches_haut_bas* bt_surf() const { return bt_surf_; }
    label_lien* lien_objectif_options() const { return lien_objectif_options_; }
    QWidget* image_exemple() const { return image_exemple_; }
    QLabel* label_legende() const { return label_legende_; }
    QPlainTextEdit* ta_usage() const { return ta_usage_; }
    QPlainTextEdit* ta_contenu_zone() const { return ta_contenu_; }
    label_lien* lien_web() const { return lien_web_; }
    QPushButton* bt_aide() const { return bt_aide_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void bt_codage_MouseDown();
    void tf_codage_MouseDown();
    void bt_surf_Up();
    void bt_surf_Down();
    void lien_objectif_options_Action();
    void lien_web_Action();
    void bt_aide_MouseDown();

    std::int64_t indice_codage_ = 0;
    QString texte_contenu_;

    QPushButton* bt_codage_;
    QLineEdit* tf_codage_;
    fleches_haut_bas* bt_surf_;
    label_lien* lien_objectif_options_;
    QWidget* image_exemple_;
    QLabel* label_legende_;
    QPlainTextEdit* ta_usage_;
    QPlainTextEdit* ta_contenu_;
    label_lien* lien_web_;
    QPushButton* bt_aide_;
};

} // namespace veldarix
