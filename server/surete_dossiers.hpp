#pragma once
// Whether another account can change what the server's clients read: checked when a server takes
// its session. The server folder and its subfolders must belong to the account that runs the
// server, and a folder that other accounts may write into must keep the sticky bit, or any account
// could rename a path file or a result of the server's away and put its own in its place.

#include <QString>

namespace veldarix::serveur {

// Gives the sticky bit back to the main folder and Instructions when they are the user's own and
// open to others without it, then checks the shared documents folder and the four folders that
// exist. The problems found, one per line after a heading, or an empty text.
QString serveur_verifie_surete_dossiers();

} // namespace veldarix::serveur
