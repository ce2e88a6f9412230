#pragma once
// What a sizing of the create-one pane decides, as plain data: the new sizing state, the boolean
// answer its sender acts on, and what the pane must show or do (a message, beeps, the target
// software switched to layout software, the displays to refresh). Nothing here shows anything.
// When the operator must be asked first (an X dimension beyond the symbology's limits, or layout
// software tried for a resolution office software cannot serve), the sizing decides nothing yet and
// returns the question; the caller asks it, records the answer in its replies and runs the same
// sizing again, which then goes past that question. Sizings are pure, so the rerun is the same run.

#include "ui/create/etat_taille.hpp"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace veldarix::creer_un {

// The words a sizing is asked with: the update words that reach the pane, the size arrows ("+",
// "-"), office software chosen ("entier"), a new resolution, a height change left fractional
// ("hauteur"), a legend adapted to a new symbology ("precodage").
enum class mot_taille {
    init,
    pref,
    etat,
    codage,
    precodage,
    plus,
    moins,
    entier,
    resolution,
    hauteur,
    autre
};
// The word's text, letter case aside; any other text is autre.
mot_taille mot_taille_depuis(const QString& mot);

// An alert with one "OK" button (alert dialog's message: text, do-not-show-again key, beeps).
struct message_alerte {
    QString texte;
    QString clef;
    std::int64_t nb_bips = 0;
};

struct question_taille {
    enum class nature {
        // OK/Cancel, default OK, key "x_out", no beep: an OK records accord_x = true.
        accord_x,
        // Buttons "Essayer avec un logiciel de PAO" (the default) and "Annuler", no key: any answer
        // but "Annuler" records essayer_pao = true.
        essayer_pao,
    };
    nature sorte = nature::accord_x;
    QString texte;
};

struct reponses_taille {
    std::optional<bool> accord_x = std::nullopt;
    std::optional<bool> essayer_pao = std::nullopt;
};

struct issue_taille {
    // What the sender gets: true when the sizing is in force (possibly unchanged).
    bool resultat = false;
    // Set: nothing is decided; ask, record the answer and run the sizing again.
    std::optional<question_taille> question;
    // The state to keep; the state given when the sizing was refused.
    etat_taille etat;
    // Select "graphique ou PAO" in the target-software pop-up, its change handler kept quiet.
    bool passe_en_pao = false;
    std::optional<message_alerte> message;
    std::int64_t nb_bips = 0; // plain beeps, without a message
    QString trace;            // developer trace
    // Refresh the X dimension, size class and size factor, then the body, the current font and
    // the drawing; or only the last three.
    bool largeur_x_a_afficher = false;
    bool a_reafficher = false;
};

// Runs a sizing until it has no question left, asking each one through the caller's function
// (which answers for the operator: true for "OK" or for trying layout software).
issue_taille jusqu_a_decision(const std::function<issue_taille(const reponses_taille&)>& dimensionnement,
                              const std::function<bool(const question_taille&)>& demande);

} // namespace veldarix::creer_un
