/*
 * Computes the alert's sizes and positions from plain numbers. The button and check box widths
 * feed the row, whose total need fixes the dialog's size before positions are counted back from
 * its right edge.
 */
#include "ui/common/alerte_disposition.hpp"

#include <algorithm>
#include <cmath>

namespace veldarix::alerte_disposition {

int largeur_bouton(int hauteur, int largeur_texte) {
    return std::max(80, static_cast<int>(1.5 * hauteur + largeur_texte));
}

int largeur_case(int largeur_texte) {
    return largeur_texte + 30;
}

disposition dimensionne_positionne(const std::vector<element_rangee>& rangee) {
    // One gap before the first element and one after each: three of 200 need 16 + 3 × 216 = 664,
    // so the factor is 664 / 480 and the height becomes 391.
    int besoin = ecart;
    for (const auto& element : rangee)
        besoin += element.largeur + ecart;

    double facteur = 1.0;
    disposition resultat;
    resultat.largeur = static_cast<int>(std::ceil(largeur_initiale * facteur));
    if (resultat.largeur < besoin) {
        facteur = static_cast<double>(besoin) / largeur_initiale;
        resultat.largeur = besoin;
    }
    resultat.hauteur = static_cast<int>(std::ceil(hauteur_initiale * facteur));
    resultat.hauteur_label_centre = static_cast<int>(std::floor(hauteur_initiale_label_centre * facteur));

    int gauche_precedente = resultat.largeur;
    for (const auto& element : rangee) {
        // A check box takes no place in the right-to-left run, unless it comes first.
        if (element.case_a_cocher && !resultat.gauches.empty()) {
            resultat.gauches.push_back(gauche_case);
            continue;
        }
        gauche_precedente = gauche_precedente - ecart - element.largeur;
        resultat.gauches.push_back(gauche_precedente);
    }
    return resultat;
}

position_titre place_titre(int haut_logo, int hauteur_logo, double taille_police, bool deux_lignes) {
    const double centre = haut_logo + hauteur_logo / 2.0;
    const double lignes = deux_lignes ? 2.0 : 1.0;
    // Half the height goes above the centre: two lines at 10 give 24, starting 12 higher.
    return {static_cast<int>(centre - 0.6 * lignes * taille_police),
            static_cast<int>(1.2 * lignes * taille_police)};
}

} // namespace veldarix::alerte_disposition
