#pragma once
// Body size and X dimension of the linear barcodes (every symbology but ITF-14 and GS1-128 in its
// own fonts): the body is chosen so that, at the printer's resolution, a module covers a whole
// number of printer dots, and for office software also so that the body is a whole number of
// points. At its nominal body and at 300 dots per inch a font's module covers p dots (4 for EAN and
// UPC, 3 for the others) and grows with the real body; so with the real body R and the nominal N,
// a module covers t = p × R × r ÷ (N × 300) dots at r dots per inch, n dots need the body
// B(n) = N × n × 300 ÷ (r × p), and n dots are X(n) = n ÷ r inch wide. Crossing the symbology's X
// limits is accepted silently on updates and asked of the operator otherwise.

#include "ui/create/issue_taille.hpp"

#include <cstdint>
#include <optional>

namespace veldarix::creer_un {

struct constantes_lineaires {
    std::int64_t nb_points_nominal; // p: dots per module at the nominal body and 300 dots per inch
    longueur largeur_x_mini;
    std::optional<longueur> largeur_x_maxi; // EAN and UPC only
};
constantes_lineaires constantes_du_codage(std::int64_t numero_codage);

// t for the current bodies.
double points_par_module(const etat_taille& etat, const contexte_taille& contexte);
// B(n) and X(n).
longueur corps_pour_points(std::int64_t n, const etat_taille& etat, const contexte_taille& contexte);
longueur largeur_x_pour_points(std::int64_t n, const contexte_taille& contexte);
// Whether n dots give a body the target software takes: any n ≥ 1 for layout software, a B(n)
// within 0.005 point of a whole number for office software.
bool nb_points_acceptable(std::int64_t n, const etat_taille& etat, const contexte_taille& contexte);

// The first acceptable count after start in the direction of pas (+1 or -1); 0 when there is none
// (none below 1 dot, none above 200 mils).
std::int64_t nb_points_suivant(std::int64_t depart, std::int64_t pas, const etat_taille& etat,
                               const contexte_taille& contexte);
// The acceptable count nearest to the current body, the one within the limits preferred; 0 when
// there is none.
std::int64_t nb_points_le_plus_proche(const etat_taille& etat, const contexte_taille& contexte);

// The question put to the operator before an X beyond a limit ("maxi" when maxi, else "mini").
QString texte_accord_x(mot_taille mot, bool maxi, longueur largeur_x, longueur limite, unite_largeur_x unite);

// Sizes the current linear barcode for the reason the word names.
issue_taille dimensionne_lineaire(const etat_taille& etat, const contexte_taille& contexte, mot_taille mot,
                                  const reponses_taille& reponses = {});

} // namespace veldarix::creer_un
