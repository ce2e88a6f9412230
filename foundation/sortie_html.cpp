/*
 * Builds HTML documents as strings, by two separate routes. Column lines are encoded and collected
 * in t_lignes, with two flags recording what they need, and resultat_colonne wraps them with a
 * style sheet and, if needed, a table. Single results go through document_un_resultat with their
 * font inline and neither read nor change the collected lines.
 */
#include "foundation/sortie_html.hpp"

#include "foundation/bibliotheque_texte.hpp"

namespace veldarix {
namespace {

// The head of every document. The two line feeds inside it are line feeds on every platform; the
// other line ends are the native one.
QString entete(const QString& eol) {
    return QLatin1String("<!DOCTYPE html>") + eol +
           QLatin1String("<html>\n<head>\n<title>Veldarix barcode</title>") + eol;
}

// The double quotes are part of the result, so the callers write the class attribute without
// adding their own.
QString classe(bool erreur) {
    return erreur ? QStringLiteral("\"er\"") : QStringLiteral("\"ok\"");
}

} // namespace

// Inside the parentheses, police and corps mean the parameters, not the members they initialise.
// The size is kept as text because it is only ever joined into CSS: 24 becomes "24", then "24pt".
sortie_html::sortie_html(const QString& police, std::int64_t corps)
    : police(police), corps(QString::number(corps)) {}

// The style sheet is assembled here rather than when lines are added, because whether the "er"
// rule is needed is known only after the last line. The method changes nothing, so it can be
// called again after further lines.
QString sortie_html::resultat_colonne() const {
    const QString eol = bibliotheque::eol(1);
    QString document = entete(eol) + QLatin1String("<style>") + eol + QLatin1String(".ok {font-family: ") +
                       police + QLatin1String("; font-size: ") + corps + QLatin1String("pt;}") + eol;
    if (presence_erreur) {
        document += QLatin1String(".er {font-family: Arial, sans-serif; font-size: 11pt;}") + eol;
    }
    document +=
        QLatin1String("</style>") + eol + QLatin1String("</head>") + eol + QLatin1String("<body>") + eol;
    // One flag covers the whole document: a single table row added puts every collected line
    // inside the table, which is why the two line forms must not be mixed.
    if (tableau) {
        document += QLatin1String("<table>") + eol;
    }
    document += t_lignes.join(eol) + eol;
    if (tableau) {
        document += QLatin1String("</table>") + eol;
    }
    return document + QLatin1String("</body>") + eol + QLatin1String("</html>");
}

// element is inserted as it stands, so callers must already have encoded the text inside it. There
// is no style sheet here, hence the inline styles.
QString sortie_html::document_un_resultat(const QString& element) const {
    const QString eol = bibliotheque::eol(1);
    return entete(eol) + QLatin1String("</head>") + eol + QLatin1String("<body>") + eol + element + eol +
           QLatin1String("</body>") + eol + QLatin1String("</html>");
}

QString sortie_html::creer_un_traitement_de_texte(const QString& texte) const {
    return document_un_resultat(QLatin1String("<p style=\"font-family: ") + police +
                                QLatin1String("; font-size: ") + corps + QLatin1String("pt\">") +
                                bibliotheque::htmlentities_encode(texte) + QLatin1String("</p>"));
}

QString sortie_html::creer_un_tableur(const QString& texte) const {
    return document_un_resultat(QLatin1String("<table><tr><td style=\"font-family: ") + police +
                                QLatin1String("; font-size: ") + corps + QLatin1String("pt\">") +
                                bibliotheque::htmlentities_encode(texte) +
                                QLatin1String("</td></tr></table>"));
}

void sortie_html::ajoute_ligne_transcrire_colonne_paragraphes(const QString& texte, bool erreur) {
    // Once set, the flag stays set: a later successful line must not remove the rule that an
    // earlier error line relies on.
    presence_erreur = presence_erreur || erreur;
    t_lignes << QLatin1String("<p class=") + classe(erreur) + u'>' +
                    bibliotheque::htmlentities_encode(texte) + QLatin1String("</p>");
}

void sortie_html::ajoute_ligne_transcrire_colonne_tableau(const QString& texte, bool erreur) {
    tableau = true;
    presence_erreur = presence_erreur || erreur;
    t_lignes << QLatin1String("<tr><td class=") + classe(erreur) + u'>' +
                    bibliotheque::htmlentities_encode(texte) + QLatin1String("</td></tr>");
}

} // namespace veldarix
