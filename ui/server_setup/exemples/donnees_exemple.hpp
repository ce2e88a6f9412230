#pragma once
// The data lines typed for an example, as the examples read them: one datum per line, whatever line
// ends the text holds, empty lines at the end dropped before anything is built from them.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace veldarix::serveur_programmer {

// The placeholder the data area shows after an empty request, refused as data.
inline constexpr QStringView texte_a_saisir = u"Saisir ici l'information à coder\u00A0!";

// The lines of the text, split at CR, LF and CR LF.
QStringList lignes_donnees(QStringView texte);

// What the checks make of the typed data before an example is built.
struct verification_donnees {
    enum class issue {
        accepte,              // build the example
        aucune_donnee,        // nothing but empty lines, or the placeholder: say so, show the placeholder
        question_multi_lignes // several lines with a symbology that can code a multi-line datum: ask
    };
    issue resultat;
    QStringList lignes;   // without the empty lines of the end
    bool lignes_retirees; // empty lines were dropped: the data area shows the lines left
};

// numero_codage: the current symbology, whose numbers 8 and 9 can hold a line end inside a datum.
verification_donnees verifie_donnees(QStringView texte, int numero_codage);

// The message of a request without data, and the question on several lines.
QString message_aucune_donnee();
QString question_multi_lignes();

} // namespace veldarix::serveur_programmer
