#pragma once
// The result file of a file job: the name its save dialog proposes, and the refusal of a result file that
// is the data file itself (by any name: a link or another path to the same file).
#include <QString>

#include <optional>

namespace veldarix::fichier_resultat {

// The input file's name less its last extension, then "_result": "commandes.2024.csv" gives
// "commandes.2024_result", "liste" gives "liste_result". The save dialog appends the extension of the
// output delimiter's file type.
QString nom_propose_transcription(const QString& fichier_entree);
// What the file creation pane proposes, before the extension.
inline const QString nom_propose_creation = QStringLiteral("Veldarix_result");

// Whether the two paths name the same existing file (same device and inode).
bool meme_fichier(const QString& a, const QString& b);
// The message that refuses the result file, or nothing when it may be written.
std::optional<QString> refus_sortie(const QString& fichier_entree, const QString& fichier_sortie);

} // namespace veldarix::fichier_resultat
