// The rows of the encoding and line-end pop-ups of the client programming pane.

#include "ui/server_setup/exemples/choix_exemple.hpp"

#include "ui/file/jobs/options_sortie.hpp"

#include <array>

namespace veldarix::serveur_programmer {

namespace {

using codage::encodage;

// The row text is the lookup key, since encodage alone cannot tell a row with a byte-order mark
// from the one without: both UTF-8 rows hold the same value. The first row is also the fallback of
// encodage_de_texte, so moving it changes that result. The marks contain no zero byte, so building
// their views from plain literals keeps their full length.
constexpr std::array<ligne_encodage, 8> lignes_encodage{{
    {u"Mac Roman", encodage::mac_roman, "", u"MR"},
    {u"Windows Latin 1", encodage::windows_latin_1, "", u"WL1"},
    {u"Unicode UTF-8 sans entête", encodage::utf8, "", u"U8"},
    {u"Unicode UTF-8 avec entête", encodage::utf8, "\xEF\xBB\xBF", u"U8B"},
    {u"Unicode UTF-16 LittleEndian (Windows et MacOS Intel et ARM) sans entête", encodage::utf16_le, "",
     u"U16"},
    {u"Unicode UTF-16 LittleEndian (Windows et MacOS Intel et ARM) avec entête", encodage::utf16_le,
     "\xFF\xFE", u"U16B"},
    {u"Unicode UTF-16 BigEndian sans entête", encodage::utf16_be, "", u"U61"},
    {u"Unicode UTF-16 BigEndian avec entête", encodage::utf16_be, "\xFE\xFF", u"U61B"},
}};

// The position in this table is the rank that fin_ligne_permise receives, counted from 0, so LF is
// 0 and CR LF is 2. Reordering the rows changes what a rank means.
constexpr std::array<ligne_fin_ligne, 5> lignes_fin_ligne{{
    {u"MacOS X / Unix (ascii 10)", u"10", u"\n"},
    {u"MacOS 9 (ascii 13)", u"13", u"\r"},
    {u"Windows (ascii 13 ascii 10)", u"1310", u"\r\n"},
    {u"Unicode (U+2028) fin de ligne", u"2028", u"\u2028"},
    {u"Unicode (U+2029) fin de paragraphe", u"2029", u"\u2029"},
}};

} // namespace

// The span covers a table that lasts as long as the program, so it can be kept without copying the
// rows.
std::span<const ligne_encodage> encodages() {
    return lignes_encodage;
}

std::span<const ligne_fin_ligne> fins_de_ligne() {
    return lignes_fin_ligne;
}

// The comparison is exact. The reference points into the static table and stays valid after the
// call.
const ligne_encodage& encodage_de_texte(QStringView texte) {
    for (const auto& ligne : lignes_encodage) {
        if (ligne.texte == texte) {
            return ligne;
        }
    }
    return lignes_encodage.front();
}

const ligne_fin_ligne& fin_ligne_de_tag(QStringView tag) {
    for (const auto& ligne : lignes_fin_ligne) {
        if (ligne.tag == tag) {
            return ligne;
        }
    }
    return lignes_fin_ligne.front();
}

// The rule is the file panes' own: the same encoding rows hold the same line ends.
bool fin_ligne_permise(QStringView texte_encodage, int rang_fin_ligne) {
    // The rank is checked against both bounds before it is used as an index, so -1, the index of a
    // combo box with no selection, gives false.
    const auto admises = options_sortie::fins_ligne_admises(texte_encodage.toString());
    return rang_fin_ligne >= 0 && rang_fin_ligne < static_cast<int>(admises.size()) &&
           admises[static_cast<std::size_t>(rang_fin_ligne)];
}

int fin_ligne_apres_encodage(QStringView texte_encodage, int rang_fin_ligne) {
    return options_sortie::fin_ligne_compatible(texte_encodage.toString(), rang_fin_ligne);
}

} // namespace veldarix::serveur_programmer
