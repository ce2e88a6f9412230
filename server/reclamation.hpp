#pragma once
// Claimed files of the Instructions folder. Before the server reads a client's file it renames it,
// in the same folder, to a working name that the scanning pass skips: a client that reuses its
// file name once it has its answer then starts a new request instead of replacing, or losing, the
// one in progress. Once the answer is complete under its temporary name, the working name changes
// again to say so, so that a server killed at any moment neither loses a request nor answers one
// twice: at its next start it processes claimed files again and only finishes answered ones.
// Working names begin with "." and end with the client's own name.
//
// Instructions is open to every account, and a folder is never examined: a folder at a working name
// is set aside (see dossier_ecarte.hpp). Where the server may not rename it (another account's folder
// in an Instructions folder the server does not own), the claim takes a working name with a part chosen
// at random (".Veldarix_en_cours-x<16 hexadecimal digits>_<name>"), which no account can take in
// advance. Servers of an earlier version claimed under ranked names instead
// (".Veldarix_en_cours-2_<name>"); every form is read back.
//
// In such a folder another account may also write a file at a working name: the name alone does not
// make it a claim (see reclame_possible).

#include <QByteArray>

#include <optional>
#include <sys/stat.h>

namespace veldarix::serveur {

enum class etat_reclame { en_cours, repondu };

// The working name of the client's file in that state. A name too long to take the prefix keeps its
// first bytes only.
QByteArray nom_de_travail(etat_reclame etat, const QByteArray& nom_client);

// The state and the client's name that a working name of any rank carries, or nullopt for any other
// name.
struct nom_reclame {
    etat_reclame etat;
    QByteArray nom_client;
};
std::optional<nom_reclame> lit_nom_de_travail(const QByteArray& nom);

// Whether the entry at that path, which lstat saw in that state, may be a claim of this server's. The
// server puts a file at a working name only by renaming it, and in a folder with the sticky bit that
// it does not own, the system lets it rename its own account's files only (unless it holds the
// privilege that overrides the bit): there, another account's entry was put by that account, and the
// server can neither remove it nor set it aside.
bool reclame_possible(const QByteArray& chemin, const struct stat& etat);

// Gives the file its working name in the state, in its folder, without replacing anything; a folder
// at that name is set aside first, or, when it cannot be, or when another account's file that cannot
// be a claim holds the name, the name with a random part is taken. The new path, or nullopt (errno
// tells why: EEXIST while a claimed file bears the name, or while folders keep coming back there).
std::optional<QByteArray> reclame(const QByteArray& chemin, etat_reclame etat, const QByteArray& nom_client);

} // namespace veldarix::serveur
