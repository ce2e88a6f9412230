#pragma once
// The server folders shown to the operator: checked and created where missing, opened in the file
// manager through the desktop's service (never a shell), with an alert that lists the problems met;
// and the path files' list offered to client programmers, with its copy to the clipboard. Main thread.

#include <QString>

namespace veldarix::serveur {

inline const QString texte_attention_dossiers =
    QStringLiteral("Attention\u00A0!\n\nUne ou plusieurs erreurs ou difficultés potentielles ont été "
                   "détectées pendant la création ou la vérification des dossiers du serveur en "
                   "scrutation\u00A0:");

// Opens a folder in the file manager.
void ouvre_dossier(const QString& dossier);

// Checks and creates the server folders, opens the main one, and shows what went wrong, if anything.
void serveur_ouvre_dossiers();

// Shows the list of the path files of the folder, with "OK" and "Transférer dans le
// presse-papier"; any answer but "OK" (Escape included) copies the list and says so.
void serveur_fi_paths_transmet(const QString& dossier);

} // namespace veldarix::serveur
