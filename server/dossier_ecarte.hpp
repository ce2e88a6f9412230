#pragma once
// Folders found at a name the server writes or works under. Instructions, Results and Errors are open to
// every account, and a folder is no request, no answer and no refused file of the server's: one at such
// a name, which the server cannot remove when another account made it, would keep that name from the
// server for ever, whenever it came there, up to the moment the server takes the name. The server renames
// it, in its folder, to ".Veldarix_ecarte_<number>", a name that no pass reads and nothing is written
// under, and says so in its history, naming the folder's owner. A claimed file that waits under a working
// name, and would keep it so from a newer request of its name, is set aside the same way.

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

// Sets aside, as a folder is, the claimed file at that path in Instructions, which waits for a later pass
// and cannot take its client's name back: a newer file bears it, which it would keep for as long from the
// working name, and so from being answered. Said in the history with the file's owner; false when the file
// stays (said too, once).
bool ecarte_reclame_devance(const QByteArray& chemin, const QByteArray& nom_client);

} // namespace veldarix::serveur
