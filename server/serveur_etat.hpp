#pragma once
// State of the server module shared by the scanning thread, the engine and the windows. Flags are
// atomics; texts shared between threads are reached through the guarded accessors.

#include <QString>

#include <atomic>
#include <cstdint>

namespace veldarix::serveur {

// How server errors met outside a transcription are reported (the server settings' report type).
enum class enum_rapport_serveur : std::int64_t {
    liste_decompte = 0,   // logged, and shown in the error list window with an 8-second countdown
    liste_permanente = 1, // logged, and shown in the error list window until it is closed
    journal_seul = 2,     // logged only
    fenetre_simple = 3,   // shown in the single error window, not logged
};
inline std::atomic<enum_rapport_serveur> serveur_rapport_type{enum_rapport_serveur::liste_decompte};
inline std::atomic<std::int64_t> serveur_nb_erreurs_gardees{5};
inline std::atomic<std::int64_t> serveur_afficher_ligne_commande{0};

inline std::atomic<bool> serveur_en_erreur_bloquante{false};
inline std::atomic<bool> serveur_arret_scan_demande{false};
inline std::atomic<bool> serveur_scan_en_cours{false};

inline constexpr const char* serveur_nom_mutex_depot_erreur = "Mutex_serveur_depot_erreur";

// Last error met while locating the main server folder, resp. one of its subfolders.
QString serveur_erreur_dossier();
QString serveur_erreur_sous_dossier();
void definit_serveur_erreur_dossier(const QString& texte);
void definit_serveur_erreur_sous_dossier(const QString& texte);

} // namespace veldarix::serveur
