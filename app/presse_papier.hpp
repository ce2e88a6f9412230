#pragma once
// The instant command line's clipboard output. On X11 and Wayland the clipboard lives in the
// process that set it, so a small child process of our own executable takes it and keeps it until
// another program takes the clipboard; the command returns once the child holds it.

#include <QString>

namespace veldarix::app {

// The clipboard keeper, an executable of its own beside "veldarix", so that the command line does
// not load Qt Gui (text on its standard input).
inline constexpr const char* nom_garde_presse_papier = "veldarix-presse-papier";

// Hands the text to the keeper found beside the executable; the empty text on success, else the
// French report.
QString place_dans_presse_papier(const QString& texte, const QString& executable);

} // namespace veldarix::app
