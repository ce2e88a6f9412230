#pragma once
// The uninstallation engine: finds the file behind each font, takes it off the application's font
// database and moves it out of its font folder into a private folder of the temporary folder under a
// new name (a font file is never deleted). Only files lying directly in one of the four install
// folders are moved; a font installed elsewhere is reported and left in place.

#include "fonts/rapport_polices.hpp"
#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace veldarix::polices_fonctions {

// Each uninstallation reports to the receiver it is handed: a step of its bar per font, its messages,
// and the broadcast police unless the receiver declines it. It ends when the call returns.
void desinstalle_police(const QString& nom, rapport_polices& rapport);

// Shortens noms in place to the fonts uninstalled. The statuses and the two counts are accepted for the
// callers' convenience and not consulted: the file found for each name decides.
void desinstalle_polices_selon_tableaux(QStringList& noms, const std::vector<enum_polices_statut>& statuts,
                                        std::int64_t nb_ordi, std::int64_t nb_util, rapport_polices& rapport);

// The final message of the manual font pane for n names of which s were uninstalled; "" when all were.
// hors_dossiers names the fonts left in place because they lie outside the install folders.
QString texte_message_desinstallation(std::int64_t n, std::int64_t s, const QStringList& hors_dossiers);

// Moves a file into the folder under nom_cible without replacing anything there, across file systems
// too (copy, then delete the original). False leaves the original where it was.
bool deplace_fichier(const QString& source, const QString& dossier, const QString& nom_cible);

} // namespace veldarix::polices_fonctions
