#pragma once
// The start-up's measuring points, for the start-up benchmark: with the environment variable
// VELDARIX_MESURE_DEMARRAGE naming a file, the program appends to it the moment (steady clock, in
// nanoseconds) of each stage — the splash painted, the main window idle once the splash has ended —
// with the processor time used until then, and its resident memory at the end, and quits. Without the
// variable nothing is measured.

namespace veldarix::shell::mesure_demarrage {

bool active();
// Appends "<etape> <nanoseconds>".
void note(const char* etape);
// Appends "rss_ko <resident memory in kB>".
void note_memoire();
// Appends "<etape>_cpu_ms <processor time used so far, user and system, in ms>".
void note_processeur(const char* etape);

} // namespace veldarix::shell::mesure_demarrage
