// The HTML documents byte for byte: one result, the two column forms with their error lines, and
// the entities of the texts.
#include "foundation/sortie_html.hpp"
#include "tests/support/texte_std.hpp"

#include <gtest/gtest.h>

#include <string>

using veldarix::sortie_html;

namespace {

// Shared start of each document; a column goes on with its style sheet, a single result closes the
// head at once.
const std::string tete = "<!DOCTYPE html>\n<html>\n<head>\n<title>Veldarix barcode</title>\n";

// A column document of font "F" at 12 pt around its body.
std::string colonne(const std::string& corps, bool style_erreur = false) {
    // The .er rule is written only when the column holds an error line; the .ok rule is there even
    // for an empty column.
    return tete + "<style>\n.ok {font-family: F; font-size: 12pt;}\n" +
           (style_erreur ? ".er {font-family: Arial, sans-serif; font-size: 11pt;}\n" : "") +
           "</style>\n</head>\n<body>\n" + corps + "</body>\n</html>";
}

TEST(sortie_html, un_resultat_pour_traitement_de_texte) {
    // A single result carries its font in the style attribute of its own paragraph, so it needs no
    // style sheet.
    const sortie_html html("F", 12);
    EXPECT_EQ(s(html.creer_un_traitement_de_texte("*AB*")),
              tete +
                  "</head>\n<body>\n<p style=\"font-family: F; font-size: 12pt\">*AB*</p>\n</body>\n</html>");
}

TEST(sortie_html, un_resultat_pour_tableur) {
    const sortie_html html("Itf14T120N", 120);
    // The text is escaped, "<" becoming "&lt;", while the tags around it are not.
    EXPECT_EQ(s(html.creer_un_tableur("a<b")), tete + "</head>\n<body>\n<table><tr><td style=\"font-family: "
                                                      "Itf14T120N; font-size: 120pt\">a&lt;b</td></tr>"
                                                      "</table>\n</body>\n</html>");
}

TEST(sortie_html, colonne_en_paragraphes) {
    sortie_html html("F", 12);
    html.ajoute_ligne_transcrire_colonne_paragraphes("a", false);
    // An empty text still gives a paragraph, so the lines of the column keep their number and
    // order.
    html.ajoute_ligne_transcrire_colonne_paragraphes("", false);
    // Reading the column does not end it: the line added next lands after these two, and the style
    // sheet then gains the .er rule. The document is therefore put together anew at each call.
    EXPECT_EQ(s(html.resultat_colonne()),
              tete + "<style>\n.ok {font-family: F; font-size: 12pt;}\n</style>\n</head>\n"
                     "<body>\n<p class=\"ok\">a</p>\n<p class=\"ok\"></p>\n</body>\n</html>");
    html.ajoute_ligne_transcrire_colonne_paragraphes("x&y", true);
    EXPECT_EQ(s(html.resultat_colonne()),
              colonne("<p class=\"ok\">a</p>\n<p class=\"ok\"></p>\n<p class=\"er\">x&amp;y</p>\n", true));
}

TEST(sortie_html, colonne_en_tableau_avec_une_erreur) {
    sortie_html html("F", 12);
    html.ajoute_ligne_transcrire_colonne_tableau("a", false);
    // The error changes the class of its own cell only: "b", added after it, is back to "ok".
    html.ajoute_ligne_transcrire_colonne_tableau("e", true);
    html.ajoute_ligne_transcrire_colonne_tableau("b", false);
    EXPECT_EQ(s(html.resultat_colonne()), colonne("<table>\n<tr><td class=\"ok\">a</td></tr>\n"
                                                  "<tr><td class=\"er\">e</td></tr>\n"
                                                  "<tr><td class=\"ok\">b</td></tr>\n</table>\n",
                                                  true));
}

TEST(sortie_html, colonne_vide) {
    const sortie_html html("F", 12);
    // With no line added there is neither table nor paragraph, just one line end in the body.
    EXPECT_EQ(s(html.resultat_colonne()), colonne("\n"));
}

// The one-result documents leave the column untouched.
TEST(sortie_html, un_resultat_ne_change_pas_la_colonne) {
    sortie_html html("F", 12);
    // Read before the two calls and again after them; a line leaking into the column would make
    // the two differ.
    const std::string vide = s(html.resultat_colonne());
    (void)html.creer_un_tableur("a");
    (void)html.creer_un_traitement_de_texte("b");
    EXPECT_EQ(s(html.resultat_colonne()), vide);
}

// Characters outside ASCII become decimal references to the code point, not to UTF-16 units:
// U+1F600 gives the single &#128512; and not two surrogates. Each line end gives one <br>, and
// "\r\n" counts as one, so "a\nb\r\nc\rd" has three.
TEST(sortie_html, entites) {
    const struct {
        const char16_t* texte;
        const char* attendu;
    } cas[] = {
        {u"a<b", "a&lt;b"}, {u"x&y", "x&amp;y"},          {u"\"q\">", "&quot;q&quot;&gt;"},
        {u"é", "&#233;"},   {u"\U0001F600", "&#128512;"}, {u"a\nb\r\nc\rd", "a<br>b<br>c<br>d"},
    };
    for (const auto& c : cas) {
        const QString texte = QString::fromUtf16(c.texte);
        SCOPED_TRACE(s(texte));
        // A new writer for each case, since lines pile up in the column and the expected body has
        // just one.
        sortie_html html("F", 12);
        html.ajoute_ligne_transcrire_colonne_paragraphes(texte, false);
        EXPECT_EQ(s(html.resultat_colonne()),
                  colonne("<p class=\"ok\">" + std::string(c.attendu) + "</p>\n"));
    }
}

// The font name is the program's own and goes in as it stands.
TEST(sortie_html, nom_de_police_tel_quel) {
    const sortie_html html("A \"b\"; c", 9);
    EXPECT_EQ(
        s(html.creer_un_traitement_de_texte("x")),
        tete +
            "</head>\n<body>\n<p style=\"font-family: A \"b\"; c; font-size: 9pt\">x</p>\n</body>\n</html>");
}

} // namespace
