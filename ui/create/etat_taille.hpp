#pragma once
// The sizing state of the create-one pane: the nominal and real bodies of the four size families
// (each family keeps its own, so going from one symbology to another and back finds the previous
// size), the X dimension with its status, the size factor and the legend index in force; the
// settings of the pane's controls that the sizing reads; and the two properties that give the
// bodies of the current symbology.

#include "ui/create/longueur.hpp"

#include <cstdint>

namespace veldarix::creer_un {

// The rows of the target-software pop-up: layout software takes fractional body sizes, office
// software whole ones only.
enum class logiciel_impression { traitement_de_texte = 0, tableur = 1, graphique_ou_pao = 2 };
inline bool est_bureautique(logiciel_impression logiciel) {
    return logiciel != logiciel_impression::graphique_ou_pao;
}

// The rows of the X-dimension unit pop-up.
enum class unite_largeur_x { mm = 0, mil = 1 };

// What the pane's controls say when the sizing runs.
struct contexte_taille {
    std::int64_t numero_codage = 1;
    bool gs1_en_c128 = false;       // the GS1-128 size pop-up is on its row tagged "C128"
    std::int64_t ligne_legende = 0; // the row selected in the legend pop-up
    logiciel_impression logiciel = logiciel_impression::traitement_de_texte;
    resolution_impression resolution;
    unite_largeur_x unite = unite_largeur_x::mm;
};

enum class famille_taille {
    ean_upc,  // EAN-13, EAN-8, UPC-A, UPC-E, ISBN
    itf,      // ITF-14, set at its nominal body
    gs1_128,  // GS1-128 in its own fonts, whole real bodies
    lineaire, // every other symbology, and GS1-128 in the Code 128 fonts
};
famille_taille famille_de(std::int64_t numero_codage, bool gs1_en_c128);
inline famille_taille famille_de(const contexte_taille& contexte) {
    return famille_de(contexte.numero_codage, contexte.gs1_en_c128);
}

// largeur_x_statut: 0 within the limits; 1 and -1 an X above the maximum or below the minimum that
// was accepted.
struct etat_taille {
    std::int64_t corps_nominal_ean_upc = 36;
    longueur corps_reel_ean_upc = longueur::points(36);
    std::int64_t corps_nominal_ITF = 120;
    std::int64_t corps_nominal_GS1_128 = 90;
    std::int64_t corps_reel_GS1_128 = 90; // whole points
    std::int64_t corps_nominal_1D = 36;
    longueur corps_reel_1D = longueur::points(36);
    std::int64_t indice_legende = 1;
    double facteur_taille = 0; // percent
    longueur largeur_x = longueur::mils(0);
    std::int64_t largeur_x_statut = 0;
};

// The bodies of the family in use. A real body written for ITF-14 is dropped (its nominal body is
// its real one); one written for GS1-128 in its own fonts is cut to whole points.
std::int64_t corps_nominal(const etat_taille& etat, famille_taille famille);
void definit_corps_nominal(etat_taille& etat, famille_taille famille, std::int64_t corps);
longueur corps_reel(const etat_taille& etat, famille_taille famille);
void definit_corps_reel(etat_taille& etat, famille_taille famille, longueur corps);

inline std::int64_t corps_nominal(const etat_taille& etat, const contexte_taille& contexte) {
    return corps_nominal(etat, famille_de(contexte));
}
inline longueur corps_reel(const etat_taille& etat, const contexte_taille& contexte) {
    return corps_reel(etat, famille_de(contexte));
}

// After the bodies and the legend index were read from the preferences or a state file: the legend
// index is brought into the rows a legend pop-up has, and every family's bodies into range, so that
// no family divides by a zero body later. The family in use gets a nominal body its fonts exist in
// with the legend row its pop-up will show; the others one that any of their fonts has (a symbology
// change adapts it to the legend then). A real body that is not a number, not above 0 or above 999
// becomes the nominal body.
void repare_corps_importes(etat_taille& etat, std::int64_t numero_codage, bool gs1_en_c128);

} // namespace veldarix::creer_un
