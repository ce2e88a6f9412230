#pragma once
// State of the server module shared by the scanning thread, the engine and the windows, and the
// launch properties of the application object that the server reads. Flags are atomics; texts
// shared between threads are reached through the guarded accessors.

#include <QString>

#include <atomic>
#include <cstdint>

namespace veldarix::app {

// Launch mode preferred by the operator, carried by the server settings file: 2 server only,
// 3 launch-mode preview, 5 full interface; 0 until known.
inline std::atomic<std::int64_t> lancement_selon_preferences_operateur{0};
// Launch mode actually running (1 command line, 5 full interface, 7 file, 8 error report, ...).
inline std::atomic<std::int64_t> lancement_reel{0};
// Start-up stage: 4 once the full interface is up, 6 once the server-only window is up.
inline std::atomic<std::int64_t> stade_lancement{0};

} // namespace veldarix::app

namespace veldarix::serveur {

// How server errors met outside a transcription are reported: 0 and 1 logged and shown in the
// error list window, 2 logged only, 3 shown alone without being logged.
inline std::atomic<std::int64_t> serveur_rapport_type{0};
inline std::atomic<std::int64_t> serveur_nb_erreurs_gardees{5};
inline std::atomic<std::int64_t> serveur_afficher_ligne_commande{0};

inline std::atomic<bool> serveur_en_erreur_bloquante{false};
inline std::atomic<bool> serveur_arret_scan_demande{false};
inline std::atomic<bool> serveur_scan_en_cours{false};

inline constexpr const char* serveur_nom_mutex_depot_erreur = "Mutex_serveur_depot_erreur";

// When this process took the server session, in nanoseconds of the file system's clock (0 while it
// does not hold it): an internal instruction written before then was meant for an earlier server.
inline std::atomic<std::int64_t> serveur_session_prise_ns{0};

// Last error met while locating the main server folder, resp. one of its subfolders.
QString serveur_erreur_dossier();
QString serveur_erreur_sous_dossier();
void definit_serveur_erreur_dossier(const QString& texte);
void definit_serveur_erreur_sous_dossier(const QString& texte);

} // namespace veldarix::serveur
