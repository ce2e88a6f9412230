#pragma once
// The checks of a request for a file of incremented barcodes, without the pane's widgets: the three
// numbers, a trial transcription of the first and the last data to code, the next value that a job
// would memorise, and the extra columns; then the word types of the output row.
#include "foundation/array_partage_stream.hpp"
#include "transcription/classe_objet_transcripteur.hpp"
#include "ui/file/jobs/colonnes_supplementaires.hpp"
#include "ui/increment/jobs/modele_ligne.hpp"

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace veldarix {

// What the user typed, as the pane's fields hold it (the three numbers as digits).
struct saisies_creation {
    QString gauche;
    QString variable;
    QString droite;
    QString increment;
    QString nb_lignes;
    bool memoriser_derniere_valeur = false;
};

// The largest start value the variable field holds (nine digits): a memorised next value must fit it.
inline constexpr std::uint64_t valeur_variable_maxi = 999'999'999;

// A refused request: the message to show, then the field to focus and what to select in it.
enum class champ_creation { tf_variable, tf_increment, tf_nb_lignes, tf_tout_premier, tf_tout_dernier };
enum class selection_creation {
    aucune,
    jusqua_la_fin, // from the insertion point to the end of the text
    caractere,     // the one character at position (from 0)
    tout
};
struct refus_creation {
    QString message;
    champ_creation champ = champ_creation::tf_variable;
    selection_creation selection = selection_creation::aucune;
    qsizetype position = 0;
};

// An accepted request: what the job works from.
struct preparation_creation {
    modele_ligne modele;
    std::uint64_t valeur_initiale = 0;
    std::uint64_t increment = 0;
    std::int64_t nb_lignes = 0;
    csp_partage_deux::colonnes_ajoutees colonnes;
};

// The checks in their order. The transcriber, filled with the symbology and options of the moment, serves
// the two trials and then the job: it is set here for one-line error texts. Only the first failure is
// reported.
std::variant<refus_creation, preparation_creation>
verifie_prepare_saisies(const saisies_creation& saisies, classe_objet_transcripteur& transcripteur,
                        const csp_partage_deux::colonnes& choix, const csp_partage_deux::colonnes& offertes);

// The word types of the output row: the data to code is quoted when its content needs it, whatever the
// delimiter (a tab typed into a constant would otherwise split the column); the font string, the data
// really encoded and the legend take the symbology's type; the check characters are plain.
std::vector<ArrayPartageStream::type_mot>
types_ligne_creation(const csp_partage_deux::colonnes_ajoutees& colonnes,
                     ArrayPartageStream::type_mot type_symbologie);

} // namespace veldarix
