#pragma once
// The example instruction file: "§Veldarix", the process number, the transcription parameter and the
// data lines, joined by the chosen line end, in the chosen encoding after its byte-order mark, with no
// line end after the last datum.

#include "ui/server_setup/exemples/lignes_commande_exemple.hpp"

#include <QString>

#include <string>

namespace veldarix::serveur_programmer {

std::string octets_fichier_instructions(const saisies_exemple& saisies);

// Writes the file under a temporary name beginning with "." (which the server's scanning skips, so
// a file saved straight into Instructions is never read half-written), readable and writable by
// everyone as any client's file, then renames it onto the chosen name. False when anything failed:
// the file of that name is then as it was.
bool ecrit_fichier_instructions(const QString& chemin, const std::string& octets);

// What the user is told once the file is written; entete: a byte-order mark was written.
QString message_fichier_enregistre(bool entete);
QString message_erreur_ecriture();

} // namespace veldarix::serveur_programmer
