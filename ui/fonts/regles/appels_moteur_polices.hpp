#pragma once
// The font panes' calls into the font engine, in one place: for the manual font pane (its progress
// bar, final messages and busy state are the engine's to drive) and for the current font of the
// create-one pane. Main thread only.

#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace veldarix::appels_moteur_polices {

// The manual pane's operations: the engine advances its bar, shows its final messages and broadcasts
// "police"; an install whose fonts are not all active yet leaves a verification pending, at whose end
// the engine gives the pane back itself.
void installe_manu(const QStringList& noms, polices_fonctions::enum_polices_statut statut);
void desinstalle_manu(const QStringList& noms,
                      const std::vector<polices_fonctions::enum_polices_statut>& statuts,
                      std::int64_t nb_ordi, std::int64_t nb_util);
void enregistre(const QStringList& noms);
// A verification of an install of the manual pane is pending.
bool verification_manu_en_attente();

// The current font of the create-one pane, without alert or final message: installed while the
// program starts (interface_prete false) or afterwards; removed alone, or before an install that
// follows (which then broadcasts "police" for both).
void installe_police_courante(const QString& nom, polices_fonctions::enum_polices_statut statut,
                              bool interface_prete);
void desinstalle_police_courante(const QString& nom, bool installation_suit);

} // namespace veldarix::appels_moteur_polices
