#pragma once
// The installation engine: writes each font's file from the font library into an install folder
// (unless a sound file of that name is already there), registers it, then checks that fontconfig
// offers the font; the fonts it does not offer yet are looked for again every 500 ms, ten more times
// at most. Runs on the main thread; the verification timer needs its event loop.

#include "fonts/rapport_polices.hpp"
#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace veldarix::polices_fonctions {

// Each installation reports to the receiver it is handed, which must live until its end (termine).
void installe_police(const QString& nom, enum_polices_statut statut, rapport_polices& rapport);
void installe_polices(const QStringList& noms, enum_polices_statut statut, rapport_polices& rapport);

// noms and statuts are parallel (each status 3 to 6); the four counts (of statuses 3, 4, 5, 6) tell
// which folders are checked before anything is written.
void installe_polices_selon_tableaux(const QStringList& noms, const std::vector<enum_polices_statut>& statuts,
                                     std::int64_t nb_ordi, std::int64_t nb_util,
                                     std::int64_t nb_ordi_veldarix, std::int64_t nb_util_veldarix,
                                     rapport_polices& rapport);

// One re-check of the pending verification (the timer's action).
void installe_polices_selon_tableaux_timer_mac();
// The end step: broadcasts mot_maj::police, tells the receiver that the installation has ended, and
// shows the final message when the receiver takes messages.
void installe_polices_selon_tableaux_termine(rapport_polices& rapport);

// The final message for s fonts found and e fonts missing; nom is the font named when only one was asked.
QString texte_message_installation(std::int64_t succes, std::int64_t erreurs, const QString& nom);
void installe_polices_selon_tableaux_message(interface_messages& alertes);

// The state of the last installation and of the pending verification.
struct etat_installation {
    bool verification_en_attente = false; // the timer is armed
    rapport_polices* timer_polices_mac_rapport = nullptr; // the receiver of the pending verification
    std::int64_t timer_polices_mac_nb_declenchements = 0;
    std::int64_t ipst_nb_succes = 0;
    std::int64_t ipst_nb_erreurs = 0;
    QStringList ipst_t_noms_a_verifier;
    QString ipst_nom_police;
};
const etat_installation& installation_en_cours();

// The period of the re-checks (500 ms); tests shorten it.
void definit_periode_verification(int millisecondes);

} // namespace veldarix::polices_fonctions
