#pragma once
// The launch state of the application object: the launch mode preferred by the operator, the mode
// actually running, and the start-up stage, with their values as the start-up and the other parts
// of the program know them. Written on the main thread; the scanning thread reads them (through
// the server's display interface), hence the atomics.

#include <atomic>
#include <cstdint>

namespace veldarix::app {

// The launch mode. Values 4 and 6 are not used.
enum class enum_lancement : std::int64_t {
    aucun = 0,             // settings unread and no command line: the full interface as fall-back
    ligne_commande = 1,    // an instant command line
    serveur_seul = 2,      // "-o": the server with its window hidden, or without any window
    previsualisation = 3,  // "-w": the launch-mode preview window chooses 2 or 5
    toutes_fonctions = 5,  // "-a": the full interface
    fichier = 7,           // a bare path given at launch: the file is executed at once
    rapport_erreur = 8,    // "-@": an error handed over by another instance is shown
    rapport_illisible = 9, // "-@" when the handed-over error could not be read: quit at once
};

// The start-up stage. Value 2 is not used.
enum class enum_stade_lancement : std::int64_t {
    avant = 0,                 // before the start-up
    en_cours = 1,              // start-up running
    splash = 3,                // the full interface starts behind its splash
    toutes_fonctions = 4,      // the full interface is up
    serveur_seul_en_cours = 5, // the server-only window is being set up
    fenetre_serveur = 6,       // the preview window is shown, or the server-only set-up is done
    quitter = 7,               // the launch ends in a start-up window: the received command line's
                               // "Quitter", or a quit (a stop signal) while such a window waited
    rapport_erreur = 8,        // a handed-over error is on display
};

// The mode carried by the server settings file (2, 3 or 5 once read; 0 until then).
inline std::atomic<enum_lancement> lancement_selon_preferences_operateur{enum_lancement::aucun};
inline std::atomic<enum_lancement> lancement_reel{enum_lancement::aucun};
inline std::atomic<enum_stade_lancement> stade_lancement{enum_stade_lancement::avant};

} // namespace veldarix::app
