#pragma once
// The transcription of one cell of the column, and the state of a transcribed row: blank (nothing to
// print), transcribed (a font string) or in error (the error message, on one line, with the mention
// "Erreur"). A cell never stops a transcription: whatever it holds, its row ends in one of the three.

#include "transcription/classe_objet_transcripteur.hpp"
#include "ui/column/actions_colonne.hpp"

#include <QString>

#include <cstdint>
#include <vector>

namespace veldarix::colonne {

inline const QString mention_erreur = QStringLiteral("Erreur");

enum class enum_etat_ligne { vierge, transcrite, erreur };

struct ligne_transcrite {
    enum_etat_ligne etat = enum_etat_ligne::vierge;
    QString a_imprimer; // empty for a blank row
    QString mention() const { return etat == enum_etat_ligne::erreur ? mention_erreur : QString(); }
};

// Transcribes one cell with the transcriber (filled by the job's start) and the line-end mode. An
// empty cell is blank without asking the transcriber, and so is a cell of line ends only when line
// ends are removed. tampon is the datum's room, reused from one cell to the next.
ligne_transcrite transcrit_cellule(classe_objet_transcripteur& transcripteur, enum_fins_de_ligne fins,
                                   const QString& cellule, texte& tampon);

// A row's state read back from its printed text and its mention.
enum_etat_ligne etat_ligne(const QString& a_imprimer, const QString& mention);

// A re-transcribed row that went from one state to another: the rows in error (kept ascending) and
// the blank count follow. True when the rows in error changed.
bool suit_changement_etat(enum_etat_ligne ancien, enum_etat_ligne nouveau, std::int64_t ligne,
                          std::vector<std::int64_t>& indices_erreurs, std::int64_t& vierges);

} // namespace veldarix::colonne
