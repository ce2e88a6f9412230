/*
 * Converts between the texts the column pane shows and the values its job works with: format
 * names, the line-end tag and the action strings. These are plain lookups that keep no changing
 * state.
 */
#include "ui/column/actions_colonne.hpp"

#include <array>

namespace veldarix::colonne {
namespace {

// Indexed by the value of enum_formats, so both orders must stay the same.
const std::array<QString, 5> formats = {
    QStringLiteral("format texte"),     QStringLiteral("RTF paragraphes"), QStringLiteral("RTF tableau"),
    QStringLiteral("HTML paragraphes"), QStringLiteral("HTML tableau"),
};

} // namespace

QString nom_format(enum_formats format) {
    return formats[static_cast<std::size_t>(format)];
}

QStringList noms_formats() {
    return {formats.begin(), formats.end()};
}

std::optional<enum_formats> format_nomme(const QString& texte) {
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i] == texte)
            return static_cast<enum_formats>(i);
    }
    return std::nullopt;
}

enum_fins_de_ligne mode_fins_de_ligne(std::int64_t numero_codage, const QString& etiquette_fins_ligne) {
    if (numero_codage != 8 && numero_codage != 9)
        return enum_fins_de_ligne::inchangees;
    if (etiquette_fins_ligne.isEmpty())
        return enum_fins_de_ligne::interdites;
    // A string made of one null character has length 1, so it did not match the empty test above.
    if (etiquette_fins_ligne == QString(QChar(0)))
        return enum_fins_de_ligne::supprimees;
    return enum_fins_de_ligne::codees;
}

// The flags stand for vider, importer, transcrire, exporter in that order. An action that imports
// also clears first; "Transcrire, puis exporter" gives false, false, true, true.
etapes_action etapes(const QString& a) {
    if (a == action::importer)
        return {true, true, false, false};
    if (a == action::transcrire)
        return {false, false, true, false};
    if (a == action::exporter)
        return {false, false, false, true};
    if (a == action::importer_transcrire)
        return {true, true, true, false};
    if (a == action::transcrire_exporter)
        return {false, false, true, true};
    if (a == action::importer_transcrire_exporter)
        return {true, true, true, true};
    if (a == action::vider)
        return {true, false, false, false};
    return {};
}

} // namespace veldarix::colonne
