#pragma once
// Instant transcription from the command line: "-f" (a result file in the server's Results folder),
// "-s" (standard output) and "-c" (the clipboard), each data item transcribed with the parameter
// of the command line alone.

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

namespace veldarix::app {

struct sorties_instantanees {
    // Writes the bytes to standard output; false when they could not all be written, errno then telling
    // why (0 when the system did not say).
    std::function<bool(std::string_view)> sortie_standard;
    // Puts the text into the clipboard; an empty text on success, else the report.
    std::function<QString(const QString&)> presse_papier;
};

// The data item as transcribed: "§32" becomes a space and "§34" a double quote, except after
// another "§" (where they belong to a "§§3" or "§§4" escape of the transcriber).
QString remplace_echappements_ligne_commande(const QString& donnee);

// Carries out the command line (three items or more) and returns the empty text when the output
// was produced, line errors included, else the French report.
QString lc_execute_plusieurs_parametres(const QStringList& items, const sorties_instantanees& sorties);

} // namespace veldarix::app
