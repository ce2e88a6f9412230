#pragma once
// Folders found at a name the server writes or works under. Instructions, Results and Errors are open to
// every account, and a folder is no request, no answer and no refused file of the server's: one at such
// a name, which the server cannot remove when another account made it, would keep that name from the
// server for ever. The server renames it, in its folder, to ".Veldarix_ecarte_<number>", a name that
// no pass reads and nothing is written under, and says so in its history, naming the folder's owner.

#include <QByteArray>

namespace veldarix::serveur {

// Where the folder is, as the messages name it: a sub-folder of the server folder, or, in Instructions,
// the name of the orders that launches leave for the running server.
enum class dossier_du_serveur { instructions, resultats, erreurs, ordres };

enum class issue_ecart {
    aucun_dossier, // nothing there, or no folder
    ecarte,        // the name is free
    impossible,    // the folder stays (errno tells why)
};

// Sets aside the folder at that path in that folder of the server, if there is one. A folder that
// cannot be set aside is said once in the history too.
issue_ecart ecarte_dossier_genant(const QByteArray& chemin, dossier_du_serveur ou);

} // namespace veldarix::serveur
