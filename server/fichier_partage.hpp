#pragma once
// Files and folders that other programs and users read and write (everything in the server
// folder): files 0666 and folders 0777, but created without ever following a symbolic link.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace veldarix::serveur {

// Creates the file exclusively without following links, removing first whatever bore the name, and
// sets 0666 on the descriptor: the descriptor, open for writing, or -1.
int cree_fichier_partage(const QByteArray& chemin);

// Writes every byte; false on a failure.
bool ecrit_tout(int descripteur, const char* octets, std::size_t taille);

// Creates the file as cree_fichier_partage does and writes the bytes. False on any failure (a
// partial file may remain).
bool ecrit_fichier_partage(const QString& chemin, const QByteArray& octets);

// Creates the folder (its parent must exist) and sets 0777; false when it cannot.
bool cree_dossier_partage(const QString& chemin);

// Sets 0666 on a file or 0777 on a folder, refusing a symbolic link.
bool ouvre_permissions(const QString& chemin);

bool est_lien_symbolique(const QString& chemin);

// Renames without ever replacing what bears the new name. False when it could not (errno tells
// why: EEXIST when the new name is taken, ENOENT when the file is gone).
bool renomme_sans_remplacer(const QByteArray& source, const QByteArray& destination);

} // namespace veldarix::serveur
