/*
 * Keeps the output menus as fixed tables and turns row indexes into the values the writer takes.
 * depuis_lignes looks up each row on its own, without checking that the encoding admits the line
 * end; fin_ligne_compatible settles that pair and has to be applied beforehand. The tables, the
 * flags and the row constants depend on one another by position.
 */
#include "ui/file/jobs/options_sortie.hpp"

namespace veldarix::options_sortie {

namespace {
const QString mac_roman = QStringLiteral("Mac Roman");
const QString windows_latin_1 = QStringLiteral("Windows Latin 1");
// These are positions in fins_ligne(): 0 is LF and 2 is CR LF. Reordering that table means
// changing them and the flags in fins_ligne_admises.
constexpr int ligne_lf = 0;
constexpr int ligne_crlf = 2;

// The result refers into the table, which must outlive it and hold at least one row. With four
// rows, both -1 and 4 give row 0.
template <class Table> const auto& ligne_ou_premiere(const Table& table, int ligne) {
    return ligne >= 0 && static_cast<std::size_t>(ligne) < table.size()
               ? table[static_cast<std::size_t>(ligne)]
               : table[0];
}
} // namespace

const std::array<ligne_delimiteur, 4>& delimiteurs() {
    static const std::array<ligne_delimiteur, 4> table = {{
        {QStringLiteral("tabulation (*.txt)"), 9},
        {QStringLiteral("point-virgule (*.csv)"), 59},
        {QStringLiteral("virgule (*.csv)"), 44},
        {QStringLiteral("barre verticale (*.txt)"), 124},
    }};
    return table;
}

const std::array<QString, 6>& codages() {
    static const std::array<QString, 6> table = {
        mac_roman,
        windows_latin_1,
        QStringLiteral("Unicode UTF-8"),
        QStringLiteral(u"Unicode UTF-8 avec entête"),
        QStringLiteral("Unicode UTF-16"),
        QStringLiteral(u"Unicode UTF-16 sans entête"),
    };
    return table;
}

const std::array<ligne_fin, 5>& fins_ligne() {
    static const std::array<ligne_fin, 5> table = {{
        {QStringLiteral("MacOS X / Unix (ascii 10)"), QStringLiteral("\n")},
        {QStringLiteral("MacOS 9 (ascii 13)"), QStringLiteral("\r")},
        {QStringLiteral("Windows (ascii 13 ascii 10)"), QStringLiteral("\r\n")},
        {QStringLiteral("Unicode (U+2028) fin de ligne"), QStringLiteral(u"\u2028")},
        {QStringLiteral("Unicode (U+2029) fin de paragraphe"), QStringLiteral(u"\u2029")},
    }};
    return table;
}

const std::vector<ligne_guillemets>& guillemets_transcription() {
    static const std::vector<ligne_guillemets> table = {
        {QStringLiteral("jamais"), ArrayPartageStream::jamais},
        {QStringLiteral(u"si nécessaire"), ArrayPartageStream::si_necessaire},
        {QStringLiteral(u"idem fichier à transcrire"), ArrayPartageStream::idem_fichier_a_transcrire},
        {QStringLiteral("toujours"), ArrayPartageStream::toujours},
    };
    return table;
}

const std::vector<ligne_guillemets>& guillemets_creation() {
    static const std::vector<ligne_guillemets> table = {
        {QStringLiteral("jamais"), ArrayPartageStream::jamais},
        {QStringLiteral(u"si nécessaire"), ArrayPartageStream::si_necessaire},
        {QStringLiteral("toujours"), ArrayPartageStream::toujours},
    };
    return table;
}

// The flags follow the order of fins_ligne(). A name that is neither of the two constants, even an
// unknown one, counts as Unicode.
std::array<bool, 5> fins_ligne_admises(const QString& codage) {
    if (codage == mac_roman)
        return {true, true, false, false, false};
    if (codage == windows_latin_1)
        return {false, false, true, false, false};
    return {true, true, true, true, true};
}

// Row 0 under Windows Latin 1 becomes 2, and row 2 under Mac Roman becomes 0. An index out of
// range, such as 7, takes the same fallback, which is LF for Unicode.
int fin_ligne_compatible(const QString& codage, int ligne_fin) {
    const auto admises = fins_ligne_admises(codage);
    if (ligne_fin >= 0 && ligne_fin < static_cast<int>(admises.size()) &&
        admises[static_cast<std::size_t>(ligne_fin)])
        return ligne_fin;
    return codage == windows_latin_1 ? ligne_crlf : ligne_lf;
}

// The quoting menu is a parameter because the same row differs between panes: row 2 is "idem
// fichier à transcrire" in one and "toujours" in the other.
options depuis_lignes(int ligne_delimiteur, int ligne_codage, int ligne_fin,
                      const std::vector<ligne_guillemets>& menu_guillemets, int ligne_guillemets) {
    return {ligne_ou_premiere(delimiteurs(), ligne_delimiteur).code,
            ligne_ou_premiere(codages(), ligne_codage), ligne_ou_premiere(fins_ligne(), ligne_fin).fin_ligne,
            ligne_ou_premiere(menu_guillemets, ligne_guillemets).protection};
}

} // namespace veldarix::options_sortie
