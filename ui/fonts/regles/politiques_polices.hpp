#pragma once
// The automatic font pane's rules, without widgets: the rows of its four policy pop-ups and the value
// each gives, what a change of an install pop-up leads to where the computer font folder may not be
// written (keep, fall back to no install, or ask and move to the user side), the warnings of the
// uninstall pop-ups, the quit policy, and the description of the current barcode font.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace veldarix::polices_auto {

enum class popup_politique { lancement, fonctionnement_installer, fonctionnement_desinstaller, fermeture };

// The rows of a pop-up, in order.
const QStringList& lignes(popup_politique popup);

// The folder status (3 to 6) that a row of an install pop-up gives, or 8 (install nothing) for its
// row 0; nullopt for a text that is none of its rows.
std::optional<std::int64_t> statut_de_ligne(popup_politique popup, const QString& texte);

// What a change of an install pop-up to a row leads to.
enum class reaction_installation {
    accepte,          // the row stands: its value
    revient_a_aucune, // row 0 is selected again, silently
    demande,          // the question; its answer decides (reponse_question)
};
// droits: the rights level (2: the computer font folder may not be written); interne: the program
// itself sets the pop-up (no question then).
reaction_installation reaction(popup_politique popup, const QString& texte, std::int64_t droits,
                               bool interne);

// The question asked for a computer-folder row, and its two buttons, the first the default.
QString question_droits();
QString bouton_ne_pas_installer();
QString bouton_dossier_utilisateur();
// The row to select after the question: row 0 for "Ne pas installer", otherwise the user-folder
// counterpart of the computer-folder row chosen.
QString ligne_apres_question(popup_politique popup, const QString& texte_choisi, const QString& reponse);

// The launch group box's caption: short for row 0, conditional otherwise.
QString legende_lancement(std::int64_t statut_lancement);

// The uninstall pop-ups warn, when the rights level is 2 and the user chose, that fonts of the
// computer folders will stay: row 1 of the during-use pop-up, any row but 0 of the quit pop-up.
bool avertit_desinstallation(popup_politique popup, const QString& texte, std::int64_t droits, bool interne);
QString avertissement_desinstallation();

// The quit policy of a row of the quit pop-up: uninstall every barcode font but the current one
// (true), every one (false), or nothing (nullopt).
std::optional<bool> garde_police_courante(const QString& texte_fermeture);

// "Codage EAN-13, technologie TrueType/OpenType, corps nominal 36, légende automatique standard".
QString description_police(const QString& tf_codage, std::int64_t corps_nominal,
                           const QString& texte_legende);

} // namespace veldarix::polices_auto
