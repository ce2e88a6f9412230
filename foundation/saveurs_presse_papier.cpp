/*
 * Keeps one constant table that ties each clipboard flavour to its model name, its MIME type and
 * its text encoding, and answers lookups in it. Going from a flavour to its row is plain indexing,
 * while a name or MIME type is searched for row by row. donnees_texte uses the row's encoding to
 * turn a text into clipboard bytes.
 */
#include "foundation/saveurs_presse_papier.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace veldarix::presse_papier {
namespace {

using codage::encodage;

// RTF is written in its "\ansi" code page (the documents are ASCII but for the font name); HTML and
// the other texts in UTF-8, which receivers of text/html assume when no charset is given.
constexpr std::array<description_saveur, 7> table = {{
    {saveur::texte, "public.utf8-plain-text", "text/plain", encodage::utf8},
    {saveur::texte_mac_roman, "com.apple.traditional-mac-plain-text", "application/x-veldarix-macroman",
     encodage::mac_roman},
    {saveur::rtf, "public.rtf", "text/rtf", encodage::windows_latin_1},
    {saveur::html, "public.html", "text/html", encodage::utf8},
    {saveur::csv, "public.comma-separated-values-text", "text/csv", encodage::utf8},
    {saveur::image, "public.png", "image/png", std::nullopt},
    {saveur::marqueur, "Veldarix", "application/x-veldarix", encodage::utf8},
}};

// description indexes the table by enumeration value, so a row out of order would give a flavour
// another one's types. The list of indices is written by hand: a new flavour needs its number here
// to be checked.
static_assert(std::ranges::all_of(std::array{0, 1, 2, 3, 4, 5, 6},
                                  [](int i) { return static_cast<int>(table[i].valeur) == i; }),
              "the table follows the order of the enumeration");

} // namespace

std::span<const description_saveur> saveurs() {
    return table;
}

// The index is not checked: s must be one of the enumerators. The reference stays valid for the
// whole run, as the table is static.
const description_saveur& description(saveur s) {
    return table[static_cast<std::size_t>(s)];
}

std::optional<saveur> saveur_nommee(std::string_view nom) {
    const auto trouve = std::ranges::find(table, nom, &description_saveur::nom);
    return trouve == table.end() ? std::nullopt : std::optional(trouve->valeur);
}

// The whole string must match: "text/html" gives saveur::html, but "text/html;charset=utf-8" gives
// none.
std::optional<saveur> saveur_du_type_mime(std::string_view type_mime) {
    const auto trouve = std::ranges::find(table, type_mime, &description_saveur::type_mime);
    return trouve == table.end() ? std::nullopt : std::optional(trouve->valeur);
}

QByteArray donnees_texte(saveur s, QStringView texte) {
    const auto e = description(s).encodage;
    if (!e) {
        return {};
    }
    std::string octets;
    codage::ajoute_encode(octets, texte, *e);
    return QByteArray::fromStdString(octets);
}

} // namespace veldarix::presse_papier
