// The catalogue and its keyword table: every symbology once, "Ean 14" alone without one, the order of
// the arrows, the shared texts and the keyword runs the keyword menu is built from.
#include "ui/symbologies/catalogue_codages.hpp"

#include "tests/support/impression_qt.hpp"
#include "transcription/table_codages.hpp"

#include <gtest/gtest.h>

#include <QSet>

#include <map>
#include <set>

using namespace veldarix::objectif;

namespace {

// The expected row order, typed out by hand so that a row moved in the catalogue shows here: index
// i is the position the chooser's arrows reach, from "Ean 13" at 0 to "APB" at 23. "Ean 14" stands
// at 3 among the others although it is no symbology. The accented names make the array UTF-8,
// hence the fromUtf8 wherever it is read.
const char* const ordre_des_fleches[] = {"Ean 13",
                                         "ISBN",
                                         "Ean 8",
                                         "Ean 14",
                                         "Code 39",
                                         "CIP 39",
                                         "PZN",
                                         "Italian Pharmacode",
                                         "Upc-A",
                                         "Upc-E",
                                         "Code 2/5 non entrelacé",
                                         "Code 2/5 entrelacé",
                                         "ITF 14",
                                         "Code S",
                                         "CIP HR",
                                         "Code 128 jeux A, B et C optimisés",
                                         "Code 128 jeu A seulement",
                                         "Code 128 jeu B seulement",
                                         "Code 128 jeu C seulement",
                                         "Ean 128 - GS1 128",
                                         "CIP 128",
                                         "Codabar",
                                         "MSI",
                                         "APB"};

// Goes through the name lookup rather than a fixed index, so the tests below keep working if rows
// move. The name must match exactly: an unknown one has no position and value() throws, which
// fails the test instead of reading a wrong row.
const ligne_catalogue& ligne_de(const char* nom) {
    return catalogue().at(static_cast<std::size_t>(position_du_nom(QString::fromUtf8(nom)).value()));
}

} // namespace

TEST(Catalogue, VingtQuatreLignesDansLOrdreDesFleches) {
    // Must stop the test when it fails: the loop indexes the catalogue with no bounds check of its
    // own.
    ASSERT_EQ(nb_lignes_catalogue(), 24);
    for (std::size_t i = 0; i < std::size(ordre_des_fleches); ++i) {
        EXPECT_EQ(catalogue()[i].nom, QString::fromUtf8(ordre_des_fleches[i])) << i;
        // The lookup is the inverse of the row order: "Code 39" is row 4, and its name must give 4
        // back.
        EXPECT_EQ(position_du_nom(QString::fromUtf8(ordre_des_fleches[i])), static_cast<std::int64_t>(i));
    }
}

// Counts how often each number occurs. The 24 rows carry 1 to 23 once each, plus -1 for "Ean 14".
TEST(Catalogue, ChaqueNumeroUneFoisEtEan14Seul) {
    std::map<std::int64_t, int> vus;
    for (const auto& l : catalogue())
        ++vus[l.numero];
    // Checked before the loop below, because vus[n] inserts a zero entry for a missing number and
    // would change the size.
    EXPECT_EQ(vus.size(), 24u);
    for (std::int64_t n = 1; n <= 23; ++n)
        EXPECT_EQ(vus[n], 1) << n;
    EXPECT_EQ(ligne_de("Ean 14").numero, numero_ean_14);
    EXPECT_EQ(numero_ean_14, -1);

    // Numbers do not follow the row order, so neither can stand in for the other: number 8 is row
    // 15, number 23 is row 20 and number 22 is the last row, 23.
    const std::pair<std::int64_t, const char*> exemples[] = {
        {1, "Ean 13"},  {12, "Ean 128 - GS1 128"},  {23, "CIP 128"}, {8, "Code 128 jeux A, B et C optimisés"},
        {16, "Code S"}, {21, "Italian Pharmacode"}, {22, "APB"},     {13, "ITF 14"}};
    for (const auto& [numero, nom] : exemples) {
        // Guards the dereference on the next line, which needs a position.
        ASSERT_TRUE(position_du_numero(numero)) << numero;
        EXPECT_EQ(catalogue()[static_cast<std::size_t>(*position_du_numero(numero))].nom,
                  QString::fromUtf8(nom));
    }
    // There are 24 rows but the numbers stop at 23, so 24 finds nothing; 0 is not a number in use
    // either.
    EXPECT_FALSE(position_du_numero(24));
    EXPECT_FALSE(position_du_numero(0));
}

// A symbology added to the symbology table shows in the chooser under the table's name.
TEST(Catalogue, ChaqueCodageDeLaTableASaLigne) {
    // Walks the symbology table, not the catalogue, so an entry added there without a catalogue
    // row, or under another spelling, fails here.
    for (const auto& codage : veldarix::transcription_bibliotheque::codages()) {
        const auto position = position_du_numero(codage.valeur());
        ASSERT_TRUE(position) << codage.valeur();
        // The table holds its names as UTF-32; giving the length means no terminator is relied on
        // in the conversion.
        EXPECT_EQ(catalogue()[static_cast<std::size_t>(*position)].nom,
                  QString::fromUcs4(codage.nom.data(), static_cast<qsizetype>(codage.nom.size())));
    }
}

// Names serve as keys, in the keyword table as in the position lookup, so letter case and a
// trailing space both count: "UPC-A" and "Ean 13 " are unknown.
TEST(Catalogue, NomsComparesExactement) {
    EXPECT_TRUE(est_nom_catalogue("Upc-A"));
    EXPECT_FALSE(est_nom_catalogue("UPC-A"));
    EXPECT_FALSE(est_nom_catalogue("EAN 14"));
    EXPECT_FALSE(est_nom_catalogue(""));
    EXPECT_FALSE(position_du_nom("Ean 13 "));
}

TEST(Catalogue, TextesPartagesEtPages) {
    // "Code S" takes its usage from the interleaved 2/5 row and its content from the
    // non-interleaved one. The inequality below shows that those two rows do not share one usage,
    // so the two borrowings cannot be merged.
    EXPECT_EQ(ligne_de("Code S").usage, ligne_de("Code 2/5 entrelacé").usage);
    EXPECT_EQ(ligne_de("Code S").contenu, ligne_de("Code 2/5 non entrelacé").contenu);
    EXPECT_NE(ligne_de("Code S").usage, ligne_de("Code 2/5 non entrelacé").usage);

    // The three single-set rows lead to the same section of one page; the part after "#" picks the
    // section.
    for (const char* nom :
         {"Code 128 jeu A seulement", "Code 128 jeu B seulement", "Code 128 jeu C seulement"})
        EXPECT_EQ(ligne_de(nom).page, "utiliser/codages/codage_c128.html#ABC");
    EXPECT_EQ(ligne_de("Ean 8").page, "utiliser/codages/codage_ean.html#8");
    EXPECT_EQ(ligne_de("Upc-E").page, "utiliser/codages/codage_upc.html#E");
    // The one page in this test outside the symbology folder: "Ean 14" leads to a page about
    // choosing.
    EXPECT_EQ(ligne_de("Ean 14").page, "choisir/choisir_ean14.html");
    EXPECT_EQ(ligne_de("ITF 14").image, "c25e_itf");
    EXPECT_EQ(ligne_de("Ean 128 - GS1 128").image, "c128_ean_GS1");

    // The usage of "CIP 128" ends with two ordinary spaces.
    EXPECT_TRUE(ligne_de("CIP 128").usage.endsWith(QStringLiteral("français.  ")));
}

TEST(Catalogue, LegendesAvecLeursEspacesInsecables) {
    const QString nbsp_bang = QStringLiteral("\u00A0!");
    for (const auto& l : catalogue()) {
        if (l.nom == "Ean 14") {
            // Caption lines are parted by "\r", not "\n"; whoever displays them has to convert.
            // This caption also has an ordinary space before its "!", unlike the others.
            EXPECT_EQ(l.legende,
                      QStringLiteral("Ean 14 n'est pas un codage !\rVous devez choisir entre :\rITF 14 "
                                     "(image du haut) et\rEan 128 / GS1 128 (image du bas)"));
            EXPECT_FALSE(l.legende.contains(QChar(0xA0)));
        } else {
            // One no-break space before a "!" is enough to pass; the check does not look at every
            // "!" of the caption.
            EXPECT_TRUE(l.legende.contains(nbsp_bang)) << l.nom.toStdString();
        }
    }
    EXPECT_EQ(
        ligne_de("Code 128 jeux A, B et C optimisés").legende,
        QStringLiteral("Ne prêtez pas attention, à ce stade, aux dimensions ni au nombre de barres de cet "
                       "exemple\u00A0!"));
    // The ISBN content keeps its double space and its no-break spaces inside « ».
    EXPECT_TRUE(ligne_de("ISBN").contenu.contains(QStringLiteral("\n\nSi  9 ou 10 chiffres")));
    // Searching with ordinary spaces inside the quotation marks would find nothing.
    EXPECT_TRUE(ligne_de("ISBN").contenu.contains(QStringLiteral("«\u00A0ISBN\u00A0»")));
}

// A run starts at the first row and wherever the keyword differs from the row before. Rows with
// words A, A, B, A would make three runs, and the third insertion would fail since A is already in
// the set. With every insertion succeeding, the 78 runs are also 78 distinct keywords over the 153
// rows.
TEST(TableRecherche, CentCinquanteTroisLignesSoixanteDixHuitMots) {
    const auto& table = table_recherche();
    ASSERT_EQ(table.size(), 153u);
    std::set<QString> mots;
    int runs = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i == 0 || table[i].mot != table[i - 1].mot) {
            ++runs;
            // The rows of one keyword follow each other: a word never comes back after another.
            EXPECT_TRUE(mots.insert(table[i].mot).second) << table[i].mot.toStdString();
        }
        // Each row must name a catalogue row exactly, or a pick by that keyword could not be
        // turned into a position.
        EXPECT_TRUE(est_nom_catalogue(table[i].nom)) << table[i].nom.toStdString();
    }
    EXPECT_EQ(runs, 78);
    QSet<QString> noms_cherches;
    for (const auto& l : table)
        noms_cherches.insert(l.nom);
    // The converse of the check on each row: every catalogue row, "Ean 14" included, can be
    // reached by at least one keyword.
    for (const auto& l : catalogue())
        EXPECT_TRUE(noms_cherches.contains(l.nom)) << l.nom.toStdString();
}

TEST(TableRecherche, LignesParticulieres) {
    // Keeps the table's order and its repeats, so the lists below check both.
    auto noms_du_mot = [](const QString& mot) {
        QStringList noms;
        for (const auto& l : table_recherche())
            if (l.mot == mot)
                noms << l.nom;
        return noms;
    };
    // "Upc-A" is listed twice under this keyword, and the repeat is part of what is expected.
    EXPECT_EQ(noms_du_mot("63-300-9 Z"), QStringList({"Ean 13", "Ean 8", "Upc-A", "Upc-A"}));
    // The two spaces inside the keyword belong to the key.
    EXPECT_EQ(noms_du_mot("2108  ISO,NF"), QStringList({"ISBN"}));
    EXPECT_EQ(noms_du_mot("CIP 7"), QStringList({"CIP 39", "CIP HR"}));
    EXPECT_EQ(noms_du_mot("UCC"),
              QStringList({"Ean 13", "Ean 8", "Ean 128 - GS1 128", "ITF 14", "Upc-A", "Upc-E"}));
    // These names are their own keyword, and it leads to nothing else.
    for (const char* nom : {"APB", "CIP 128", "CIP 39", "ISBN", "Italian Pharmacode", "PZN"})
        EXPECT_EQ(noms_du_mot(nom), QStringList({nom}));
    // Three names have a single keyword row.
    for (const auto& [nom, mot] :
         {std::pair{"CIP HR", "CIP 7"}, {"Code S", "S Code"}, {"Code 128 jeu A seulement", "128"}}) {
        int lignes = 0;
        for (const auto& l : table_recherche())
            if (l.nom == nom) {
                ++lignes;
                EXPECT_EQ(l.mot, mot);
            }
        // Without this count, a name with no row at all would pass, as the comparison in the loop
        // would never run.
        EXPECT_EQ(lignes, 1) << nom;
    }
}
