#pragma once
// The manual font pane's action menu, without widgets: the selection of the tree split by font status
// (what the actions then work on), and the menu's items with their counted texts, enabled states and
// action codes, as the selection and the place where the menu opens decide.

#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace veldarix::polices_manu {

// The action codes of the menu's items; 0 and 1 tell where the menu opens.
enum enum_menu_manuel : std::int64_t {
    depuis_bouton = 0, // the button under the tree
    depuis_liste = 1,  // the tree's contextual menu
    installer_ordinateur = 2,
    installer_ordinateur_veldarix = 3,
    installer_utilisateur = 4,
    installer_utilisateur_veldarix = 5,
    voir_ordinateur = 6,
    voir_ordinateur_veldarix = 7,
    voir_utilisateur = 8,
    voir_utilisateur_veldarix = 9,
    desinstaller_selection = 10,
    enregistrer_fichiers = 11,
    expliquer = 12,
    desinstaller_tout = 13,
    deselectionner_tout = 14,
};

// The selected rows of the tree, split by status. The four counts are those of statuses 3, 4, 5, 6.
struct selection_polices {
    QStringList t_noms_polices_selectionnees;
    QStringList t_noms_polices_non_installees;
    QStringList t_noms_polices_installees;
    std::vector<polices_fonctions::enum_polices_statut> t_statuts_polices_installees;
    std::int64_t nb_ordi = 0;
    std::int64_t nb_util = 0;
    std::int64_t nb_ordi_Veldarix = 0;
    std::int64_t nb_util_Veldarix = 0;
};

// One selected row of the tree: its name (column 0) and its status tag (1 for a group row).
struct ligne_selectionnee {
    QString nom;
    std::int64_t statut;
};

// The selection in list order: group rows count for nothing; a font of status 7 or 0 is only selected.
selection_polices compose_selection(const std::vector<ligne_selectionnee>& lignes);

// One item of the menu: a text, an action code (none for a parent or a disabled item), and a
// sub-menu.
struct item_menu {
    QString texte;
    std::optional<std::int64_t> code;
    bool actif = true;
    std::vector<item_menu> sous_menu;
};

// The menu in its order: install, uninstall, save, the explanation (only with nothing selected),
// uninstall all, deselect all, show folder. statut_ligne_courante is the status tag of the tree's
// current row (none without one); it only matters in the contextual menu.
std::vector<item_menu> menu_manuel_compose(const selection_polices& selection, enum_menu_manuel origine,
                                           std::optional<std::int64_t> statut_ligne_courante);

} // namespace veldarix::polices_manu
