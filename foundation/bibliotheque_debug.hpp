#pragma once
// The developer trace: the one channel through which exception handlers report an internal
// failure. It shows a text only when the call's flag asks for it; every call in use passes it off.

#include <QString>

#include <functional>

namespace veldarix::bibliotheque {

// How a trace reaches the developer: a modal message box in the windowed program; while the slot is
// empty the text goes to the standard error output.
using afficheur_debug = std::function<void(const QString& texte)>;
void definit_afficheur_debug(afficheur_debug afficheur);
afficheur_debug afficheur_debug_installe();
// The standard error output, as a trace display of its own (the program without windows).
afficheur_debug afficheur_sortie_erreur();

// Shows "debug : " and the message when the flag is on. Called on another thread than the
// application's, it hands the message to that thread and returns once it has been taken.
void msgdebug(const QString& message, bool afficher);

// Traces, flag off, the standard text about a failed file operation named by its origin
// ("bibliotheque : get_read_fichier").
void debug_erreur_fichier(const QString& origine);

} // namespace veldarix::bibliotheque
