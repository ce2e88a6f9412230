/*
 * Maps each symbology number to a constant row with its encoder and properties, reached through
 * the whole table, a checked lookup or an unchecked one. Both lookups subtract one from the number
 * to get an index, so they depend on the row order proved at compile time below. VeldarixBasic
 * fetches a row with the checked lookup and calls its encoder with the full argument list, which
 * the adaptors narrow to the encoder's own signature. Nothing here changes at run time, so calls
 * need no set-up or order.
 */
#include "transcription/table_codages.hpp"

#include "transcription/transcription_bibliotheque.hpp"

#include <array>

namespace veldarix::transcription_bibliotheque {

namespace {

using enum sorte_reserves;
using enum sorte_controle;
using enum sorte_parametre;
using enum classe_guillemets;
using enum sorte_detail;

// Each encoder takes its part of the dispatcher's arguments, in their order: the data, then Q the
// quiet-zone flag, N the check-character count, S the special parameter, and the outputs F, R, L, C
// and P. The adaptors below leave out what an encoder does not take.
using s32 = std::u32string;

// Values are positional and follow the members of codage: the three sorte_detail values stand for
// check character, data really encoded and legend, and swapping two of them still compiles.
// Functions with the full signature, c39_code and codabar_code, are named directly; the
// captureless lambdas convert to the encodeur pointer. The rows spell out enum_codage:: because
// pzn and isbn are also names in sorte_parametre.
constexpr std::array<codage, 23> table{{
    {enum_codage::ean_13, U"Ean 13", "Ean", "NLRG", "", optionnelles, ajoute_ou_verifie, sans_parametre,
     false, ean, toujours, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         // N goes unused because this check character is not optional, whatever count the caller
         // passes. C does reach the encoder, and the dispatcher keeps it on success.
         return ean_13_code(d, q, f, r, l, c, p);
     }},
    {enum_codage::ean_8, U"Ean 8", "Ean", "NLRG", "", optionnelles, ajoute_ou_verifie, sans_parametre, false,
     ean, toujours, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return ean_8_code(d, q, f, r, l, c, p);
     }},
    {enum_codage::code_39, U"Code 39", "C39", "NL", "", optionnelles, optionnel, start_stop_code39, false,
     sans_guillemets, si_controle, si_controle, toujours, U"", U"", c39_code},
    {enum_codage::upc_a, U"Upc-A", "Upc", "L", "", optionnelles, ajoute_ou_verifie, sans_parametre, false,
     delimiteurs_de_police, toujours, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return upc_a_code(d, q, f, r, l, c, p);
     }},
    {enum_codage::upc_e, U"Upc-E", "Upc", "L", "", optionnelles, ajoute_ou_verifie, sans_parametre, false,
     delimiteurs_de_police, toujours, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return upc_e_code(d, q, f, r, l, c, p);
     }},
    {enum_codage::c25_non_entrelace, U"Code 2/5 non entrelacé", "S25", "NL", "", optionnelles, optionnel,
     sans_parametre, false, sans_guillemets, si_controle, si_controle, si_controle, U"", U"",
     [](const texte& d, bool q, std::int64_t n, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         // N is forwarded because the check character is optional here; the three si_controle
         // values make the extra columns depend on that same choice.
         return c25ne_code(d, q, n, f, r, l, c, p);
     }},
    {enum_codage::c25_entrelace, U"Code 2/5 entrelacé", "E25", "NL", "", optionnelles, optionnel,
     sans_parametre, false, delimiteurs_de_police, si_controle, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t n, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return c25e_code(d, q, n, f, r, l, c, p);
     }},
    {enum_codage::c128_optimise, U"Code 128 jeux A, B et C optimisés", "C128", "N", "", optionnelles,
     interieur, sans_parametre, true, si_besoin, jamais, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32&, std::int64_t& p) {
         // The encoder has no check output, so the caller's C is left as it was; VeldarixBasic
         // then empties it because the row says interieur. Code that calls encode directly does
         // not get that clearing.
         return c128_o_code(d, q, f, r, l, p);
     }},
    {enum_codage::c128_a, U"Code 128 jeu A seulement", "C128", "NA", "", optionnelles, interieur,
     sans_parametre, true, si_besoin, jamais, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32&, std::int64_t& p) {
         return c128_a_code(d, q, f, r, l, p);
     }},
    {enum_codage::c128_b, U"Code 128 jeu B seulement", "C128", "NB", "", optionnelles, interieur,
     sans_parametre, false, delimiteurs_de_police, jamais, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32&, std::int64_t& p) {
         return c128_b_code(d, q, f, r, l, p);
     }},
    {enum_codage::c128_c, U"Code 128 jeu C seulement", "C128", "NC", "", optionnelles, interieur,
     sans_parametre, false, delimiteurs_de_police, jamais, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32&, std::int64_t& p) {
         return c128_c_code(d, q, f, r, l, p);
     }},
    {enum_codage::gs1_128, U"Ean 128 - GS1 128", "Ean128", "N", "C128", optionnelles, interieur, rapport_gs1,
     false, delimiteurs_de_police, jamais, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32& s, s32& f, s32& r, s32& l, s32&, std::int64_t& p) {
         return c128_ean_GS1_code(d, q, s, f, r, l, p);
     }},
    {enum_codage::itf_14, U"ITF 14", "Itf", "N", "", exigees, ajoute_ou_verifie, sans_parametre, false,
     delimiteurs_de_police, toujours, toujours, toujours, U"", U"",
     [](const texte& d, bool, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         // Q is dropped because the quiet zones are exigees and the encoder takes no flag for
         // them. This is the only row for which sans_option() is true: it has no quiet-zone,
         // check, start and stop or line-end choice, and no special parameter.
         return c25e_itf_code(d, f, r, l, c, p);
     }},
    {enum_codage::codabar, U"Codabar", "Cod", "NL", "", optionnelles, optionnel, start_stop_codabar, false,
     sans_guillemets, si_controle, toujours, toujours, U"", U"", codabar_code},
    {enum_codage::msi, U"MSI", "Msi", "NL", "", optionnelles, optionnel, sans_parametre, false,
     sans_guillemets, si_controle, si_controle, si_controle, U"", U"",
     [](const texte& d, bool q, std::int64_t n, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return msi_code(d, q, n, f, r, l, c, p);
     }},
    {enum_codage::code_s, U"Code S", "E25", "NL", "", optionnelles, optionnel, sans_parametre, false,
     delimiteurs_de_police, si_controle, si_controle, si_controle, U"", U"",
     [](const texte& d, bool q, std::int64_t n, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return c25s_code(d, q, n, f, r, l, c, p);
     }},
    {enum_codage::cip_39, U"CIP 39", "C39", "L", "", optionnelles, ajoute_ou_verifie, sans_parametre, false,
     sans_guillemets, toujours, toujours, toujours,
     U"Le nombre de chiffres est acceptable, mais, en raison d'un cas particulier, ces chiffres constituent "
     U"une information CIP 7 invalide !",
     U"Erreur : nombre CIP 7 invalide",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return c39_cip_code(d, q, f, r, l, c, p);
     }},
    {enum_codage::cip_hr, U"CIP HR", "E25", "L", "", optionnelles, ajoute_ou_verifie, sans_parametre, false,
     delimiteurs_de_police, toujours, toujours, toujours,
     U"Le nombre de chiffres est acceptable, mais, en raison d'un cas particulier, ces chiffres constituent "
     U"une information CIP 7 invalide !",
     U"Erreur : nombre CIP 7 invalide",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         // The special-case texts are the same as in the CIP 39 row, so a change of wording
         // concerns both.
         return c25_ciphr_code(d, q, f, r, l, c, p);
     }},
    {enum_codage::pzn, U"PZN", "C39", "N", "", optionnelles, ajoute_ou_verifie, pzn, false, sans_guillemets,
     toujours, toujours, toujours,
     U"Le nombre de chiffres est acceptable, mais ces chiffres constituent un cas particulier d'une "
     U"information PZN invalide !",
     U"Erreur : numéro PZN invalide",
     [](const texte& d, bool q, std::int64_t, s32& s, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return c39_pzn_code(d, q, s, f, r, l, c, p);
     }},
    {enum_codage::isbn, U"ISBN", "Ean", "NLRG", "", optionnelles, ajoute_ou_verifie, isbn, false,
     sans_guillemets, toujours, toujours, toujours,
     U"Les trois premiers chiffres d'un nombre ISBN doivent être 978 ou 979 !",
     U"Erreur : entête ISBN invalide",
     [](const texte& d, bool q, std::int64_t, s32& s, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return ean_isbn_code(d, q, s, f, r, l, c, p);
     }},
    {enum_codage::pharmacode_italien, U"Italian Pharmacode", "C39", "N", "", optionnelles, sans_controle,
     sans_parametre, false, sans_guillemets, jamais, toujours, toujours,
     U"Information Italian Pharmacode invalide : après décompression, le numéro comporte plus de neuf "
     U"chiffres ! ",
     U"Erreur : information Italian Pharma invalide",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32&, std::int64_t& p) {
         // Six base-32 characters reach 32^6 - 1 = 1,073,741,823, more than nine digits can hold.
         // "ZZZZZZ" gives exactly that value, so c39_ital_code returns cas_particulier, the case
         // the two texts above describe.
         return c39_ital_code(d, q, f, r, l, p);
     }},
    {enum_codage::apb, U"APB", "Msi", "N", "", optionnelles, ajoute_ou_verifie, sans_parametre, false,
     sans_guillemets, toujours, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         return msi_apb_code(d, q, f, r, l, c, p);
     }},
    {enum_codage::cip_128, U"CIP 128", "C128", "NC", "", optionnelles, ajoute_ou_verifie, sans_parametre,
     false, delimiteurs_de_police, toujours, toujours, toujours, U"", U"",
     [](const texte& d, bool q, std::int64_t, s32&, s32& f, s32& r, s32& l, s32& c, std::int64_t& p) {
         // Unlike the other rows with the C128 font head, this one is ajoute_ou_verifie and not
         // interieur, so the C filled by the encoder survives the dispatcher's clearing on
         // success.
         return c128_cip_code(d, q, f, r, l, c, p);
     }},
}};

// Row i holds number i + 1.
constexpr bool rangees_dans_l_ordre() {
    // This also catches a missing row: the array would still have 23 elements, the last one
    // value-initialised with number 0 instead of 23. A row too many does not compile at all.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].valeur() != static_cast<std::int64_t>(i) + 1) {
            return false;
        }
    }
    return true;
}
// Without this check, two swapped rows would build and then send a number to the wrong encoder,
// since neither lookup compares the number with the row it returns.
static_assert(rangees_dans_l_ordre());

} // namespace

// The span views an array of static storage, so it stays valid for the whole run, and the rows
// cannot be changed through it.
std::span<const codage> codages() {
    return table;
}

const codage* cherche_codage(std::int64_t numero) {
    // The range is tested on the signed number before the cast, because 0 or a negative number
    // would otherwise become a huge unsigned index. So 1 gives row 0, 23 gives row 22 (CIP 128),
    // and 0 or 24 gives null, which VeldarixBasic reports as a parameter error.
    return numero >= 1 && numero <= static_cast<std::int64_t>(table.size())
               ? &table[static_cast<std::size_t>(numero - 1)]
               : nullptr;
}

// No range test is made, so numero must be one of the named enumerators; a plain number goes
// through cherche_codage instead. For example, enum_codage::pzn is 19 and reads row 18.
const codage& ligne(enum_codage numero) {
    return table[static_cast<std::size_t>(numero) - 1];
}

} // namespace veldarix::transcription_bibliotheque
