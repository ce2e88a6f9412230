#pragma once
// The file transcription job: every record of a delimited data file is read, one of its fields is
// transcribed with the symbology chosen, the result (and the extra columns asked) is placed in the record,
// and the record is written to the result file; the job counts how each record fared, asks on failing
// records when told to stop on errors, and ends with its report. See travail_fichier for how a pane
// drives it. The fields read go to the writer as the reader's bytes, and the results as the transcriber's
// code points: nothing is converted that is written as it was read.
#include "foundation/array_input_stream.hpp"
#include "foundation/array_output_stream.hpp"
#include "ui/file/jobs/reglages_transcription.hpp"
#include "ui/file/jobs/travail_fichier.hpp"

#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace veldarix {

// The whole file, not a number of records.
inline constexpr std::int64_t toutes_les_lignes = std::numeric_limits<std::int64_t>::max();

// Everything the job works from besides its result: the data file and where the results go.
struct parametres_transcription : parametres_fichier {
    QString fichier_entree;
    QString codage_entree; // one of the five names the reader knows; a byte-order mark overrides it
    std::int64_t delimiteur_entree = 0;
    colonnes_transcription colonnes; // verifie_prepare_saisies
    bool erreur_sur_vierge = false;  // "Erreur sur donnée vierge"
    std::int64_t nb_lignes_a_transcrire = toutes_les_lignes;
    // The job covers a part of the file only (the rows of a preview).
    bool quantite_restreinte = false;
};

struct bilan_transcription : bilan_fichier {
    // The user stopped the job at one of its questions: no report was shown.
    bool arret_operateur = false;
};

class travail_transcription : public travail_fichier {
  public:
    using travail_fichier::travail_fichier;

    // Main thread. Takes the parameters and opens the files; returns the message that refuses the job (the
    // result file is the data file), or an empty text when the gauge may start it. A data file that
    // cannot be read, or a result file that cannot be created, still lets the job start: it ends at once
    // with its error report.
    QString ouvre(parametres_transcription parametres);
    // The encoding the reader follows (a byte-order mark's), empty when the file could not be opened.
    QString encodage_lu() const;

    // Once fini(), on the main thread.
    const bilan_transcription& bilan() const { return bilan_; }

    // "Transcription d'un fichier de données variables" and two line ends: the heading of the questions.
    static QString rapport_initie();

  private:
    void deroule() override;
    void abandonne() override;
    std::int64_t ecrit_transcrit(const std::vector<ArrayPartageStream::type_mot>& types);
    void ecrit_lus(std::size_t debut, std::size_t fin,
                   const std::vector<ArrayPartageStream::type_mot>& types);
    bool poursuivre(const QString& question);
    void termine();

    parametres_transcription p_;
    std::unique_ptr<ArrayInputStream> lecteur_;
    std::unique_ptr<ArrayOutputStream> ecrivain_;
    // The record read, as views into the reader's buffer; the datum, and the room of its decoding when it
    // is not all ASCII. Their room serves every record.
    std::vector<std::string_view> champs_;
    texte donnee_;
    QString dechiffre_;
    std::vector<ArrayPartageStream::type_mot> types_ajoutes_; // those of the extra columns
    bilan_transcription bilan_;
};

} // namespace veldarix
