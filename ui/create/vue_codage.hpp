#pragma once
// What the create-one pane shows for the current symbology: which input field, whether the GS1-128
// size row, the printing row (resolution, target software, height arrows), the size factor and the
// EAN size class are shown, the caption of the font note link, the legend list; and the kind of
// target software the copied or dragged result is prepared for.

#include "ui/create/etat_taille.hpp"
#include "ui/create/tables_codage.hpp"

#include <QString>

#include <cstdint>

namespace veldarix::creer_un {

struct vue_codage {
    bool saisie_multiligne = false; // the multi-line input in place of the one-line field
    bool taille_ean128 = false;     // "Taille des codes-barres Ean128" and its pop-up
    bool impression = true;         // resolution, target software and height arrows, with their captions
    bool facteur = false;           // the size factor with its captions
    bool classe = false;            // the EAN size class
    QString lien_police;            // the font note link's caption …
    int largeur_lien_police = 165;  // … and width in pixels
    liste_legende legende = liste_legende::deux_lignes;
    // On a change of symbology the nominal body follows the legend (maj_legende_f_codage); the
    // size-factor families keep theirs (accorde_corps_a_la_legende).
    bool legende_suit_le_codage = true;
};

// tag_fins_ligne: the row tag of the line-end option of the options pane (empty for "interdits").
vue_codage vue_du_codage(std::int64_t numero_codage, bool gs1_en_c128, const QString& tag_fins_ligne);

// The rows of the target-software pop-up, in order.
QString texte_logiciel(logiciel_impression logiciel);
// The kind of target software the result is prepared for: spreadsheets only for GS1-128 and
// ITF-14, layout software for every other symbology; otherwise as for a word processor.
logiciel_impression logiciel_cible(std::int64_t numero_codage, logiciel_impression logiciel);

} // namespace veldarix::creer_un
