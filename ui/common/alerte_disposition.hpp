#pragma once
// The arithmetic of the alert dialog's layout, kept apart from the widgets so it can be checked alone.
#include <vector>

namespace veldarix::alerte_disposition {

// Design sizes of the dialog (pixels).
inline constexpr int largeur_initiale = 480;
inline constexpr int hauteur_initiale = 282;
inline constexpr int hauteur_initiale_label_centre = 232;
inline constexpr int ecart = 16;
inline constexpr int gauche_case = 12;

// A push or bevel button: 1.5 × its height plus the caption's width, at least 80.
int largeur_bouton(int hauteur, int largeur_texte);
// The do-not-show-again check box: the caption's width plus room for the box.
int largeur_case(int largeur_texte);

struct element_rangee {
    int largeur = 0;
    bool case_a_cocher = false;
};

struct disposition {
    int largeur = 0;
    int hauteur = 0;
    int hauteur_label_centre = 0;
    std::vector<int> gauches; // one per element; the check box keeps gauche_case
};

// Sizes the dialog to its bottom row, laid out from the right edge to the left; the dialog grows in
// proportion when the row needs more than the design width.
disposition dimensionne_positionne(const std::vector<element_rangee>& rangee);

struct position_titre {
    int haut = 0;
    int hauteur = 0;
};
// Centres the title on the logo, with room for one line or two.
position_titre place_titre(int haut_logo, int hauteur_logo, double taille_police, bool deux_lignes);

} // namespace veldarix::alerte_disposition
