#pragma once
// Sizing by family, the two fixed ladders, heights and legends of the create-one pane. A sizing
// request goes to the ITF-14 ladder, to the GS1-128 ladder (GS1-128 in its own fonts) or to the
// linear sizing. The height arrows move to another nominal body of the family (taller or shorter
// bars) keeping the module width; a legend switched on or off moves to the same place in the list
// with or without a legend; a new symbology brings the nominal body into its fonts' list for the
// legend it shows, so that the current font always exists.

#include "ui/create/issue_taille.hpp"

namespace veldarix::creer_un {

// By the family head: "Itf" to the ITF-14 ladder, "Ean128" to the GS1-128 ladder, the others to
// the linear sizing.
issue_taille maj_dimensionnement(const etat_taille& etat, const contexte_taille& contexte, mot_taille mot,
                                 const reponses_taille& reponses = {});

// ITF-14: nominal bodies 75 to 144 with X 25 to 48 mils, size factor 62.5 to 120 % of 40 mils.
issue_taille dimensionne_itf(const etat_taille& etat, mot_taille mot);
// GS1-128 in its own fonts: nominal bodies 56 to 60 (X 0.25 to 0.60 mm), then 90 set at any whole
// body from 59 to 108 points (X = body ÷ 90 mm); the size factor is X in percent of 1 mm.
issue_taille dimensionne_gs1_128(const etat_taille& etat, mot_taille mot);

// The height arrows ("+", "-") and a legend switched off (sans_legende, "LN") or on ("NL").
enum class mot_hauteur { plus, moins, sans_legende, avec_legende };
issue_taille change_hauteur(const etat_taille& etat, const contexte_taille& contexte, mot_hauteur mot,
                            const reponses_taille& reponses = {});

// A legend row chosen by the operator, legend index in force before it; the pane then keeps the row
// chosen as the legend index in force.
enum class suite_legende {
    sans_legende,   // the new row is 0: change_hauteur with sans_legende
    avec_legende,   // from row 0 to a legend: change_hauteur with avec_legende
    recharge_police // another legend of the same bodies: the font name and the drawing only
};
suite_legende suite_du_choix_de_legende(std::int64_t indice_avant, std::int64_t ligne_choisie);

// After the legend pop-up was refilled for a new symbology (contexte.ligne_legende the row it now
// shows, etat.indice_legende still the row of the previous symbology): the nominal body goes to the
// same place in the list with or without a legend, or, when it is still not one of the fonts' bodies,
// to the nearest of them; the real body keeps its ratio to it, office software then asks for a
// whole body ("precodage"). The legend index in force becomes the row shown.
issue_taille maj_legende_f_codage(const etat_taille& etat, const contexte_taille& contexte);

// The same for the other refills of the legend pop-up (a change to ITF-14 or GS1-128, whose bodies
// do not follow a legend; a new GS1-128 size row; preferences or a state file): the legend index in
// force becomes the row shown, and a nominal body the fonts do not have goes to the nearest one
// they have.
issue_taille accorde_corps_a_la_legende(const etat_taille& etat, const contexte_taille& contexte);

} // namespace veldarix::creer_un
