#pragma once
// The server folder "Veldarix_Server" in the shared documents folder, its subfolders
// "Instructions", "Results" and "Errors", and the path and version files for client programs.
// A locator returns the folder's path, or an empty string for none; its error text is left in
// serveur_erreur_dossier() / serveur_erreur_sous_dossier().

#include "foundation/version_programme.hpp"

#include <QString>

namespace veldarix::serveur {

// What the caller needs of a folder: "scan" only looks; "traite" creates and reports; "operateur"
// creates and wants the main folder writable; "open" creates silently and wants every folder usable.
enum class mode_localisation { scan, traite, operateur, open };

inline constexpr const char* version_serveur = version_programme;

// The shared documents folder: $VELDARIX_SHARED_DIR when set, else the user's documents folder; empty
// when its name is not UTF-8, which no path of the program can name.
QString dossier_documents_partages();
// Why the shared documents folder cannot be used (its name is not UTF-8), or an empty text.
QString serveur_dossier_partage_refuse();

// The executable named in the path files; the running one unless a test sets another.
QString chemin_executable();
void definit_chemin_executable(const QString& chemin);

QString serveur_fi_dossier(mode_localisation mode);
// Instructions, readable; in mode "scan", a folder that may be written in and searched but not read is
// taken too.
QString serveur_fi_dossier_instructions(mode_localisation mode);
// Instructions as a folder to drop a file into by name: one that may be written in and searched is
// enough, read or not.
QString serveur_fi_dossier_instructions_depot(mode_localisation mode);
QString serveur_fi_dossier_resultats(mode_localisation mode);
// The text that says the main folder or Instructions is a symbolic link, or an empty text: the
// scanning, which reports nothing of a missing folder, says that once.
QString serveur_alias_sur_le_chemin_des_instructions();
// The main folder's path, whatever bears it (or nothing); empty when there is no shared documents folder.
QString chemin_dossier_principal();
// The text that says the main folder is gone (nothing bears its name any more), or an empty text:
// the scanning never creates it again, and says so once.
QString serveur_dossier_principal_disparu();
QString serveur_fi_dossier_erreurs(mode_localisation mode);

// "Result_<n>.txt" in Results (located as "operateur"), n the value of the process number as the
// engine reads it ("007" gives Result_7.txt); empty when Results is none.
QString serveur_fi_fichier_resultat(const QString& numero_client);

// Locates the four folders as "operateur"; their error texts joined by line ends, empty when all is well.
QString serveur_verifie_cree_dossiers();

// Writes "Veldarix.version" and the three path files into the folder.
void serveur_fi_paths_cree(const QString& dossier);
// Writes them into the main folder when it exists; creates and reports nothing.
void serveur_fi_paths_init();
// The ten-line list of the path files of the folder, offered to client programmers.
QString serveur_fi_paths_liste(const QString& dossier);

} // namespace veldarix::serveur
