#pragma once
// The path texts offered to client programmers: the server folder, its Instructions and Results
// folders, a process's result file, the executable, any file or folder; each with its title, the
// forms a command line accepts when the path holds spaces, and its note.

#include <QString>

namespace veldarix::serveur_programmer {

enum class sorte_chemin { principal, instructions, resultats, resultat, exe, fichier, dossier };

// The whole text shown and copied for the path of that kind.
QString texte_chemin(sorte_chemin sorte, const QString& chemin);

// The path of a kind that the server folder gives: empty when the folder cannot be had. For the result
// file, the name is built from the value of the process number, as the server names it ("007" gives
// Result_7.txt).
QString chemin_du_serveur(sorte_chemin sorte, const QString& numero_client);

// Said before the server folders' problems, and after a copy.
QString message_problemes_dossiers(const QString& problemes);
QString message_information_transferee();

// The advice shown before the executable's path, and its menu and link.
QString avis_chemin_exe();
QString menu_chemins_exe();
QString choix_chemin_constant();
QString choix_fichiers_path();
QString lien_dossier_serveur();
QString bouton_transferer();

} // namespace veldarix::serveur_programmer
