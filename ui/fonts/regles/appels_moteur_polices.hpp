#pragma once
// The font panes' calls into the font engine, in one place: for the manual font pane (its progress
// bar, final messages and busy state are the engine's to drive) and for the current font of the
// create-one pane. Main thread only.

#include "fonts/rapport_polices.hpp"
#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace veldarix::appels_moteur_polices {

// The manual pane's operations, reported to the pane's receiver: the engine advances its bar, shows
// its final messages and broadcasts "police"; an install ends through the receiver, at once or when
// the fonts not yet active have been verified.
void installe_manu(const QStringList& noms, polices_fonctions::enum_polices_statut statut,
                   polices_fonctions::rapport_polices& rapport);
void desinstalle_manu(const QStringList& noms,
                      const std::vector<polices_fonctions::enum_polices_statut>& statuts,
                      std::int64_t nb_ordi, std::int64_t nb_util,
                      polices_fonctions::rapport_polices& rapport);
void enregistre(const QStringList& noms, polices_fonctions::rapport_polices& rapport);

// The current font of the create-one pane, without alert or final message: installed; removed alone,
// or before an install that follows (which then broadcasts "police" for both).
void installe_police_courante(const QString& nom, polices_fonctions::enum_polices_statut statut);
void desinstalle_police_courante(const QString& nom, bool installation_suit);

} // namespace veldarix::appels_moteur_polices
