#pragma once
// The welcome pane (content 13), shown after the start-up splash unless "ne pas afficher au démarrage"
// is ticked. It offers the self-training mode or the expert mode in four stages: 0 welcome, 1 notes
// for users of an older version (with links to the two font panes), 2 self-training chosen, 3 expert
// chosen. Its box "ne pas afficher au démarrage" is the self-training window's box too: each follows
// the other, and the preferences file keeps it (section "acceuil"); state files hold nothing of it.

#include "ui/common/case_enregistrable.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/services_volets.hpp"

class QLabel;
class QPushButton;

namespace veldarix {

class label_centre;
class label_lien;

class cp_accueil : public shell::classe_page, public shell::volet_accueil {
    Q_OBJECT
  public:
    explicit cp_accueil(QWidget* parent = nullptr);

    // ---- volet_accueil ----
    std::int64_t stade_initial() const override { return stade_initial_; }
    // Draws stage n: title, message and controls; another n empties the message only.
    void affiche_stade_accueil(std::int64_t n) override;
    void transfert_en_cacher_w_formation() override;
    void reprend_version_anterieure() override { stade_initial_ = 1; }
    void definit_ne_pas_afficher_au_demarrage(bool coche) override;

    // ---- The page protocol ----
    // "init" draws the first stage; other words do not concern the pane.
    void maj_depuis(mot_maj mot) override;
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;

    // The stage drawn last; it decides what "OK" does.
    std::int64_t stade_reel() const { return stade_reel_; }

    QPushButton* bt_formation() const { return bt_formation_; }
    label_centre* label_message() const { return label_message_; }
    case_enregistrable* cb_ne_pas_afficher_au_demarrage() const { return cb_ne_pas_afficher_au_demarrage_; }
    QPushButton* bt_expert() const { return bt_expert_; }
    QPushButton* bt_ok() const { return bt_ok_; }
    label_lien* lien_version_5() const { return lien_version_5_; }
    QLabel* canvas_logo() const { return canvas_logo_; }
    label_lien* lien_polices_auto() const { return lien_polices_auto_; }
    label_lien* lien_polices_manu() const { return lien_polices_manu_; }
    QLabel* label_titre() const { return label_titre_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Open() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void bt_ok_Action();
    // A font pane in the welcome pane's place, with the self-training window on its walkthrough.
    void montre_volet_polices(std::int64_t contenu);

    std::int64_t stade_initial_ = 0;
    std::int64_t stade_reel_ = 0;
    int hauteur_initiale_label_message_ = 0;

    QPushButton* bt_formation_;
    label_centre* label_message_;
    case_enregistrable* cb_ne_pas_afficher_au_demarrage_;
    QPushButton* bt_expert_;
    QPushButton* bt_ok_;
    label_lien* lien_version_5_;
    QLabel* canvas_logo_;
    label_lien* lien_polices_auto_;
    label_lien* lien_polices_manu_;
    QLabel* label_titre_;
};

} // namespace veldarix
