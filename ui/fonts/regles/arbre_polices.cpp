/*
 * Supplies the rows of a tree that opens level by level. A top row's code is resolved by
 * sous_groupes when it is below 17 and by polices_de_famille from 17 up, and a sub-group's code
 * goes to polices_de_famille in its turn; each of the two answers a code of the other's range with
 * an empty list. The listing by name has no group level and joins the families in a fixed order.
 */
#include "ui/fonts/regles/arbre_polices.hpp"

#include "fonts/familles_polices.hpp"
#include "fonts/statut_polices.hpp"

#include <array>

namespace veldarix::polices_manu {

namespace {

// The font families by group code 17 to 37: prefix and style suffix; the body sizes are the family
// table's.
struct famille {
    std::int64_t code;
    const char* prefixe;
    char lettre;
};

// Prefix and suffix together identify a family: EanT stands here four times, told apart by R, L, G
// and N. A new family needs a row here and its code in ordre_noms, or the listing by name leaves
// it out.
constexpr std::array<famille, 21> familles{{
    {17, "EanT", 'R'},    {18, "EanT", 'L'},  {19, "EanT", 'G'},  {20, "EanT", 'N'},  {21, "C39T", 'L'},
    {22, "C39T", 'N'},    {23, "UpcT", 'L'},  {24, "CodT", 'L'},  {25, "CodT", 'N'},  {26, "MsiT", 'L'},
    {27, "MsiT", 'N'},    {28, "E25T", 'L'},  {29, "E25T", 'N'},  {30, "S25T", 'L'},  {31, "S25T", 'N'},
    {32, "ItfT", 'N'},    {33, "C128T", 'A'}, {34, "C128T", 'B'}, {35, "C128T", 'C'}, {36, "C128T", 'N'},
    {37, "Ean128T", 'N'},
}};

// The order of the listing by name, by family code.
constexpr std::array<std::int64_t, 21> ordre_noms{33, 34, 35, 36, 21, 22, 24, 25, 28, 29, 37,
                                                  19, 18, 20, 17, 32, 26, 27, 30, 31, 23};

} // namespace

const std::vector<ligne_groupe>& lignes_codages() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. APB (7) opens into sub-groups, while CIP HR (28) and ISBN (18) lead straight to a
    // family's fonts.
    static const std::vector<ligne_groupe> lignes{
        {QStringLiteral("APB"), 7},
        {QStringLiteral("CIP 128"), 15},
        {QStringLiteral("CIP 39"), 21},
        {QStringLiteral("CIP HR"), 28},
        {QStringLiteral("Codabar"), 6},
        {QStringLiteral("Code 128 jeu A seulement"), 13},
        {QStringLiteral("Code 128 jeu B seulement"), 14},
        {QStringLiteral("Code 128 jeu C seulement"), 15},
        {QStringLiteral(u"Code 128 jeux A, B et C optimisés"), 36},
        {QStringLiteral(u"Code 2/5 entrelacé"), 9},
        {QStringLiteral(u"Code 2/5 non entrelacé"), 11},
        {QStringLiteral("Code 39"), 2},
        {QStringLiteral("Code S"), 10},
        {QStringLiteral("Ean 128 - GS1 128"), 37},
        {QStringLiteral("Ean 13"), 1},
        {QStringLiteral("Ean 8"), 1},
        {QStringLiteral("ISBN"), 18},
        {QStringLiteral("Italian Pharmacode"), 22},
        {QStringLiteral("ITF 14"), 32},
        {QStringLiteral("MSI"), 7},
        {QStringLiteral("PZN"), 22},
        {QStringLiteral("Upc-A"), 23},
        {QStringLiteral("Upc-E"), 23},
    };
    return lignes;
}

std::vector<ligne_groupe> sous_groupes(std::int64_t code) {
    // Groups 13, 14 and 15 each end with this same row, so family 36 is reached from all three.
    const QString code_128_sans_legende = QStringLiteral(u"Code 128 jeux A, B et C, sans légende");
    switch (code) {
    case 1:
        return {{QStringLiteral(u"Ean 13 et 8, légende standard"), 18},
                {QStringLiteral(u"Ean 13 et 8, légende réduite"), 17},
                {QStringLiteral(u"Ean 13 et 8, légende renforcée"), 19},
                {QStringLiteral(u"Ean 13 et 8, sans légende"), 20}};
    case 2:
        return {{QStringLiteral(u"Code 39, avec légende"), 21},
                {QStringLiteral(u"Code 39, sans légende"), 22}};
    case 6:
        return {{QStringLiteral(u"Codabar, avec légende"), 24},
                {QStringLiteral(u"Codabar, sans légende"), 25}};
    case 7:
        return {{QStringLiteral(u"MSI, avec légende"), 26}, {QStringLiteral(u"MSI, sans légende"), 27}};
    case 9:
        return {{QStringLiteral(u"Code 2/5 entrelacé, avec légende"), 28},
                {QStringLiteral(u"Code 2/5 entrelacé, sans légende"), 29}};
    // Leads to the same families 28 and 29 as group 9; only the titles differ, so the two groups
    // cannot share a code.
    case 10:
        return {{QStringLiteral(u"Code S, avec légende"), 28}, {QStringLiteral(u"Code S, sans légende"), 29}};
    case 11:
        return {{QStringLiteral(u"Code 2/5 non entrelacé, avec légende"), 30},
                {QStringLiteral(u"Code 2/5 non entrelacé, sans légende"), 31}};
    case 13:
        return {{QStringLiteral(u"Code 128 jeu A seulement, avec légende"), 33}, {code_128_sans_legende, 36}};
    case 14:
        return {{QStringLiteral(u"Code 128 jeu B seulement, avec légende"), 34}, {code_128_sans_legende, 36}};
    case 15:
        return {{QStringLiteral(u"Code 128 jeu C seulement, avec légende"), 35}, {code_128_sans_legende, 36}};
    default:
        return {};
    }
}

std::vector<ligne_police> polices_de_famille(std::int64_t code) {
    std::vector<ligne_police> polices;
    for (const famille& f : familles) {
        // Codes are unique in the table, so at most one row passes; the symbology codes 1 to 15
        // match none and leave the list empty.
        if (f.code != code)
            continue;
        const QString prefixe = QLatin1String(f.prefixe);
        // A family without a row in the family table yields no fonts rather than an error. For
        // code 33 and body size 24, the name is built from "C128T", 24 and 'A', which gives
        // C128T24A.
        if (const auto* r = polices_fonctions::rangee(prefixe, QLatin1Char(f.lettre)))
            for (const std::int64_t corps : r->corps)
                polices.push_back(
                    {polices_fonctions::nom_police(prefixe, corps, QLatin1Char(f.lettre)), corps});
    }
    return polices;
}

std::vector<ligne_police> polices_par_noms() {
    std::vector<ligne_police> polices;
    // Each family code stands once in this order, so a font reached from several symbologies is
    // listed once here. Within EanT, the codes 19, 18, 20, 17 give the suffix order G, L, N, R.
    for (const std::int64_t code : ordre_noms) {
        const std::vector<ligne_police> famille = polices_de_famille(code);
        polices.insert(polices.end(), famille.begin(), famille.end());
    }
    return polices;
}

QString retourne_string_statut(std::int64_t statut) {
    using namespace polices_fonctions;
    switch (statut) {
    case statut_indetermine:
        return QStringLiteral(u"installation indéterminée");
    case statut_non_installee:
        return QStringLiteral(u"non installée");
    case statut_ordinateur:
        return QStringLiteral("dossier ordinateur");
    case statut_utilisateur:
        return QStringLiteral("dossier utilisateur");
    case statut_ordinateur_veldarix:
        return QStringLiteral("dossier Veldarix ordinateur");
    case statut_utilisateur_veldarix:
        return QStringLiteral("dossier Veldarix utilisateur");
    case statut_ailleurs:
        return QStringLiteral(u"installation spéciale");
    // The group tag 1 ends here too, so a group row gets no status text.
    default:
        return {};
    }
}

} // namespace veldarix::polices_manu
