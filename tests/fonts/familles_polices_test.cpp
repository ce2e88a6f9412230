/*
 * Compares the table of font families with the font library and checks the rules for building and
 * recognising names. The library is read through its own SQL connection, so the table is measured
 * against an independent source. The remaining tests fix the group sizes, the collection order,
 * the name filter and the link from each symbology to the table. No font folder is involved, so
 * plain tests without the fixture are enough.
 */
#include "fonts/bibliotheque_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/polices_actives.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <set>

using namespace veldarix::polices_fonctions;

namespace {

QStringList noms_de_la_bibliotheque() {
    const auto connexion = database_polices_ouvrir(false, nullptr);
    // A marker instead of an empty list, so that the comparison fails with the reason among the
    // printed names.
    if (!connexion)
        return {"<no library>"};
    QStringList noms;
    sqlite3_stmt* requete = nullptr;
    sqlite3_prepare_v2(connexion->base(), "SELECT n FROM t", -1, &requete, nullptr);
    // If the statement could not be prepared it is still null; sqlite3_step then returns an error
    // code, the loop does not run and finalising null is harmless. The text pointer is valid only
    // until the next step, so the name is copied at once.
    while (sqlite3_step(requete) == SQLITE_ROW)
        noms << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(requete, 0)));
    sqlite3_finalize(requete);
    return noms;
}

} // namespace

TEST(FamillesPolices, TheTableNamesExactlyTheFontsOfTheLibrary) {
    const QStringList table = toutes_les_polices();
    const QStringList bibliotheque = noms_de_la_bibliotheque();
    // The sets give the sorted ranges that set_difference needs. They also swallow repeats, which
    // is why both the list and the set must count 141.
    const std::set<QString> a(table.begin(), table.end()), b(bibliotheque.begin(), bibliotheque.end());
    EXPECT_EQ(table.size(), 141);
    EXPECT_EQ(a.size(), 141u) << "names repeat";
    std::vector<QString> seulement_table, seulement_bibliotheque;
    // One difference in each direction, so a failure prints the names concerned and tells which
    // side lacks them.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(seulement_table));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(seulement_bibliotheque));
    EXPECT_THAT(seulement_table, ::testing::IsEmpty()) << "in the table, not in the library";
    EXPECT_THAT(seulement_bibliotheque, ::testing::IsEmpty()) << "in the library, not in the table";
    EXPECT_EQ(table.first(), "C128T24A");
    EXPECT_EQ(table.last(), "UpcT84L");
}

TEST(FamillesPolices, GroupsHoldTheirCountsInCollectionOrder) {
    // The seven counts add up to the 141 names of the table: 24 + 14 + 35 + 34 + 6 + 14 + 14.
    const std::map<std::int64_t, int> attendus{{0, 24}, {1, 14}, {2, 35}, {3, 34}, {4, 6}, {5, 14}, {6, 14}};
    std::map<std::int64_t, int> comptes;
    // A group can span several rows, so the sizes are summed per group; a missing key starts at 0.
    for (const auto& r : table_familles())
        comptes[r.groupe] += int(r.corps.size());
    EXPECT_EQ(comptes, attendus);
    EXPECT_THAT(std::vector<std::int64_t>(ordre_groupes().begin(), ordre_groupes().end()),
                ::testing::ElementsAre(3, 1, 5, 2, 0, 6, 4));
    // Group 3 ends on the GS1-128 sizes, with a jump from 60 to 90.
    QStringList groupe3;
    for (const auto& r : table_familles())
        if (r.groupe == 3)
            for (auto c : r.corps)
                groupe3 << nom_police(r.prefixe, c, QLatin1Char(r.lettre));
    EXPECT_EQ(groupe3.size(), 34);
    // Of the 34 names, those from index 30 on are the last four.
    EXPECT_EQ(groupe3.mid(30), QStringList({"Ean128T58N", "Ean128T59N", "Ean128T60N", "Ean128T90N"}));
}

TEST(FamillesPolices, NamesAreShortAsciiAndTheirFirstFourBytesTellTheFamily) {
    std::map<QString, QString> prefixe_par_debut;
    for (const auto& r : table_familles()) {
        const QString prefixe = QLatin1String(r.prefixe);
        // emplace leaves an existing entry alone and returns it, so a prefix seen again must equal
        // the one stored under the same four characters. Ean128 and Ean stay apart as "Ean1" and
        // "EanT".
        const auto [it, nouveau] = prefixe_par_debut.emplace(prefixe.left(4), prefixe);
        EXPECT_TRUE(nouveau || it->second == prefixe) << prefixe.toStdString();
    }
    EXPECT_EQ(prefixe_par_debut.size(), 10u);
    for (const QString& nom : toutes_les_polices()) {
        // The shortest form is like EanT30L with 7 characters, the longest like Ean128T58N with
        // 10.
        EXPECT_GE(nom.size(), 7);
        EXPECT_LE(nom.size(), 10);
        EXPECT_TRUE(est_famille_code_barres(nom)) << nom.toStdString();
    }
    EXPECT_TRUE(est_police_code_barres("ItfT108N"));
    EXPECT_TRUE(est_police_code_barres("EanT18N"));
    EXPECT_FALSE(est_police_code_barres("EanT18L")) << "EAN with a line starts at 30";
    EXPECT_FALSE(est_police_code_barres("Ean128T61N"));
}

TEST(FamillesPolices, FamilyFilterLooksAtLengthAndFirstFourBytesOnly) {
    // The cases pin both conditions: EanT24 has a known start but only 6 characters, and eanT24N
    // is long enough but differs in case. Ean13Font passes on its start "Ean1" and its length
    // alone, so the filter does not prove that a font is in the table.
    const std::pair<const char*, bool> cas[] = {
        {"EanT", false},     {"EanT24", false},      {"C39TN", false},  {"EanT24N", true},
        {"C128T12N", true},  {"Ean128T56N", true},   {"S25T12L", true}, {"eanT24N", false},
        {"Ean13Font", true}, {"DejaVu Sans", false},
    };
    for (const auto& [famille, attendu] : cas)
        EXPECT_EQ(est_famille_code_barres(famille), attendu) << famille;
}

TEST(FamillesPolices, EverySymbologyOffersOnlyRowsOfTheTable) {
    for (std::int64_t codage = 1; codage <= 23; ++codage) {
        const auto famille = famille_du_codage(codage);
        // Stops the test here, because with no letters the loop below would check nothing and
        // pass.
        ASSERT_FALSE(famille.lettres.isEmpty()) << codage;
        for (const QChar lettre : famille.lettres)
            EXPECT_NE(rangee(famille.tete + "T", lettre), nullptr) << codage << " " << lettre.toLatin1();
    }
    EXPECT_EQ(famille_du_codage(12).tete, "Ean128");
    // The second argument switches symbology 12 from the Ean128 fonts to the C128 ones.
    EXPECT_EQ(famille_du_codage(12, true).tete, "C128");
    // 0 and 24 lie just outside the valid range of 1 to 23 and give an empty family, not a
    // neighbouring one.
    EXPECT_TRUE(famille_du_codage(0).lettres.isEmpty());
    EXPECT_TRUE(famille_du_codage(24).lettres.isEmpty());
}
