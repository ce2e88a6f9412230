// The encoding rule of the client programming pane: a line end an 8-bit encoding cannot hold is never
// left selected, and a permitted one is never changed.

#include "ui/server_setup/exemples/choix_exemple.hpp"

#include <gtest/gtest.h>

using namespace veldarix::serveur_programmer;

namespace {

// These texts are the keys of the rule and have to match the rows of the encoding table to the
// letter.
const QString mac_roman = QStringLiteral("Mac Roman");
const QString latin_1 = QStringLiteral("Windows Latin 1");
const QString utf8 = QStringLiteral(u"Unicode UTF-8 sans entête");

TEST(ChoixExemple, EachEncodingPermitsItsLineEnds) {
    // The columns are the ranks of the line-end rows, 0 to 4. Rank 2, CR LF, is the only one
    // Windows Latin 1 takes and is refused by Mac Roman, so those two share no line end.
    const std::array<std::pair<QString, std::array<bool, 5>>, 3> attendus{{
        {mac_roman, {true, true, false, false, false}},
        {latin_1, {false, false, true, false, false}},
        {utf8, {true, true, true, true, true}},
    }};
    for (const auto& [encodage, permis] : attendus) {
        for (int rang = 0; rang < 5; ++rang) {
            EXPECT_EQ(fin_ligne_permise(encodage, rang), permis[rang])
                << encodage.toStdString() << " " << rang;
        }
        // Rank 5 is one past the last row and is refused even for UTF-8, which permits ranks 0 to
        // 4.
        EXPECT_FALSE(fin_ligne_permise(encodage, 5));
    }
}

TEST(ChoixExemple, ChangingTheEncodingMovesOnlyAForbiddenLineEnd) {
    struct cas {
        QString encodage;
        int avant;
        int apres;
    };
    // A forbidden rank moves to the first one permitted: 4 becomes 2 for Windows Latin 1 and 0 for
    // Mac Roman. Rank 1 stays under Mac Roman although 0 comes first.
    for (const cas& c : std::initializer_list<cas>{{latin_1, 0, 2},
                                                   {latin_1, 2, 2},
                                                   {latin_1, 4, 2},
                                                   {mac_roman, 2, 0},
                                                   {mac_roman, 3, 0},
                                                   {mac_roman, 4, 0},
                                                   {mac_roman, 1, 1},
                                                   {utf8, 2, 2},
                                                   {utf8, 4, 4}}) {
        EXPECT_EQ(fin_ligne_apres_encodage(c.encodage, c.avant), c.apres)
            << c.encodage.toStdString() << " " << c.avant;
    }
}

TEST(ChoixExemple, RowsAreFoundByTheirTextAndTag) {
    ASSERT_EQ(encodages().size(), 8u);
    ASSERT_EQ(fins_de_ligne().size(), 5u);
    for (const auto& ligne : encodages()) {
        // Addresses are compared, not contents: the lookup must return the table's own row, which
        // also proves that no earlier row has the same text.
        EXPECT_EQ(&encodage_de_texte(ligne.texte), &ligne);
    }
    for (const auto& ligne : fins_de_ligne()) {
        EXPECT_EQ(&fin_ligne_de_tag(ligne.tag), &ligne);
    }
    EXPECT_EQ(encodage_de_texte(u"Unicode UTF-16 BigEndian avec entête").code, u"U61B");
    EXPECT_EQ(fin_ligne_de_tag(u"1310").caracteres, u"\r\n");
}

} // namespace
