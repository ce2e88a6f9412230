// The clipboard content of an exported column: the joined text with its Mac Roman copy, the
// protected text, the RTF and HTML documents in the barcode font with the rows in error in Arial, and
// the marker flavour last with the format's name.
#include "ui/column/export_colonne.hpp"

#include <gtest/gtest.h>

using namespace veldarix::colonne;

namespace {

// Rows are added in column order and the content is taken after the last one. The barcode font and
// its size are fixed, so results differ only by format, protection and rows.
contenu_export exporte(enum_formats format, bool protection,
                       const std::vector<std::pair<QString, bool>>& lignes) {
    export_colonne e(format, protection, QStringLiteral("C39T36N"), 36);
    for (const auto& [texte, erreur] : lignes)
        e.ajoute(texte, erreur);
    return e.contenu();
}

// An absent flavour and a flavour without data both give an empty array; a caller that must tell
// them apart has to look at the list itself.
QByteArray donnees(const contenu_export& c, const char* type) {
    for (const saveur_exportee& s : c)
        if (s.type_mime == QLatin1String(type))
            return s.donnees;
    return {};
}

} // namespace

TEST(ExportColonne, TextePurEtProtege) {
    const std::vector<std::pair<QString, bool>> lignes = {{"a", false}, {{}, false}, {"b", false}};
    const contenu_export pur = exporte(enum_formats::texte, false, lignes);
    // The positions matter as much as the contents: plain text, its Mac Roman copy, then the
    // marker.
    ASSERT_EQ(pur.size(), 3u);
    EXPECT_EQ(pur[0], (saveur_exportee{"text/plain", "a\n\nb"}));
    EXPECT_EQ(pur[1], (saveur_exportee{"application/x-veldarix-macroman", "a\n\nb"}));
    EXPECT_EQ(pur[2], (saveur_exportee{"application/x-veldarix", "format texte"}));
    // Protection changes the blank row too: it is an empty line in the plain export and a quoted
    // space here.
    EXPECT_EQ(donnees(exporte(enum_formats::texte, true, lignes), "text/plain"), "\"a\"\n\" \"\n\"b\"");
}

TEST(ExportColonne, LaProtectionDoubleLesGuillemets) {
    // Each inner quote is doubled and one pair is put round the whole, so (01) with its quotes
    // ends up between doubled ones.
    EXPECT_EQ(protege_texte("Erreur \"(01)\" !", false), "\"Erreur \"\"(01)\"\" !\"");
    EXPECT_EQ(protege_texte({}, false), "\" \"");
    // With true as second argument, CR LF and a lone CR each become one line feed; with false the
    // carriage return is kept, as two lines below.
    EXPECT_EQ(protege_texte("a\r\nb\rc", true), "\"a\nb\nc\"");
    EXPECT_EQ(protege_texte("a\rb", false), "\"a\rb\"");
}

TEST(ExportColonne, CopieMacRoman) {
    const contenu_export c = exporte(enum_formats::texte, false, {{QString::fromUtf16(u"é€\u0101"), false}});
    EXPECT_EQ(donnees(c, "text/plain"), QString::fromUtf16(u"é€\u0101").toUtf8());
    // é is 8E and the euro sign DB in Mac Roman. The third character has no byte there and becomes
    // a question mark, while the plain text above keeps it.
    EXPECT_EQ(donnees(c, "application/x-veldarix-macroman"), QByteArray("\x8E\xDB?"));
}

TEST(ExportColonne, DocumentsGraphiques) {
    // One valid row, one in error and one blank; the row in error is what brings Arial into the
    // documents.
    const std::vector<std::pair<QString, bool>> lignes = {{"*A*", false}, {"message", true}, {{}, false}};
    const std::pair<enum_formats, const char*> formats[] = {
        {enum_formats::rtf_paragraphes, "text/rtf"},
        {enum_formats::rtf_tableau, "text/rtf"},
        {enum_formats::html_paragraphes, "text/html"},
        {enum_formats::html_tableau, "text/html"},
    };
    for (const auto& [format, type] : formats) {
        const contenu_export c = exporte(format, true, lignes);
        ASSERT_EQ(c.size(), 2u) << "no plain text with a graphic format";
        EXPECT_EQ(c[0].type_mime, type);
        // The strings searched for are plain ASCII, so reading the bytes as Latin 1 is enough
        // whatever the encoding of the document.
        const QString document = QString::fromLatin1(c[0].donnees);
        EXPECT_TRUE(document.contains("C39T36N"));
        EXPECT_TRUE(document.contains("Arial"));
        EXPECT_TRUE(document.contains("*A*") && document.contains("message"));
        EXPECT_EQ(c[1], (saveur_exportee{"application/x-veldarix", nom_format(format).toUtf8()}));
    }
    EXPECT_FALSE(
        QString::fromLatin1(donnees(exporte(enum_formats::rtf_tableau, false, {{"*A*", false}}), "text/rtf"))
            .contains("Arial"))
        << "Arial only with a row in error";
}

TEST(ExportColonne, SansLigne) {
    const contenu_export texte = exporte(enum_formats::texte, false, {});
    // Without rows the text flavour is still there, only empty, and the marker still comes last;
    // an HTML table keeps the frame of its document.
    EXPECT_TRUE(texte[0].donnees.isEmpty());
    EXPECT_EQ(texte.back().type_mime, "application/x-veldarix");
    EXPECT_FALSE(exporte(enum_formats::html_tableau, false, {})[0].donnees.isEmpty());
}

TEST(ExportColonne, NomsDesFormats) {
    // The order counts: the pane stores the format as a row number, and its row 4 is HTML tableau.
    EXPECT_EQ(noms_formats(), (QStringList{"format texte", "RTF paragraphes", "RTF tableau",
                                           "HTML paragraphes", "HTML tableau"}));
    EXPECT_EQ(format_nomme("HTML tableau"), enum_formats::html_tableau);
    // An unknown name gives a result that tests false, not a default format.
    EXPECT_FALSE(format_nomme("PDF"));
}
