#pragma once
// The group "Fichier de résultats" that both file panes hold: how their result file is written
// (delimiter, encoding, line end, quoting) and which extra columns follow the font string. The line end
// keeps to what the encoding can hold (the encoding's change moves it; its own menu offers only those);
// the extra-columns button opens its menu and the summary beside it follows. The pane saves the group's
// settings under its own section, in one order for both panes. Main thread only.
#include "foundation/mots_protocole.hpp"
#include "ui/file/jobs/colonnes_supplementaires.hpp"
#include "ui/file/jobs/options_sortie.hpp"

#include <QString>

#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace veldarix {

class popup_enregistrable;
class popup_menu_propre;

class groupe_sortie {
  public:
    // The group across the pane's width, its top at haut in the pane; the quoting rows are the pane's.
    groupe_sortie(QWidget& volet, int haut, const std::vector<options_sortie::ligne_guillemets>& guillemets);
    groupe_sortie(const groupe_sortie&) = delete;
    groupe_sortie& operator=(const groupe_sortie&) = delete;

    // What the writer is given, as the menus stand.
    options_sortie::options options() const;
    // The four menus, then the three column choices (false when absent from the file). A restored pair
    // of encoding and line end that the encoding cannot hold (an edited file) would write records without
    // separators: after an import the line end follows the encoding.
    void import_export_parametres(direction_parametres direction, const QString& section);
    // Enables or disables the menus and the button (the summary stays as it is).
    void activer(bool actif);
    // The summary lists the chosen columns that the current symbology offers.
    void maj_tf_colonnes_a_ajouter();
    // The menus and the button, in the pane's focus order.
    std::vector<QWidget*> ordre_tabulation() const;

    csp_partage_deux::colonnes colonnes_choisies;

    QGroupBox* gb_resultat = nullptr;
    popup_enregistrable* popup_delimiteur_final = nullptr;
    popup_enregistrable* popup_codage_final = nullptr;
    popup_menu_propre* popup_fin_ligne = nullptr;
    popup_enregistrable* popup_guillemets = nullptr;
    QPushButton* bt_colonnes_a_ajouter = nullptr;
    QLineEdit* tf_colonnes_a_ajouter = nullptr;

  private:
    void popup_codage_final_Change();
    bool popup_fin_ligne_MouseDown();
    void bt_colonnes_a_ajouter_MouseDown();

    std::vector<options_sortie::ligne_guillemets> guillemets_;
};

} // namespace veldarix
