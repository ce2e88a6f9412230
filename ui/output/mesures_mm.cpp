#include "ui/output/mesures_mm.hpp"

#include <array>

namespace veldarix::dessin_code_barres {

namespace {

enum codage : std::int64_t {
    gs1_128 = 12,
    itf_14 = 13,
};

struct rangee_itf {
    double corps;
    double hauteur_mm; // bearer frame included
};

constexpr std::array<rangee_itf, 7> table_itf = {{
    {75, 29.4},
    {84, 31.9},
    {96, 35},
    {108, 38.3},
    {120, 41.4},
    {132, 44.6},
    {144, 47.8},
}};

// Points to millimetres (25.4 / 72 = 127 / 360) in one division of the whole product: a length that
// is exactly on a half of the last decimal shown stays on it (90 points are 31.75 mm, not a hair
// less), so the figure rounds it up as every figure is rounded.
double millimetres(double produit_points, double diviseur = 1) {
    return produit_points * 127 / (diviseur * 360);
}

} // namespace

double calcule_hauteur_cb_itf(double corps_reel) {
    for (const auto& r : table_itf)
        if (r.corps == corps_reel)
            return r.hauteur_mm;
    return 0;
}

double calcule_largeur_cb(const grandeurs_sortie& g) {
    if (g.unites_par_em <= 0)
        return 0;
    return millimetres(g.largeur_unites * g.corps_reel, g.unites_par_em);
}

double calcule_hauteur_cb(const grandeurs_sortie& g) {
    if (g.numero_codage == itf_14)
        return calcule_hauteur_cb_itf(g.corps_reel);
    if (g.numero_codage == gs1_128 && g.polices_gs1_128)
        return g.facteur_taille > 60 ? 31.8 * g.facteur_taille / 100.0 : 20.0;
    return millimetres(g.corps_reel * double(g.nb_lignes));
}

} // namespace veldarix::dessin_code_barres
