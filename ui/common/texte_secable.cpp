/*
 * Lets a text wrap within a given width even where a word is too long for it. The text is cut at
 * its possible line breaks; a piece that fits is copied as it is, and a wider one gets a
 * zero-width space between its letters. The result can thus hold more characters than the text and
 * is meant for display.
 */
#include "ui/common/texte_secable.hpp"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace veldarix {

QString texte_secable(const QString& texte, const QFont& police, int largeur) {
    if (largeur <= 0) // not laid out yet
        return texte;
    const QFontMetrics mesures(police);
    QTextBoundaryFinder coupures(QTextBoundaryFinder::Line, texte);
    QString resultat;
    qsizetype debut = 0;
    while (debut < texte.size()) {
        qsizetype fin = coupures.toNextBoundary(); // the text's end is one
        if (fin < 0)
            fin = texte.size();
        const QStringView mot = QStringView(texte).sliced(debut, fin - debut);
        // Spaces around the piece are not counted, so a word that just fits is not split for the
        // space after it.
        if (mesures.horizontalAdvance(mot.trimmed().toString()) <= largeur) {
            resultat += mot;
        } else {
            // Between graphemes, so that no accent or pair of surrogates is split.
            QTextBoundaryFinder lettres(QTextBoundaryFinder::Grapheme, mot);
            qsizetype lettre = 0;
            for (qsizetype suivante = lettres.toNextBoundary(); suivante > 0;
                 suivante = lettres.toNextBoundary()) {
                if (lettre > 0)
                    resultat += QChar(0x200B);
                resultat += mot.sliced(lettre, suivante - lettre);
                lettre = suivante;
            }
        }
        debut = fin;
    }
    return resultat;
}

} // namespace veldarix
