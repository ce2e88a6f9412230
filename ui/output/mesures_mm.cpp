#include "ui/output/mesures_mm.hpp"

#include <array>

namespace veldarix::dessin_code_barres {

namespace {

enum codage : std::int64_t {
    ean_13 = 1,
    ean_8 = 2,
    upc_a = 4,
    upc_e = 5,
    gs1_128 = 12,
    itf_14 = 13,
    isbn = 20,
};

struct rangee_itf {
    double corps;
    double largeur_mm;
    double hauteur_mm;
};

constexpr std::array<rangee_itf, 7> table_itf = {{
    {75, 99, 29.4},
    {84, 109, 31.9},
    {96, 125, 35},
    {108, 139, 38.3},
    {120, 153.5, 41.4},
    {132, 168, 44.6},
    {144, 182.5, 47.8},
}};

const rangee_itf* rangee_du_corps(double corps_reel) {
    for (const auto& r : table_itf)
        if (r.corps == corps_reel)
            return &r;
    return nullptr;
}

bool est_ean_upc(std::int64_t numero) {
    return numero == ean_13 || numero == isbn || numero == ean_8 || numero == upc_a || numero == upc_e;
}

} // namespace

double calcule_largeur_cb_itf(double corps_reel) {
    const rangee_itf* r = rangee_du_corps(corps_reel);
    return r ? r->largeur_mm : 0;
}

double calcule_hauteur_cb_itf(double corps_reel) {
    const rangee_itf* r = rangee_du_corps(corps_reel);
    return r ? r->hauteur_mm : 0;
}

std::int64_t modules_ean_upc(const grandeurs_sortie& g) {
    const bool ean_13_ou_isbn = g.numero_codage == ean_13 || g.numero_codage == isbn;
    const bool marge_gauche = g.legende || g.reserves;
    std::int64_t m = 0;
    if (ean_13_ou_isbn)
        m = marge_gauche ? 106 : 95;
    else if (g.numero_codage == ean_8)
        m = marge_gauche ? 74 : 67;
    else if (g.numero_codage == upc_a)
        m = 104;
    else
        m = 60;
    const std::int64_t extension =
        g.chiffres_extension == 5 || g.chiffres_extension == 2 ? g.chiffres_extension : 0;
    if (g.reserves || extension > 0)
        m += g.numero_codage == upc_a || g.numero_codage == upc_e ? 9 : 7;
    if (extension == 2)
        m += 16;
    else if (extension == 5)
        m += 43;
    if (extension > 0 && g.reserves)
        m += 5;
    return m;
}

double calcule_largeur_cb_ean_upc(const grandeurs_sortie& g) {
    return g.facteur_taille * double(modules_ean_upc(g)) * module_ean_upc_mm / 100.0;
}

double calcule_largeur_cb(const grandeurs_sortie& g) {
    if (g.numero_codage == itf_14)
        return calcule_largeur_cb_itf(g.corps_reel);
    if (est_ean_upc(g.numero_codage))
        return calcule_largeur_cb_ean_upc(g);
    return double(g.largeur_points) * millimetres_par_point;
}

double calcule_hauteur_cb(const grandeurs_sortie& g) {
    if (g.numero_codage == itf_14)
        return calcule_hauteur_cb_itf(g.corps_reel);
    if (g.numero_codage == gs1_128)
        return g.facteur_taille > 60 ? 31.8 * g.facteur_taille / 100.0 : 20.0;
    return g.corps_reel * double(g.nb_lignes) * millimetres_par_point;
}

} // namespace veldarix::dessin_code_barres
