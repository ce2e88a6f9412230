#pragma once
// Whether a label shows its whole text. A drawn label: laid out by Qt at the width the label wraps at, the
// text it draws is no wider (a longer word would be cut at the edge) and its lines fit the label's height.
// A Qt label: its lines no wider than its contents and their ink within them, in whatever font the
// desktop prefers. Shared by the label tests, the tests of the windows whose messages name paths and the
// look at every text of the program.
#include "ui/common/label_centre.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace veldarix::test {

inline ::testing::AssertionResult montre_tout_son_texte(const label_centre& label) {
    const int largeur = label.largeur_texte();
    const QRect besoin =
        QFontMetrics(label.police())
            .boundingRect(QRect(0, 0, largeur, 100000), Qt::TextWordWrap, label.texte_dessine());
    if (besoin.width() > largeur) {
        return ::testing::AssertionFailure()
               << "a line needs " << besoin.width() << " px where the label wraps at " << largeur;
    }
    if (besoin.height() > label.height() - 2 * label.marge) {
        return ::testing::AssertionFailure()
               << "the lines need " << besoin.height() << " px in a label " << label.height() << " px high";
    }
    return ::testing::AssertionSuccess();
}

// What is wrong with a text laid out in a place of its control, as Qt draws it there with those
// alignment flags; empty when it shows whole. Its lines are as wide as the program's layouts measure them
// (their advances), and their ink reaches from the highest glyph of its first line above its first
// baseline to the lowest of its last line below its last (of any line, where Qt wraps the text).
inline QString ecart_du_texte(const QFontMetrics& mesures, const QRect& place, int drapeaux,
                              const QString& texte) {
    const QRect lignes = mesures.boundingRect(place, drapeaux, texte);
    const QStringList ecrites = texte.split(u'\n');
    const bool habille = drapeaux & Qt::TextWordWrap;
    int largeur = lignes.width();
    if (!habille) {
        largeur = 0;
        for (const QString& ligne : ecrites)
            largeur = std::max(largeur, mesures.horizontalAdvance(ligne));
    }
    if (largeur > place.width())
        return QStringLiteral("its lines need %1 px in %2").arg(largeur).arg(place.width());
    int au_dessus = 0;
    int au_dessous = 0;
    for (qsizetype i = 0; i < ecrites.size(); ++i) {
        const QRect encre = mesures.tightBoundingRect(ecrites[i]);
        if (habille || i == 0)
            au_dessus = std::max(au_dessus, -encre.top());
        if (habille || i == ecrites.size() - 1)
            au_dessous = std::max(au_dessous, encre.bottom());
    }
    const int haut = lignes.top() + mesures.ascent() - au_dessus;
    const int bas = lignes.top() + lignes.height() - mesures.descent() + au_dessous;
    if (haut < place.top() || bas > place.bottom())
        return QStringLiteral("its ink spans rows %1 to %2 in a place of rows %3 to %4")
            .arg(haut)
            .arg(bas)
            .arg(place.top())
            .arg(place.bottom());
    return {};
}

// Whether a plain-text label shows its whole text, laid out in its contents as Qt draws it there.
inline ::testing::AssertionResult montre_tout_son_texte(const QLabel& label) {
    const int marge = label.margin();
    const QString ecart =
        ecart_du_texte(label.fontMetrics(), label.contentsRect().adjusted(marge, marge, -marge, -marge),
                       int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0), label.text());
    if (!ecart.isEmpty())
        return ::testing::AssertionFailure() << ecart.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace veldarix::test
