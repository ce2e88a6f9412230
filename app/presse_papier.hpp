#pragma once
// The instant command line's clipboard output. On X11 and Wayland the clipboard lives in the
// process that set it, so a small child process of our own executable takes it and keeps it until
// another program takes the clipboard; the command returns once the child holds it.

#include <QString>

namespace app {

// The hidden first argument that makes the executable the clipboard keeper (text on its stdin).
inline constexpr const char* option_garde_presse_papier = "--garde-presse-papier";

// True when a display server is named in the environment (X11 or Wayland).
bool affichage_disponible();

// Hands the text to a keeper child started from the executable; the empty text on success, else
// the French report.
QString place_dans_presse_papier(const QString& texte, const QString& executable);

} // namespace app
