#pragma once
// One transcription request and its results. Every transcription of the program goes through such
// an object: fill the request (init_ fields and chaine_speciale), call transcrit for each datum,
// read the retour_ fields after each call. One object serves one job on one thread at a time.

#include "transcription/texte.hpp"

#include <cstdint>
#include <string>

namespace veldarix {

class classe_objet_transcripteur {
  public:
    virtual ~classe_objet_transcripteur() = default;

    // 1-based position of the character at fault; for code 3 the number of the dispatcher
    // parameter at fault; 0 when there is none.
    std::int64_t retour_emplacement_erreur = 0;
    std::int64_t init_numero_codage = 0;
    bool init_demande_reserves = false;
    std::int64_t init_nb_car_controle = 0;
    // Per-symbology parameter; after a GS1-128 transcription, the GS1 report of the encoder.
    std::u32string chaine_speciale;
    std::u32string retour_chaine_reelle;
    std::u32string retour_chaine_checksum;
    std::u32string retour_chaine_legende;
    // An empty datum is error 1 without asking the encoder.
    bool init_erreur_si_vierge = false;
    // One-line error messages instead of the full ones.
    bool init_erreurs_simplifiees = false;
    // The font string after a success, the error message after a failure.
    std::u32string retour_chaine_resultat;

    // Takes the current symbology and the options pane's choices (main thread only). Leaves
    // init_erreur_si_vierge, init_erreurs_simplifiees and the results alone.
    virtual void initie_selon_saisies_operateur();
    // Transcribes one datum (never changed); true on success.
    virtual bool transcrit(const texte& donnee);
    // The full French message of an error code; for code 3 it also sets the error position to 0.
    virtual std::u32string message_erreur_complet(std::int64_t code, std::int64_t position,
                                                  std::u32string& speciale);
    // The one-line French message of an error code.
    std::u32string message_erreur_simplifie(std::int64_t code, std::int64_t position) const;
};

} // namespace veldarix
