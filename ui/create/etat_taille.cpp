/*
 * Routes reads and writes of the nominal and real bodies to the fields of the size family in use,
 * and repairs those bodies after they are loaded. The family comes from the head of the font name,
 * and callers pass it to the accessors instead of choosing a field themselves. The accessors also
 * hide that the families store real bodies differently: as a length, as whole points, or not at
 * all for ITF. The repair goes through the same accessors, family by family, and must run before a
 * size is computed from loaded values, since resizing divides by the nominal body.
 */
#include "ui/create/etat_taille.hpp"

#include "ui/create/tables_codage.hpp"

#include <algorithm>
#include <vector>

namespace veldarix::creer_un {

// The flag can change the family for the same symbology number, so both values must be passed
// together. A head that matches none of the names, including an empty one, falls into the linear
// family.
famille_taille famille_de(std::int64_t numero_codage, bool gs1_en_c128) {
    // The fonts decide: the EAN and UPC fonts, the ITF-14 and the GS1-128 fonts have sizes of their own.
    const QString tete = entete_nom_polices(numero_codage, gs1_en_c128);
    if (tete == u"Ean" || tete == u"Upc")
        return famille_taille::ean_upc;
    if (tete == u"Itf")
        return famille_taille::itf;
    if (tete == u"Ean128")
        return famille_taille::gs1_128;
    return famille_taille::lineaire;
}

// The linear case leaves the switch and shares the final return, so the function returns a value
// on every path while the compiler can still warn about a family added to the enum and not
// handled.
std::int64_t corps_nominal(const etat_taille& etat, famille_taille famille) {
    switch (famille) {
    case famille_taille::ean_upc:
        return etat.corps_nominal_ean_upc;
    case famille_taille::itf:
        return etat.corps_nominal_ITF;
    case famille_taille::gs1_128:
        return etat.corps_nominal_GS1_128;
    case famille_taille::lineaire:
        break;
    }
    return etat.corps_nominal_1D;
}

// Only the nominal body is written. A caller that wants the module width kept must scale the real
// body itself, using the nominal body it read beforehand.
void definit_corps_nominal(etat_taille& etat, famille_taille famille, std::int64_t corps) {
    switch (famille) {
    case famille_taille::ean_upc:
        etat.corps_nominal_ean_upc = corps;
        return;
    case famille_taille::itf:
        etat.corps_nominal_ITF = corps;
        return;
    case famille_taille::gs1_128:
        etat.corps_nominal_GS1_128 = corps;
        return;
    case famille_taille::lineaire:
        etat.corps_nominal_1D = corps;
        return;
    }
}

// ITF has no stored real body, so it changes as soon as its nominal one does. Code that needs the
// old value must read it before calling definit_corps_nominal.
longueur corps_reel(const etat_taille& etat, famille_taille famille) {
    switch (famille) {
    case famille_taille::ean_upc:
        return etat.corps_reel_ean_upc;
    case famille_taille::itf:
        return longueur::points(static_cast<double>(etat.corps_nominal_ITF));
    case famille_taille::gs1_128:
        return longueur::points(static_cast<double>(etat.corps_reel_GS1_128));
    case famille_taille::lineaire:
        break;
    }
    return etat.corps_reel_1D;
}

void definit_corps_reel(etat_taille& etat, famille_taille famille, longueur corps) {
    switch (famille) {
    case famille_taille::ean_upc:
        etat.corps_reel_ean_upc = corps;
        return;
    case famille_taille::itf:
        return;
    case famille_taille::gs1_128:
        // The cast cuts towards zero and does not round: 66.7 points is stored as 66, so a ratio
        // applied and then reversed may not give back the same body.
        etat.corps_reel_GS1_128 = static_cast<std::int64_t>(corps.en_points());
        return;
    case famille_taille::lineaire:
        etat.corps_reel_1D = corps;
        return;
    }
}

namespace {

// The upper bound of the scan below: a symbology numbered higher would not contribute its bodies
// until this is raised.
constexpr std::int64_t dernier_codage = 23;

// Every nominal body that some font of the family has, ascending.
std::vector<std::int64_t> corps_de_la_famille(famille_taille famille) {
    // Both values of the flag and both legend cases are tried for each number, because each may
    // lead to other fonts. The same body therefore turns up many times.
    std::vector<std::int64_t> corps;
    for (std::int64_t numero = 1; numero <= dernier_codage; ++numero)
        for (const bool c128 : {false, true})
            if (famille_de(numero, c128) == famille)
                for (const std::int64_t indice : {0, 1})
                    for (const std::int64_t c : corps_nominal_possibles(numero, c128, indice))
                        corps.push_back(c);
    // Sorting must come first, as unique removes only neighbouring duplicates. It also makes the
    // first element the smallest body, which the repair uses as its fallback.
    std::ranges::sort(corps);
    const auto [debut, fin] = std::ranges::unique(corps);
    corps.erase(debut, fin);
    return corps;
}

// The value is in points: 0 and 999.5 are refused, 0.5 and 999 are accepted.
bool reel_admis(double corps) {
    return corps > 0 && corps <= 999; // false for NaN as well
}

} // namespace

void repare_corps_importes(etat_taille& etat, std::int64_t numero_codage, bool gs1_en_c128) {
    // This comes first because the legend row retained for the family in use is worked out from
    // this index further down.
    etat.indice_legende = std::clamp<std::int64_t>(etat.indice_legende, 0, 3);
    const famille_taille en_cours = famille_de(numero_codage, gs1_en_c128);
    // The four families are repaired, not just the one in use, because each keeps its own bodies
    // and may become current at the next symbology change.
    for (const famille_taille famille :
         {famille_taille::ean_upc, famille_taille::itf, famille_taille::gs1_128, famille_taille::lineaire}) {
        const std::vector<std::int64_t> possibles =
            famille == en_cours
                ? corps_nominal_possibles(
                      numero_codage, gs1_en_c128,
                      ligne_legende_retenue(liste_legende_du_codage(numero_codage, gs1_en_c128),
                                            etat.indice_legende))
                : corps_de_la_famille(famille);
        // An unknown nominal body becomes the first of the list, not the nearest. With an empty
        // list there is nothing to check against and it stays as loaded.
        if (!possibles.empty() &&
            std::ranges::find(possibles, corps_nominal(etat, famille)) == possibles.end())
            definit_corps_nominal(etat, famille, possibles.front());
        // The nominal body is settled before this test, since it replaces a bad real one. ITF is
        // left out because its real body is its nominal one. A real body within range is kept as
        // it is, even if the nominal body was just replaced.
        if (famille != famille_taille::itf && !reel_admis(corps_reel(etat, famille).en_points()))
            definit_corps_reel(etat, famille,
                               longueur::points(static_cast<double>(corps_nominal(etat, famille))));
    }
}

} // namespace veldarix::creer_un
