// The checks of the example data before an example is built.

#include "ui/server_setup/exemples/donnees_exemple.hpp"

#include <gtest/gtest.h>

using namespace veldarix::serveur_programmer;
using issue = verification_donnees::issue;

namespace {

// Three kinds of line end are mixed on purpose, CR LF, LF and CR: all must be recognised for "abc"
// to be the only line left, and lignes_retirees reports the dropping.
TEST(DonneesExemple, TrailingEmptyLinesAreDroppedAndTheMiddleOnesKept) {
    const auto v = verifie_donnees(u"abc\r\n\n\r", 1);
    EXPECT_EQ(v.resultat, issue::accepte);
    EXPECT_EQ(v.lignes, QStringList{"abc"});
    EXPECT_TRUE(v.lignes_retirees);

    // An empty line between two data lines is itself a datum, so it keeps its place and the flag
    // stays false.
    const auto milieu = verifie_donnees(u"a\n\nb", 1);
    EXPECT_EQ(milieu.lignes, (QStringList{"a", "", "b"}));
    EXPECT_FALSE(milieu.lignes_retirees);
}

TEST(DonneesExemple, NothingButLineEndsOrThePlaceholderIsNoData) {
    // The last text shows that the placeholder still counts as no data when a further line follows
    // it.
    for (const QString& texte : {QString(), QStringLiteral("\n\r\n\r"), texte_a_saisir.toString(),
                                 texte_a_saisir.toString() + "\nx"}) {
        EXPECT_EQ(verifie_donnees(texte, 1).resultat, issue::aucune_donnee) << texte.toStdString();
    }
    EXPECT_TRUE(message_aucune_donnee().endsWith(u"\u00A0!"));
}

TEST(DonneesExemple, SeveralLinesAreQuestionedOnlyForTheMultiLineSymbologies) {
    EXPECT_EQ(verifie_donnees(u"a\n\nb", 8).resultat, issue::question_multi_lignes);
    EXPECT_EQ(verifie_donnees(u"a\rb", 9).resultat, issue::question_multi_lignes);
    EXPECT_EQ(verifie_donnees(u"a\n\nb", 1).resultat, issue::accepte);
    EXPECT_EQ(verifie_donnees(u"a", 9).resultat, issue::accepte);
    // The trailing empty lines go before the lines are counted: one line is left, so even 8 raises
    // no question.
    EXPECT_EQ(verifie_donnees(u"a\n\n", 8).resultat, issue::accepte);
}

} // namespace
