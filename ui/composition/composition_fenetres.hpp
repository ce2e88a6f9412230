#pragma once
// The wiring of the windowed program: the alert dialog for every message and question, Qt's queued
// calls for the main thread, the desktop's programs for addresses, a message box for the developer
// trace, and what only the main window's layer can give (its application shell, its self-training
// window, its server displays and, when it has one of its own, its font host).

#include "app/composition.hpp"

namespace veldarix {

struct pieces_shell {
    interface_application* application = nullptr;
    interface_formation* formation = nullptr;
    serveur::evenements_serveur* evenements = nullptr;
    // The main window's host (derived from hote_polices_qt); null takes a plain hote_polices_qt.
    polices_fonctions::interface_hote_polices* hote_polices = nullptr;
};

// Main thread, once the QApplication exists.
app::composition composition_fenetres(const pieces_shell& shell);

} // namespace veldarix
