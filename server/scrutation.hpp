#pragma once
// The scanning thread: polls the Instructions folder and hands every file a client drops there to
// the engine. One thread per process, started once.

#include <QString>

#include <chrono>

namespace veldarix::serveur {

// Starts the scanning thread unless this process already started one.
void serveur_run_en_thread();

// Asks the thread to stop (waking it from its pauses) and waits for it at most the given time.
// True when it has stopped; the scan-in-progress flag is false on every exit of the thread.
bool serveur_arrete_scan(std::chrono::milliseconds limite);

// One pass over the Instructions folder (the thread's loop calls it; tests call it directly).
void serveur_scan_mono_dossier_instructions();

// Reports the error of one file found by scanning: stamped, logged and shown as the server
// settings say.
void rapporte_erreur_scrutation(const QString& texte);

} // namespace veldarix::serveur
