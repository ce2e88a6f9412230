#pragma once
// File operations on the shared server folder, retried until they succeed or a budget in
// milliseconds runs out (clients and other instances may hold the files for a moment), and the
// move of refused files into Errors.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace veldarix::serveur {

// Byte-order mark codes: 3 UTF-8, 2 UTF-16 LE, -2 UTF-16 BE, anything else none.
QByteArray marque_ordre_octets(std::int64_t code_bom);

// True once the file is gone (or was never there).
bool serveur_multi_delete(const QString& fichier, std::int64_t budget_ms);
// Renames within the file's folder; the renamed file gets 0666.
bool serveur_multi_rename(const QString& fichier, const QString& nouveau_nom, std::int64_t budget_ms);
// Moves into the folder; true once there, or when the file was gone.
bool serveur_multi_moveFileTo(const QString& fichier, const QString& dossier, std::int64_t budget_ms);
// Moves to the user's trash under a name of its own.
bool serveur_multi_moveToTrash(const QString& fichier, std::int64_t budget_ms);
// Creates or replaces the file (0666, links never followed) with the mark and the encoded text.
bool serveur_multi_write(const QString& fichier, std::int64_t code_bom, const QByteArray& texte_encode,
                         std::int64_t budget_ms);

// How a file came to the engine.
enum origine_traitement : std::int64_t {
    origine_ligne_commande = 0,
    origine_lancement = 1,
    origine_scrutation = 2,
    origine_operateur = 3,
    origine_essai = 4,
};

// The file's name with control characters replaced, safe to put into a message or the log.
QString nom_affichable(const QString& fichier);
// "Le fichier « name », <how it came>, ": the opening of every message about one file.
QString serveur_message_un_fi_erreur(const QString& fichier, std::int64_t origine);
// Moves a refused file from Instructions into Errors and words the report; blocks the scanning
// when the move fails (the file then stays where it is).
QString serveur_transfere_fi_en_erreurs(const QString& fichier, const QString& raison);

} // namespace veldarix::serveur
