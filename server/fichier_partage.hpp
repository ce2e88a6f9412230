#pragma once
// Files and folders of the server folder, which every account's client programs use: the folders
// stay open to all (the main folder and Instructions with the sticky bit, so that only a file's
// owner or the folder's owner renames or deletes a file there), and the files only the server
// writes are 0644, so that no other account can change what a client reads. Nothing is created
// through a symbolic link.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace veldarix::serveur {

// Creates the file exclusively without following links, removing first whatever bore the name, and
// gives it 0644: the descriptor, open for writing, or -1. The creation alone gives 0644 when the
// folder is known to hand down no default ACL (`dossier_sans_acl`) and the umask takes no bit off
// 0644; otherwise 0644 is set on the descriptor.
int cree_fichier_partage(const QByteArray& chemin, bool dossier_sans_acl = false);

// Whether the folder hands no default ACL down to the files created in it (such an ACL, not the
// umask, would then bound their mode). False when it cannot be told.
bool sans_acl_par_defaut(const QByteArray& dossier);

// Creates the file as cree_fichier_partage does, writes the bytes and syncs them to the disk. False on
// any failure, and nothing then stays at the name.
bool ecrit_fichier_partage(const QString& chemin, const QByteArray& octets);

// Modes of the server's folders: the main folder and Instructions, where several accounts drop
// files beside the server's own, keep the sticky bit; Results and Errors let every client remove its
// answers and refused files.
inline constexpr mode_t mode_dossier_depot = 01777;
inline constexpr mode_t mode_dossier_ouvert = 0777;

// What lstat says of a folder of the server; nullopt when nothing is there or it is not a folder (a
// link to a folder included).
std::optional<struct stat> etat_dossier(const QString& chemin);

// Creates the folder (its parent must exist) with that mode, set on the descriptor whatever the
// umask; false when it cannot.
bool cree_dossier_partage(const QString& chemin, mode_t mode);

// Sets 0644 on a regular file, refusing a symbolic link.
bool ferme_aux_autres(const QString& chemin);

bool est_lien_symbolique(const QString& chemin);

// A part of a name chosen at random, which no account can guess and take in advance: "x" and
// chiffres_aleatoires hexadecimal digits.
inline constexpr qsizetype chiffres_aleatoires = 16;
QByteArray partie_aleatoire();

// Asks the disk to keep the folder's entries as they are now (a file renamed into it). Where the file
// system cannot (some network ones refuse it), the entries stay as the system keeps them anyway.
void synchronise_dossier(const QByteArray& chemin);

// Renames without ever replacing what bears the new name. False when it could not (errno tells
// why: EEXIST when the new name is taken, ENOENT when the file is gone).
bool renomme_sans_remplacer(const QByteArray& source, const QByteArray& destination);
// What renomme_sans_remplacer does on a file system without a rename that never replaces (a network
// one): a hard link, then the old name removed; when that removal fails, the link is undone and the
// rename fails.
bool renomme_par_lien(const QByteArray& source, const QByteArray& destination);

} // namespace veldarix::serveur
