#pragma once
// Whether a drawn label shows its whole text: laid out by Qt at the width the label wraps at, the text it
// draws is no wider (a longer word would be cut at the edge) and its lines fit the label's height.
// Shared by the label tests and the tests of the windows whose messages name paths.
#include "ui/common/label_centre.hpp"

#include <QFontMetrics>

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

} // namespace veldarix::test
