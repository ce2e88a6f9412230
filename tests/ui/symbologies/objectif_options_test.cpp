// The options pane's decisions per symbology: which controls show, the summary's three variants and
// the detail switches, as tables over every symbology number.
#include "ui/symbologies/objectif_options.hpp"

#include "tests/support/impression_qt.hpp"

#include <gtest/gtest.h>

using namespace veldarix::objectif;

namespace {

// The summary with its lines joined by " / ", as the tables below write it.
QString lignes(const QString& mention) {
    // The replacement edits a string in place, so it works on a copy of the const argument.
    return QString(mention).replace(u'\n', QStringLiteral(" / "));
}

} // namespace

TEST(ObjectifOptions, LignesDesMenus) {
    EXPECT_EQ(lignes_start_stop(), QStringList({"légendés", "non légendés"}));
    // With A to D as 0 to 3, a pair sits at 4 * start + stop: position 6 is 4 * 1 + 2, B then C,
    // and position 3 is "AD".
    const QStringList paires = lignes_start_stop_codabar();
    ASSERT_EQ(paires.size(), 16);
    EXPECT_EQ(paires.first(), "AA");
    EXPECT_EQ(paires.at(6), "BC");
    EXPECT_EQ(paires.last(), "DD");
    ASSERT_EQ(lignes_isbn().size(), 3u);
    EXPECT_EQ(lignes_isbn()[1].etiquette, "979");
    EXPECT_TRUE(lignes_isbn()[2].etiquette.isEmpty());
    ASSERT_EQ(lignes_fins_ligne().size(), 5u);
    EXPECT_EQ(lignes_fins_ligne()[0].etiquette, QString());
    EXPECT_EQ(lignes_fins_ligne()[1].etiquette, QString(QChar(0)));
    // One character of code 0 is a different tag from the empty one of the entry before; the size
    // shows that the character was not lost as the end of a C string.
    EXPECT_EQ(lignes_fins_ligne()[1].etiquette.size(), 1);
    EXPECT_EQ(lignes_fins_ligne()[4].texte, "Windows (ascii 13 ascii 10)");
    EXPECT_EQ(lignes_fins_ligne()[4].etiquette, "\r\n");
    EXPECT_EQ(lignes_pzn()[0].texte, "PZN7 (jusqu'au 31/12/2012)");
    EXPECT_EQ(lignes_pzn()[1].etiquette, "8");
}

// Each row gives all eight switches in the order named below, so one wrong control fails the row
// and prints its number. Symbology 13 is the one without a quiet-zone control, and the one with
// the "no option" label.
TEST(ObjectifOptions, VisibiliteParCodage) {
    // reserves, controle, start/stop, codabar pair, ISBN, line ends, PZN, "no option" label
    struct ligne {
        std::int64_t n;
        visibilite_options v;
    };
    // Patterns shared by several rows: reserves alone, reserves with the check box, reserves with
    // the line ends.
    const visibilite_options simple{true, false, false, false, false, false, false, false};
    const visibilite_options controle{true, true, false, false, false, false, false, false};
    const visibilite_options fins{true, false, false, false, false, true, false, false};
    const ligne table[] = {
        {1, simple},
        {2, simple},
        {3, {true, true, true, false, false, false, false, false}},
        {4, simple},
        {5, simple},
        {6, controle},
        {7, controle},
        {8, fins},
        {9, fins},
        {10, simple},
        {11, simple},
        {12, simple},
        {13, {false, false, false, false, false, false, false, true}},
        {14, {true, true, true, true, false, false, false, false}},
        {15, controle},
        {16, controle},
        {17, simple},
        {18, simple},
        {19, {true, false, false, false, false, false, true, false}},
        {20, {true, false, false, false, true, false, false, false}},
        {21, simple},
        {22, simple},
        {23, simple},
    };
    for (const auto& l : table)
        EXPECT_EQ(visibilite(l.n), l.v) << l.n;
}

// Each case passes the number, the name and the choices to mentions and compares the whole text.
// The name is inserted as given, except that "PZN" gains a digit: PZN7 with the default choices,
// PZN8 with pzn = 1.
TEST(ObjectifOptions, ExemplesDeMentions) {
    struct cas {
        std::int64_t n;
        const char* nom;
        saisies_options s;
        const char* attendu;
    };
    saisies_options sans_reserves;
    sans_reserves.reserves = false;
    saisies_options pzn8;
    pzn8.pzn = 1;
    saisies_options codabar;
    codabar.start_stop_codabar = 3; // "AD"
    // Position 1 in lignes_start_stop is "non légendés", the wording that ends the mention.
    codabar.start_stop = 1;
    saisies_options isbn_obligatoire;
    // Positions in lignes_isbn: 2 is the entry with the empty tag, worded as mandatory entry, and
    // 1 is the 979 entry.
    isbn_obligatoire.isbn = 2;
    saisies_options isbn_979;
    isbn_979.isbn = 1;
    saisies_options controle_coche;
    controle_coche.controle = true;
    // The choice without quiet zones changes the text of symbology 9 but not that of 13, which
    // still says "avec réserves" because the symbology demands them and offers no control for
    // them.
    const cas table[] = {
        {1,
         "Ean 13",
         {},
         "Codage Ean 13 / avec réserves d'initialisation / avec ajout ou vérification d'un caractère de "
         "contrôle extériorisé"},
        {3,
         "Code 39",
         {},
         "Codage Code 39 / avec réserves d'initialisation / sans ajout d'un caractère de contrôle "
         "extériorisé / avec start et stop légendés"},
        {3, "Code 39", controle_coche,
         "Codage Code 39 / avec réserves d'initialisation / avec ajout d'un caractère de contrôle "
         "extériorisé / avec start et stop légendés"},
        {9, "Code 128 jeu A seulement", sans_reserves,
         "Codage Code 128 jeu A seulement / sans réserves d'initialisation / avec ajout d'un caractère de "
         "contrôle intériorisé / fins de ligne\u00A0: interdits"},
        {13, "ITF 14", sans_reserves,
         "Codage ITF 14 / avec réserves d'initialisation exigées par le codage / avec ajout ou vérification "
         "d'un caractère de contrôle extériorisé"},
        {19, "PZN", pzn8,
         "Codage PZN8 / avec réserves d'initialisation / avec ajout ou vérification d'un caractère de "
         "contrôle extériorisé"},
        {19,
         "PZN",
         {},
         "Codage PZN7 / avec réserves d'initialisation / avec ajout ou vérification d'un caractère de "
         "contrôle extériorisé"},
        {21,
         "Italian Pharmacode",
         {},
         "Codage Italian Pharmacode / avec réserves d'initialisation / sans caractère de contrôle"},
        {14, "Codabar", codabar,
         "Codage Codabar / avec réserves d'initialisation / sans ajout d'un caractère de contrôle "
         "extériorisé / avec start A et stop D non légendés"},
        {14,
         "Codabar",
         {},
         "Codage Codabar / avec réserves d'initialisation / sans ajout d'un caractère de contrôle "
         "extériorisé / avec start A et stop A légendés"},
        {20, "ISBN", isbn_obligatoire,
         "Codage ISBN / avec réserves d'initialisation / avec ajout ou vérification d'un caractère de "
         "contrôle extériorisé / avec contrôle de l'entête en saisie obligatoire"},
        {20, "ISBN", isbn_979,
         "Codage ISBN / avec réserves d'initialisation / avec ajout ou vérification d'un caractère de "
         "contrôle extériorisé / avec contrôle de l'entête ou ajout de l'entête 979 par défaut"},
        {12, "Ean 128 - GS1 128", controle_coche,
         "Codage Ean 128 - GS1 128 / avec réserves d'initialisation / avec ajout d'un caractère de contrôle "
         "intériorisé"},
    };
    for (const auto& c : table) {
        const mentions_objectif m = mentions(c.n, QString::fromUtf8(c.nom), c.s);
        EXPECT_EQ(lignes(m.eol_saisi), QString::fromUtf8(c.attendu)) << c.n;
        // Symbology 9 is the one in this table whose text depends on the line ends, so its three
        // variants differ; elsewhere they must be identical.
        if (c.n != 9) {
            EXPECT_EQ(m.eol_ascii, m.eol_saisi) << c.n;
            EXPECT_EQ(m.eol_syntaxe, m.eol_saisi) << c.n;
        }
    }
}

TEST(ObjectifOptions, TroisVariantesPourLesFinsDeLigne) {
    for (std::int64_t n : {8, 9}) {
        saisies_options s;
        // Entry 4 of lignes_fins_ligne, the Windows pair of characters 13 and 10.
        s.fins_ligne = 4;
        const mentions_objectif m = mentions(n, QStringLiteral("X"), s);
        const QString debut = QStringLiteral("Codage X\navec réserves d'initialisation\navec ajout d'un "
                                             "caractère de contrôle intériorisé\nfins de ligne\u00A0: ");
        // The variants share the first three lines and the opening of the fourth. eol_saisi names
        // the chosen line end, eol_ascii allows the characters or the special syntax, eol_syntaxe
        // the syntax alone.
        EXPECT_EQ(m.eol_saisi, debut + "Windows (ascii 13 ascii 10)");
        EXPECT_EQ(m.eol_ascii, debut + "caractère ascii ou syntaxe spéciale §13 et §10");
        EXPECT_EQ(m.eol_syntaxe, debut + "syntaxe spéciale §13 et §10");
    }
    // Any other symbology ignores the line-end choice.
    saisies_options s;
    s.fins_ligne = 2;
    for (std::int64_t n = 1; n <= 23; ++n) {
        if (n == 8 || n == 9)
            continue;
        EXPECT_FALSE(mentions(n, "X", s).eol_saisi.contains("fins de ligne")) << n;
    }
}

TEST(ObjectifOptions, ChaqueCodageADesMentionsDeTroisOuQuatreLignes) {
    for (std::int64_t n = 1; n <= 23; ++n) {
        const auto m = mentions(n, "X", {});
        // Lines are separated, not ended, by newlines: two newlines make three lines, three make
        // four.
        const auto nb = m.eol_saisi.count(u'\n') + 1;
        EXPECT_TRUE(nb == 3 || nb == 4) << n;
        EXPECT_TRUE(m.eol_saisi.startsWith("Codage X")) << n;
    }
}

// Calls details twice for each symbology, with the box ticked and unticked, and compares all three
// switches each time; coche and non_coche hold the two expected results.
TEST(ObjectifOptions, InterrupteursDeDetails) {
    struct ligne {
        std::int64_t n;
        details_objectif coche, non_coche;
    };
    const details_objectif tous{true, true, true};
    const details_objectif c128{false, true, true};
    // Built in groups with equal expectations: 11 + 1 + 3 + 2 + 6 rows make the 23 symbologies.
    std::vector<ligne> table;
    for (std::int64_t n : {1, 2, 4, 5, 13, 17, 18, 19, 20, 22, 23})
        table.push_back({n, tous, tous});
    // Unticked, symbology 3 keeps just its third switch, where 7 and 14 lose the first one and 6,
    // 15 and 16 lose all three.
    table.push_back({3, tous, {false, false, true}});
    for (std::int64_t n : {6, 15, 16})
        table.push_back({n, tous, {false, false, false}});
    for (std::int64_t n : {7, 14})
        table.push_back({n, tous, {false, true, true}});
    // The box has no effect on these six: the first switch is off and the other two on in both
    // states.
    for (std::int64_t n : {8, 9, 10, 11, 12, 21})
        table.push_back({n, c128, c128});
    // The count catches a symbology left out of the groups above, which the loop below would pass
    // over without a word.
    ASSERT_EQ(table.size(), 23u);
    for (const auto& l : table) {
        EXPECT_EQ(details(l.n, true), l.coche) << l.n;
        EXPECT_EQ(details(l.n, false), l.non_coche) << l.n;
    }
}
