#pragma once
// When the create-one pane lets the Coder button work, and what it does with each update word.
// The Coder button needs a datum of a length the current symbology can take (the characters
// themselves are the transcription's business); the update words rebuild the pane in a fixed order,
// throwing the shown result away when the input or the settings that made it may have changed.

#include "ui/create/issue_taille.hpp"

#include "transcription/transcription_partage.hpp"

#include <QString>

#include <cstdint>
#include <optional>

namespace veldarix::creer_un {

// The text of the one-line input field, counted in characters, against the symbology's lengths:
// EAN and UPC with or without their check digit, alone or with a 2- or 5-digit add-on; PZN by its
// PZN7 or PZN8 form and ISBN by its heading choice (options pane); ITF-14 without its spaces.
// Code 128 optimised and subset A (whose input may be the multi-line one) and the symbologies of
// free length always let Coder work.
bool coder_actif(std::int64_t numero_codage, const QString& texte_mono,
                 const transcription_partage::saisies_options_1D& options);

// What the pane does on an update word, in this order.
struct etapes_mise_a_jour {
    // The police word: whether the current font is active, the wheel hidden, the pane enabled
    // again, the output window told.
    bool police = false;
    bool raz_transcription = false;
    // The pane adapted to the symbology and its options, with this word ("", "codage", "options").
    std::optional<QString> options_codage;
    bool bouton_coder = false;
    std::optional<mot_taille> dimensionnement;
    bool prescription = false;
};
// "init", "pref", "etat", "codage", "popup_ean128", "options", "formation", "police", letter case
// aside; any other word does nothing. "init" and "popup_ean128" keep the result.
etapes_mise_a_jour etapes_de_mise_a_jour(const QString& mot);

} // namespace veldarix::creer_un
