#pragma once
// The symbology table: one row per symbology number with everything the rest of the program asks
// about a symbology. The dispatcher calls the row's encoder; the parameter check of instruction
// files and command lines, the rule that turns the options pane's choices into the special
// parameter, the quoting rule of result columns, the font family of the font engine, the error texts,
// the catalogue and the options pane read its columns. A new symbology is a new row and its encoder.

#include "transcription/texte.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace veldarix::transcription_bibliotheque {

// The symbology numbers.
enum class enum_codage : std::int64_t {
    ean_13 = 1,
    ean_8 = 2,
    code_39 = 3,
    upc_a = 4,
    upc_e = 5,
    c25_non_entrelace = 6,
    c25_entrelace = 7,
    c128_optimise = 8,
    c128_a = 9,
    c128_b = 10,
    c128_c = 11,
    gs1_128 = 12,
    itf_14 = 13,
    codabar = 14,
    msi = 15,
    code_s = 16,
    cip_39 = 17,
    cip_hr = 18,
    pzn = 19,
    isbn = 20,
    pharmacode_italien = 21,
    apb = 22,
    cip_128 = 23,
};

// Quiet zones: the user's choice, or always there.
enum class sorte_reserves { optionnelles, exigees };

// The check character.
enum class sorte_controle {
    optionnel,         // added when the user asks (Code 39, 2 of 5, Codabar, MSI, Code S)
    ajoute_ou_verifie, // always there: verified when typed, added otherwise
    interieur,         // inside the symbol, never shown apart (Code 128 family)
    sans_controle,     // none (Italian Pharmacode)
};

// What the special parameter carries.
enum class sorte_parametre {
    sans_parametre,
    start_stop_code39,  // "*" start and stop in the legend, "#" not
    start_stop_codabar, // the pair of start and stop letters, lower case when not in the legend
    rapport_gs1,        // output only: the GS1 report; emptied before each call
    pzn,                // "7" or "8"
    isbn,               // the default heading "978" or "979", or empty when the data carries it
};

// How a column of font strings is quoted in a delimited file.
enum class classe_guillemets {
    si_besoin,             // whatever the delimiter: the strings can hold any character
    delimiteurs_de_police, // when the delimiter is ",", ";" or "|", which are glyphs of the font
    ean,                   // "," always (a lead glyph); ";" only with quiet zones (the add-on zone)
    sans_guillemets,       // never: no glyph of the font is a delimiter
};

// Whether an extra result column (check character, data really encoded, legend) makes sense.
enum class sorte_detail { toujours, si_controle, jamais };

using encodeur = std::int64_t (*)(const texte& donnee, bool q, std::int64_t n, std::u32string& s,
                                  std::u32string& f, std::u32string& r, std::u32string& l, std::u32string& c,
                                  std::int64_t& p);

struct codage {
    enum_codage numero;
    std::u32string_view nom; // as the catalogue names it
    // The family of the barcode fonts: its head and the legend letters offered, in the order shown.
    std::string_view tete_police;
    std::string_view lettres_legende;
    // GS1-128 may be set in the Code 128 fonts instead: that head, or empty.
    std::string_view tete_police_variante;
    sorte_reserves reserves;
    sorte_controle controle;
    sorte_parametre parametre;
    bool fins_de_ligne; // line ends may be typed in the data (the options pane's line-end choice)
    classe_guillemets guillemets;
    sorte_detail detail_controle, detail_reelle, detail_legende;
    // The texts of error code 5 (a special case of the data), full and one-line; empty when the
    // symbology has no special case.
    std::u32string_view cas_particulier_complet, cas_particulier_simplifie;
    encodeur encode;

    constexpr std::int64_t valeur() const { return static_cast<std::int64_t>(numero); }
    // Options of the options pane that the symbology uses.
    bool option_reserves() const { return reserves == sorte_reserves::optionnelles; }
    bool option_controle() const { return controle == sorte_controle::optionnel; }
    bool option_start_stop() const {
        return parametre == sorte_parametre::start_stop_code39 ||
               parametre == sorte_parametre::start_stop_codabar;
    }
    bool sans_option() const {
        return !option_reserves() && !option_controle() && !option_start_stop() &&
               parametre != sorte_parametre::pzn && parametre != sorte_parametre::isbn && !fins_de_ligne;
    }
};

// The 23 rows, in number order.
std::span<const codage> codages();

// The row of a symbology number; null for a number that no encoder serves.
const codage* cherche_codage(std::int64_t numero);
const codage& ligne(enum_codage numero);

} // namespace veldarix::transcription_bibliotheque
