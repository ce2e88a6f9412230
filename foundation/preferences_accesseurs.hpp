#pragma once
// The typed preference accessors: each moves one setting between its owner and the pass dictionary,
// under the key section + "_" + name (a control's own name, or the name given). On export the value
// goes into the dictionary; on import a stored value is applied, counted in
// nb_preferences_fi_etat_exportees and its key removed.
// A key absent on import leaves the setting as it is, except for parametre_boolean.

#include "foundation/mots_protocole.hpp"
#include "foundation/preferences_controles.hpp"

#include <QString>

#include <cstdint>
#include <vector>

namespace veldarix::preferences {

// "True" or "False".
void parametre_checkbox(case_a_cocher& controle, direction_parametres direction, const QString& section);
// An absent key on import sets the default.
void parametre_boolean(bool& variable, direction_parametres direction, const QString& section,
                       const QString& nom, bool defaut);

// Decimal digits; on import a decimal text is truncated toward zero (12.9 gives 12).
void parametre_integer(std::int64_t& variable, direction_parametres direction, const QString& section,
                       const QString& nom);
// Shortest text that reads back to the same value, a point as decimal separator.
void parametre_double(double& variable, direction_parametres direction, const QString& section,
                      const QString& nom);
// The elements joined by ","; on import the array is emptied first (an empty text gives an empty array).
void parametre_tableau_integer(std::vector<std::int64_t>& tableau, direction_parametres direction,
                               const QString& section, const QString& nom);

// The selected row's index (-1 for none). On import an index outside the rows changes nothing and
// is not counted; the key is removed all the same.
void parametre_popup(menu_local& menu, direction_parametres direction, const QString& section);

// The text unchanged. On import an empty text empties the control; with the option "chiffres" only
// the digits 0 to 9 are kept; otherwise a text field loses its line ends (the pieces are joined) and
// a text area has each line end (CR, LF or CR LF) made one CR.
void parametre_textfield(champ_texte& champ, direction_parametres direction, const QString& section,
                         const QString& option);
void parametre_textarea(champ_texte& zone, direction_parametres direction, const QString& section,
                        const QString& option);

// The printers' resolutions that a resolution list accepts, in dots per inch: 72 to 3600 (NaN is out).
bool resolution_admise(double valeur);

// Every resolution row followed by ";", then the selected index. On import the key counts at once;
// a list that does not hold up applies nothing. The preferences file puts the list back in the menu;
// a state file merges only the chosen resolution into the menu's rows.
void parametre_popup_resolution(menu_resolution& menu, direction_parametres direction, const QString& section,
                                contexte_parametres contexte);

// Moves a value stored under a legacy key to its current key (replacing any value there), before
// the import reads it. Counts nothing.
void parametre_renomme(const QString& ancienne_section, const QString& ancien_nom,
                       const QString& nouvelle_section, const QString& nouveau_nom);

} // namespace veldarix::preferences
