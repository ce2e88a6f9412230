#pragma once
// What the create-one pane's Coder button does with the datum before and after the transcriber: the
// texts tried for Code 128 by the line-end choice of the options pane (removed, made LF, or tried as
// typed and then as CR LF), the questions and notices it shows, and the target software the result
// is prepared for. Texts only; the pane asks, transcribes and shows.

#include "ui/create/etat_taille.hpp"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace veldarix::creer_un {

// The question before an empty datum is made into a blank barcode (key "cb_vierge").
extern const QString question_code_barres_vierge;
// The notice after the line ends were taken out of the field (key "suppression_eol").
extern const QString notice_fins_ligne_supprimees;

struct plan_transcription {
    // The field's new text (the line ends taken out) before anything is transcribed.
    std::optional<QString> texte_champ;
    // The texts transcribed in turn; the first that fails ends it, the last one's result counts.
    std::vector<QString> essais;
};
// The datum as the field gives it (line ends as CR); tag_fins_ligne the tag of the line-end row
// (empty "interdits", NUL "à supprimer", LF, CR, CR LF). Only Code 128 optimised and subset A
// (8, 9) read it.
plan_transcription plan_de_transcription(std::int64_t numero_codage, const QString& donnee,
                                         const QString& tag_fins_ligne);

// The notice after a 2 of 5 interleaved transcription (key "0E25"): the encoder added a leading zero
// when the typed length is odd without a check character, or even with one.
std::optional<QString> notice_zero_ajoute_2de5(std::int64_t numero_codage, qsizetype longueur_saisie,
                                               bool caractere_controle);

// The target word of the result: "tableur" for GS1-128 and ITF-14 only, "graphique ou PAO" for the
// others only, otherwise "traitement de texte".
QString mot_cible(std::int64_t numero_codage, logiciel_impression logiciel);

// How many check characters the user may ask for: "auto" (fixed by the symbology), "0-1", "0-2", "0".
QString type_caractere_controle(std::int64_t numero_codage);

// The datum of the multi-line field with every line end (CR, LF, CR LF) made one CR, and the text a
// field shows for it.
QString fins_ligne_en_cr(const QString& texte);
QString fins_ligne_sans(const QString& texte);

} // namespace veldarix::creer_un
