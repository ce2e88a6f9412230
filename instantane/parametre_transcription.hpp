#pragma once
// The transcription parameter of instruction files and command lines: "P", two digits of
// symbology number, a quiet-zone digit, a check-character digit, then the per-symbology parameter.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veldarix {
class classe_objet_transcripteur;
}

namespace veldarix::serveur {

// Answer for every non-empty datum of a request whose parameter is refused (no-break space
// before the colon).
inline constexpr std::u32string_view texte_parametre_invalide =
    U"Erreur\u00A0: paramètre de transcription invalide";

struct parametre_transcription {
    std::int64_t numero_codage = 0;
    bool demande_reserves = false;
    std::int64_t nb_car_controle = 0;
    std::u32string chaine_speciale;
};

// The server takes only a capital "P" and any check digit 0 to 9; the command line also takes "p"
// but only 0 or 1 check character.
enum class regle_parametre { serveur, ligne_commande };

std::optional<parametre_transcription> accepte_parametre(std::u32string_view parametre,
                                                         regle_parametre regle);

// Fills the transcriber as every request built from a parameter does: its four request fields, an
// empty datum left to the encoder, one-line error messages.
void applique_parametre(const parametre_transcription& parametre,
                        veldarix::classe_objet_transcripteur& transcripteur);

// The parameter of the current symbology and options pane, for client programmers to copy.
// Main thread (reads the options pane).
std::u32string serveur_parametre_transcription();

} // namespace veldarix::serveur
