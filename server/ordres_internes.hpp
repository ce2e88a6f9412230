#pragma once
// The internal instruction files by which an instance that does not hold the server session hands an
// order to the server that does, in Instructions.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string_view>
#include <sys/types.h>

namespace veldarix::serveur {

enum class mode_localisation;

inline constexpr const char* nom_instruction_interne = "Veldarix_instruction_interne.txt";

// The orders of an internal instruction: "Veldarix", the order's four letters, then its argument.
enum class ordre_interne {
    montre, // "Mont": bring the operator window forward
    erreur, // "Erre": show the error report that follows
    etat,   // "Etat": restore the state file whose path follows
    quitte, // "Quit": quit
};
// The content of the file for an order and its argument, for the server that holds the session in the
// process named `destinataire` (identite_processus.hpp): after the argument, a null byte and that name. An
// order is for the server it was written to: another one (a later server, which got the session after
// it) never carries it out.
QByteArray instruction_interne(ordre_interne ordre, const QString& argument, const QByteArray& destinataire);
// The order named by four letters read from a file; none for any other word.
std::optional<ordre_interne> lit_ordre_interne(std::string_view mot);
// What follows the four letters: the argument, and the server named after it (empty when none is).
struct suite_ordre_interne {
    std::string_view argument;
    QByteArray destinataire;
};
suite_ordre_interne lit_suite_ordre_interne(std::string_view suite);

// Where an order was left: its path and, to tell it from an order left after it under the same name, its
// file.
struct ordre_depose {
    QByteArray chemin;
    dev_t peripherique = 0;
    ino_t inode = 0;
};

// Writes the order (0644, so that no other account can change it once written) under a temporary name
// that the scanning skips, then gives it the final name without replacing an order that the server has
// not read yet (waits for it a short while). Instructions is open to every account: the temporary name
// has a part chosen at random, and where anything but an order of this account bears the final name (a
// folder, a file that waits there for ever), the order takes a name with a random part instead, which
// the scanning reads as it reads any request. False when no order could be left; pourquoi then says why.
// `depose`, when given, receives where the order was left.
bool serveur_fi_instruction_interne_cree(const QByteArray& contenu, mode_localisation mode,
                                         QString* pourquoi = nullptr, ordre_depose* depose = nullptr);

// Takes back an order that this process left and that no server has taken: true when it was still there,
// and is now removed, so that no server ever carries it out; false when a server took it.
bool reprend_ordre(const ordre_depose& ordre);

// Whether the name is one that an order of this account's launches is left under in Instructions: its
// own, or one with a random part.
bool est_nom_d_ordre(QByteArrayView nom);

// Removes the orders' temporaries of this account that the server that now holds the session finds in
// Instructions and that do not name it: their senders were stopped before they gave them their final
// names. Those of other accounts are theirs to remove.
void retire_ordres_abandonnes();

} // namespace veldarix::serveur
