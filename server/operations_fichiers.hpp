#pragma once
// File operations on the shared server folder, retried until they succeed or a budget in
// milliseconds runs out (clients and other instances may hold the files for a moment), and the
// move of refused files into Errors. Paths of files found in the Instructions folder are native
// bytes: a client may name its file in any encoding.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <sys/types.h>

namespace veldarix::serveur {

// Byte-order mark codes: 3 UTF-8, 2 UTF-16 LE, -2 UTF-16 BE, anything else none.
QByteArray marque_ordre_octets(std::int64_t code_bom);

// True once the file is gone (or was never there).
bool serveur_multi_delete(const QByteArray& fichier, std::int64_t budget_ms);
bool serveur_multi_delete(const QString& fichier, std::int64_t budget_ms);
// Renames within the file's folder, Results (an answer taking its final name), replacing a file or a
// link at the new name, and setting aside a folder there whenever an attempt meets one (see
// dossier_ecarte.hpp); the renamed file gets 0644, unless it is known to have them already (a file that
// serveur_multi_cree made).
enum class droits_fichier { a_fixer, deja_fixes };
bool serveur_multi_rename(const QString& fichier, const QString& nouveau_nom, std::int64_t budget_ms,
                          droits_fichier droits = droits_fichier::a_fixer);
// The same, to a destination path in the same folder.
bool serveur_multi_renomme_vers(const QByteArray& fichier, const QByteArray& destination,
                                std::int64_t budget_ms, droits_fichier droits);
// Frees the names of an answer in Results, before it is written: a folder at its temporary or final
// name is set aside (see dossier_ecarte.hpp), and an earlier answer removed. False when that answer
// stays (errno tells why).
bool serveur_libere_noms_reponse(const QByteArray& temporaire, const QByteArray& resultat,
                                 std::int64_t budget_ms);
// Moves to the user's trash under a name of its own.
bool serveur_multi_moveToTrash(const QByteArray& fichier, std::int64_t budget_ms);
// Creates or replaces the file (0644, links never followed), in Results (an answer's temporary): its
// descriptor, open for writing, or -1. A folder at its name is set aside whenever an attempt meets one.
// `dossier_sans_acl`: as cree_fichier_partage says.
int serveur_multi_cree(const QString& fichier, std::int64_t budget_ms);
int serveur_multi_cree(const QByteArray& fichier, std::int64_t budget_ms, bool dossier_sans_acl = false);
// Creates or replaces the file (0644, links never followed) with the mark and the encoded text.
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

// The file's name, safe to put into a message or the log: control characters, and bytes that are
// not UTF-8, become "?".
QString nom_affichable(const QString& fichier);
QString nom_affichable(const QByteArray& fichier);
// "Le fichier « name », <how it came>, ": the opening of every message about one file.
QString serveur_message_un_fi_erreur(const QString& fichier, std::int64_t origine);
QString serveur_message_un_fi_erreur(const QByteArray& fichier, std::int64_t origine);
// "\nRaison donnée par le système : <the system's text for the errno>.", which ends a report of a
// failed write.
QString raison_du_systeme(int erreur);
// " et appartient à un autre compte (uid N)" for an owner that is not the server's account, else nothing.
QString mention_autre_compte(uid_t proprietaire);
// What is said of a file found by scanning and left there for a later pass: the opening, the cause
// ("n'a pas pu être ouvert en lecture"), its owner when that is another account, and what follows.
QString serveur_message_fi_laisse(const QByteArray& nom_client, const QString& cause, uid_t proprietaire);
// Moves a refused file from Instructions into Errors and words the report; a folder at its name there is
// set aside, whenever the move meets one. Blocks the scanning when the move fails (the file then stays
// where it is). A claimed file lies under a working name and goes to Errors under its client's name, which
// the report shows.
QString serveur_transfere_fi_en_erreurs(const QString& fichier, const QString& raison);
QString serveur_transfere_fi_en_erreurs(const QByteArray& fichier, const QByteArray& nom_client,
                                        const QString& raison);

} // namespace veldarix::serveur
