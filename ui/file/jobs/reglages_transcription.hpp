#pragma once
// The settings check of the file transcription pane, without its widgets: the column to transcribe,
// where the result goes and which extra columns follow it; and the alignment of the input encoding with a
// byte-order mark.
#include "ui/file/jobs/colonnes_supplementaires.hpp"

#include <QString>

#include <cstdint>
#include <optional>

namespace veldarix {

// Where a record's results go.
struct colonnes_transcription {
    std::int64_t index_colonne_a_coder = 0;
    // True: the result is inserted right of the transcribed field; false: it replaces the field.
    bool ajout_colonne = true;
    std::int64_t index_colonne_codee = 1;
    csp_partage_deux::colonnes_ajoutees ajoutees;
    bool operator==(const colonnes_transcription&) const = default;
};

struct verification_colonnes {
    std::optional<colonnes_transcription> colonnes; // set when the settings are usable
    QString message;                                // otherwise the message to show
};

// The input delimiter's code (0 for a single-column file, whose column is always the first), the column
// number as typed (digits), "ajouter une colonne" or not, the extra columns chosen and those offered.
verification_colonnes verifie_prepare_saisies(std::int64_t delimiteur_entree, const QString& numero_colonne,
                                              bool ajout_colonne, const csp_partage_deux::colonnes& choix,
                                              const csp_partage_deux::colonnes& offertes);

// The input-encoding row to select when the reader follows a byte-order mark that announces another
// encoding than the one chosen: the row of that encoding among the menu's rows (-1 when none has it), or
// nothing when the choice stands. The pane then shows texte_codage_corrige.
std::optional<int> codage_entree_corrige(const QStringList& lignes_codage, const QString& codage_choisi,
                                         const QString& codage_lu);
inline const QString texte_codage_corrige =
    QStringLiteral(u"La présence d'un entête dans le fichier de données amène à corriger votre choix "
                   u"concernant son codage !");

} // namespace veldarix
