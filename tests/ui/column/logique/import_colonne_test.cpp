// The import of a clipboard column: the spreadsheet's quote rules cell by cell, line ends of every kind,
// blank rows, the stops with their message, a cancel; the text of the preview and of a paste into a cell.
#include "ui/column/import_colonne.hpp"

#include <QStringList>

#include <gtest/gtest.h>

using namespace veldarix::colonne;

namespace {

// What one import leaves behind: its outcome, the rows in order with blank ones as empty strings,
// and the count of blanks. dernier_pourcentage stays at -1 if no progress is ever reported.
struct resultat {
    issue_import issue;
    QStringList lignes;
    std::int64_t vierges = 0;
    std::int64_t dernier_pourcentage = -1;
};

// Imports the text; annule_apres cancels once that many rows were appended.
resultat importe(const QString& texte, int annule_apres = -1) {
    resultat r;
    bool annule = false;
    // The callbacks are passed by position: the cancel query, the progress, two left empty here,
    // then the sink for rows. They hold r and annule by reference, so both have to stay alive for
    // the whole import.
    suivi_import suivi{
        [&] { return annule; },
        [&](std::int64_t fait, std::int64_t total) { r.dernier_pourcentage = fait * 100 / total; },
        [] {},
        [] {},
        [&](std::int64_t vierges, QString cellule) {
            // Blank rows come as a count, ahead of the next cell that has content. "123\r\r456"
            // therefore delivers 456 with a count of 1, and trailing blanks that no cell follows
            // never become rows.
            for (std::int64_t i = 0; i < vierges; ++i)
                r.lignes << QString();
            r.vierges += vierges;
            r.lignes << cellule;
            // Checked after the append, so the row that reaches the limit is kept; blank rows
            // count towards it. With -1 the cancel never comes.
            annule = annule_apres >= 0 && r.lignes.size() >= annule_apres;
        },
    };
    r.issue = importe_colonne(texte, suivi);
    return r;
}

struct cas_import {
    const char16_t* nom;
    QString texte;
    issue_import issue;
    QStringList lignes;
    std::int64_t vierges;
};

} // namespace

TEST(ImportColonne, ReglesDuTableur) {
    // Outer quotes go only when the cell needed them: for a line end, a tab or a doubled quote
    // inside, or when the quote is never closed. So "abc" keeps its quotes. A tab outside quotes
    // stops the import and the row being read is lost: "a\rb\tc\rd" leaves only a. In the mixed
    // case, d ends at \n, the next \r\n is the one blank row, and the line ends after e are
    // dropped.
    const cas_import cas[] = {
        {u"CR LF", "123\r\n456\r\n", issue_import::complete, {"123", "456"}, 0},
        {u"ligne vierge", "123\r\r456", issue_import::complete, {"123", "", "456"}, 1},
        {u"vierge en tête", "\r123", issue_import::complete, {"", "123"}, 1},
        {u"cellule sur deux lignes", "\"ab\rcd\"\rx", issue_import::complete, {"ab\rcd", "x"}, 0},
        {u"guillemets doublés", "\"a\"\"b\"", issue_import::complete, {"a\"b"}, 0},
        {u"guillemets du datum", "\"abc\"\rx", issue_import::complete, {"\"abc\"", "x"}, 0},
        {u"guillemets puis texte", "\"ab\"cd", issue_import::complete, {"\"ab\"cd"}, 0},
        {u"deux guillemets", "\"\"\rx", issue_import::complete, {"\"\"", "x"}, 0},
        {u"guillemet ouvert", "\"abc", issue_import::complete, {"abc"}, 0},
        {u"deux guillemets en fin", "a\r\"\"", issue_import::complete, {"a"}, 0},
        {u"tabulation en cours", "12\t34", issue_import::plusieurs_colonnes_suite, {}, 0},
        {u"tabulation en tête", "\t34", issue_import::plusieurs_colonnes_debut, {}, 0},
        {u"tabulation après guillemet", "\"a\"\tb", issue_import::plusieurs_colonnes_suite, {}, 0},
        {u"tabulation entre guillemets", "\"a\tb\"\rc", issue_import::complete, {"a\tb", "c"}, 0},
        {u"fins de ligne mêlées",
         "a\nb\rc\r\nd\n\r\ne\r\n\r\n\n",
         issue_import::complete,
         {"a", "b", "c", "d", "", "e"},
         1},
        {u"seconde ligne à deux colonnes", "a\rb\tc\rd", issue_import::plusieurs_colonnes_suite, {"a"}, 0},
        {u"vide", "", issue_import::aucune_ligne, {}, 0},
        {u"fins de ligne seules", "\r\n\n\r", issue_import::aucune_ligne, {}, 0},
    };
    for (const cas_import& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.nom).toStdString());
        const resultat r = importe(c.texte);
        EXPECT_EQ(r.issue, c.issue);
        EXPECT_EQ(r.lignes, c.lignes);
        EXPECT_EQ(r.vierges, c.vierges);
    }
}

TEST(ImportColonne, UnCaractereVaACentPourCent) {
    // Even the shortest text has to report its end: with fait equal to total, the formula gives
    // 100.
    const resultat r = importe("x");
    EXPECT_EQ(r.lignes, QStringList{"x"});
    EXPECT_EQ(r.dernier_pourcentage, 100);
}

TEST(ImportColonne, UneAnnulationGardeLesLignesDejaImportees) {
    // After b two rows are held, the cancel query turns true, and c and d are not delivered.
    const resultat r = importe("a\rb\rc\rd", 2);
    EXPECT_EQ(r.issue, issue_import::annulee);
    EXPECT_EQ(r.lignes, (QStringList{"a", "b"}));
}

TEST(ImportColonne, MessagesDesArrets) {
    EXPECT_EQ(message_import(issue_import::aucune_ligne),
              "Le presse-papier ne contient aucune ligne de texte.\r\rL'importation est abandonnée !");
    EXPECT_EQ(message_import(issue_import::plusieurs_colonnes_debut),
              "Le presse-papier semble contenir plusieurs colonnes !\r\rL'importation est impossible !");
    // Both stops show the same text but remain separate outcomes, because the column job follows
    // the first with its report and the second without one.
    EXPECT_EQ(message_import(issue_import::plusieurs_colonnes_suite),
              message_import(issue_import::plusieurs_colonnes_debut));
    EXPECT_TRUE(message_import(issue_import::complete).isEmpty());
}

TEST(ImportColonne, TexteCollerDansUneCellule) {
    // Final line ends are dropped and an inner \r\n becomes \r. An unclosed quote followed by text
    // is kept here, whereas the column import removes it.
    const std::pair<QString, QString> cas[] = {
        {"\"a\"\"b\"\r\n", "a\"b"}, {"\r\n\n", ""}, {"\"", ""}, {"l1\r\nl2\n", "l1\rl2"}, {"\"a", "\"a"},
    };
    for (const auto& [colle, cellule] : cas)
        EXPECT_EQ(texte_colle_dans_cellule(colle), cellule) << colle.toStdString();
}

TEST(ImportColonne, ApercuEtEdition) {
    EXPECT_EQ(texte_apercu("a\r\nb\n\r\n"), "a\r\nb");
    EXPECT_TRUE(texte_apercu("\n\r").isEmpty());
    EXPECT_EQ(texte_edite(texte_a_editer("a\rb")), "a\rb");
    // Only \n turns into \r on the way back; the no-break space and the U+2028 separator must
    // survive editing unchanged.
    EXPECT_EQ(texte_edite(QString::fromUtf16(u"a\u00A0b\nc\u2028d")),
              QString::fromUtf16(u"a\u00A0b\rc\u2028d"));
}
