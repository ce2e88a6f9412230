#pragma once
// The manual font pane, the tab "Gérer polices manuellement": the 141 barcode fonts listed by
// symbology (a tree whose groups open one at a time) or by name, each with where it is installed;
// the action menu, from its button or as the tree's contextual menu, that installs the selected fonts
// into one of the four font folders, uninstalls them or every font, saves them as font files or shows
// a font folder; the link to the automatic font pane. While the font engine works the pane is busy:
// its progress bar in place of the link, its controls, the tabs and the menus disabled.

#include "ui/fonts/regles/actions_manuelles.hpp"
#include "ui/fonts/regles/arbre_polices.hpp"
#include "ui/fonts/volets/controles_polices.hpp"
#include "ui/shell/page.hpp"
#include "ui/shell/rapport_polices_manu.hpp"
#include "ui/shell/services_volets.hpp"

#include <memory>

class QLabel;
class QMenu;
class QProgressBar;
class QTreeWidgetItem;

namespace veldarix {

class label_lien;
class liste_polices;

class csp_polices_manu : public shell::classe_page,
                         public shell::volet_polices_manu,
                         public polices_manu::interface_volet_manuel {
    Q_OBJECT
  public:
    explicit csp_polices_manu(QWidget* parent = nullptr);
    ~csp_polices_manu() override;

    // ---- The page protocol ----
    // "police": every status shown is asked again (rows, openings and selection stay); "init" and
    // "pref": listed again in the mode of the pop-up.
    void maj_depuis(mot_maj mot) override;
    // The list mode, in the preferences file and in state files alike.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction) override;
    // Each showing reads the active fonts again.
    void montrer() override;
    bool interface_active() const override;

    // ---- What the shell and the font engine ask ----
    void affiche_polices_avec_une_selectionnee(const QString& nom_police) override;
    polices_fonctions::interface_progression* pb_polices_manu() override { return barre_.get(); }
    void activer_interface(int n) override;

    // ---- What the actions ask ----
    void definit_occupation(std::int64_t n) override;
    polices_fonctions::rapport_polices& rapport() override { return rapport_; }
    void lister_selon_popup() override;
    QString texte_popup_lister_par() const override;

    // The menu of the actions, composed on the selection (which it records), and the action of a code.
    std::unique_ptr<QMenu> menu_manuel_compose(polices_manu::enum_menu_manuel origine);
    void menu_manuel_traite(std::int64_t code);
    const polices_manu::selection_polices& selection() const { return selection_; }

    QLabel* label_titre() const { return label_titre_; }
    liste_polices* lb_polices() const { return lb_polices_; }
    QLabel* label_polices() const { return label_polices_; }
    QLabel* label_corps() const { return label_corps_; }
    QLabel* label_dossier_installation() const { return label_dossier_installation_; }
    bouton_menu_polices* bt_aide() const { return bt_aide_; }
    bouton_menu_polices* bt_actions_manu() const { return bt_actions_manu_; }
    QLabel* label_selection_multiple() const { return label_selection_multiple_; }
    popup_polices* popup_lister_par() const { return popup_lister_par_; }
    QLabel* label_lister_par() const { return label_lister_par_; }
    QProgressBar* pb_polices() const { return pb_polices_; }
    label_lien* lien_actions_auto() const { return lien_actions_auto_; }

  protected:
    void Event_init_formation_page(QString& message, QString& url) override;
    void Event_init_formation_controles() override;
    void Open() override;

  private:
    void lister_par_codages();
    void lister_par_noms();
    void ajoute_polices(QTreeWidgetItem* parent, const std::vector<polices_manu::ligne_police>& polices);
    void lb_polices_ExpandRow(QTreeWidgetItem* ligne);
    void un_seul_codage_ouvert(QTreeWidgetItem* ouvert);
    void popup_lister_par_Change();
    void bt_actions_manu_MouseDown();
    void lb_polices_ConstructContextualMenu(const QPoint& position);

    polices_manu::selection_polices selection_;
    int memo_popup_lister_par_ = 0;

    QLabel* label_titre_;
    liste_polices* lb_polices_;
    QLabel* label_polices_;
    QLabel* label_corps_;
    QLabel* label_dossier_installation_;
    bouton_menu_polices* bt_aide_;
    bouton_menu_polices* bt_actions_manu_;
    QLabel* label_selection_multiple_;
    popup_polices* popup_lister_par_;
    QLabel* label_lister_par_;
    QProgressBar* pb_polices_;
    label_lien* lien_actions_auto_;
    std::unique_ptr<barre_polices> barre_;
    shell::rapport_polices_manu rapport_;
};

} // namespace veldarix
