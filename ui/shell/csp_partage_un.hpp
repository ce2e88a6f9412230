#pragma once
// The routines that several panes share: the note of the characters that the current symbology
// accepts (with the escape syntax of Code 128 and the separator rule of GS1-128), the note that
// explains the current barcode font and how its name is composed, and the manual font pane opened on
// the current font. The notes open in the note window under the pointer. Main thread only.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace veldarix::shell::csp_partage_un {

struct note {
    QString texte;
    int largeur; // pixels; 0 for the note window's default width
};

// The acceptable-characters note for a symbology, from the content text of the symbology pane (its
// line ends, of whatever kind, made native).
note caracteres_acceptables(const QString& contenu, std::int64_t numero_codage);

// What the current-font note is made of.
struct police_courante {
    QString tf_police;          // "C128T24C"
    QString entete;             // "C128"
    QString nom_codage;         // "Code 128 jeu C seulement"
    std::int64_t corps_nominal; // 24
    std::int64_t numero_codage; // 11
    QStringList legendes_possibles;
    std::int64_t index_legende; // the selected row of the legend pop-up
    QString texte_legende;      // its text ("automatique, réduite")
};
// The current-font note. A selected row outside the legend suffixes gives an empty suffix.
QString post_it_police(const police_courante& police);

// Reads the panes and shows the notes; opens the manual font pane on the current font.
void montre_caracteres_acceptables();
void post_it_police();
void afficher_polices_manu();

// The note window: shows a text at the pointer (width 0: its default), follows the pointer, closes.
// The small-windows family installs its own; until then a tooltip stands in.
struct fenetre_note {
    std::function<void(const QString& texte, int largeur)> montre;
    std::function<void()> suit_le_curseur;
    std::function<void()> ferme;
};
void installe_fenetre_note(fenetre_note note);
const fenetre_note& w_post_it();

} // namespace veldarix::shell::csp_partage_un
