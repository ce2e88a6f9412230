// The checks of the example data: trailing empty lines, the placeholder, several lines of a
// symbology that could take them as one datum.

#include "ui/server_setup/exemples/donnees_exemple.hpp"

namespace veldarix::serveur_programmer {

// An empty text gives one empty line, never an empty list, and a line end at the end of the text
// adds an empty last line: "A\r\nB\n" gives "A", "B" and "".
QStringList lignes_donnees(QStringView texte) {
    QStringList lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] != u'\r' && texte[i] != u'\n') {
            continue;
        }
        lignes << texte.mid(debut, i - debut).toString();
        // CR LF counts as one line end. Without the extra step the LF would be seen as a second
        // one and add an empty line between two data.
        if (texte[i] == u'\r' && i + 1 < texte.size() && texte[i + 1] == u'\n') {
            ++i;
        }
        debut = i + 1;
    }
    lignes << texte.mid(debut).toString();
    return lignes;
}

// Empty lines are dropped before the verdict, so "A" followed by two line ends is a single datum
// and raises no question, even for symbology 8 or 9. Empty lines at the start or in the middle are
// kept: "A\n\nB\n" leaves "A", "" and "B".
verification_donnees verifie_donnees(QStringView texte, int numero_codage) {
    verification_donnees verification{verification_donnees::issue::accepte, lignes_donnees(texte), false};
    auto& lignes = verification.lignes;
    while (!lignes.isEmpty() && lignes.back().isEmpty()) {
        lignes.removeLast();
        verification.lignes_retirees = true;
    }
    // The empty test comes first because front() needs at least one line. The placeholder is
    // refused as soon as it is the first line, even with other lines after it.
    if (lignes.isEmpty() || lignes.front() == texte_a_saisir) {
        verification.resultat = verification_donnees::issue::aucune_donnee;
    } else if (lignes.size() >= 2 && (numero_codage == 8 || numero_codage == 9)) {
        verification.resultat = verification_donnees::issue::question_multi_lignes;
    }
    return verification;
}

QString message_aucune_donnee() {
    return QStringLiteral(
        u"L'obtention d'un fichier d'instructions nécessite la saisie préalable d'une ou de "
        u"plusieurs lignes d'information à coder\u00A0!");
}

QString question_multi_lignes() {
    return QStringLiteral(
        u"Le codage choisi permet la transcription d'une information multi-lignes. Dans le cas présent, "
        u"votre "
        u"saisie sera considérée comme composée de plusieurs lignes différentes !\n\nVous pouvez intégrer un "
        u"changement de ligne dans un code-barres en le substituant par une information symbolique §13 ou "
        u"§10 "
        u"ou §13§10 selon valeur ascii souhaitée pour ce caractère.");
}

} // namespace veldarix::serveur_programmer
