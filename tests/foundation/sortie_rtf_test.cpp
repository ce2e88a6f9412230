// The RTF documents byte for byte: one result, the two column forms with their font changes and
// error lines, and the escaping of every kind of character.
#include "foundation/sortie_rtf.hpp"
#include "tests/support/texte_std.hpp"

#include <gtest/gtest.h>

#include <string>

using veldarix::sortie_rtf;

namespace {

// The document of a column around its body lines.
std::string document(const std::string& police, const std::string& corps, bool arial = false) {
    return "{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil " + police + ";}" + (arial ? "{\\f1\\fswiss Arial;}" : "") +
           "}\n" + corps + "\n}";
}

TEST(sortie_rtf, un_resultat_pour_traitement_de_texte) {
    sortie_rtf rtf("F", 10);
    EXPECT_EQ(s(rtf.creer_un_traitement_de_texte("A{B")),
              "{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil F;}}\n\\pard \\f0\\fs20 A\\{B\n}");
}

// A table row declares its cell, or a word processor drops it with its text.
TEST(sortie_rtf, un_resultat_pour_tableur) {
    sortie_rtf rtf("Ean128T90N", 90);
    EXPECT_EQ(s(rtf.creer_un_tableur("(01)ABC")),
              document("Ean128T90N", "\\trowd \\cellx9360 \\intbl \\f0\\fs180 (01)ABC\\cell \\row"));
}

TEST(sortie_rtf, colonne_vide) {
    const sortie_rtf rtf("F", 10);
    EXPECT_EQ(s(rtf.resultat_colonne()), "{\\rtf1\\ansi\n{\\fonttbl{\\f0\\fnil F;}}\n\n}");
    EXPECT_EQ(s(rtf.resultat_colonne()), s(rtf.resultat_colonne()));
}

// Font and size are written only where the font changes; Arial enters the font table with the first
// error line.
TEST(sortie_rtf, colonne_en_paragraphes) {
    sortie_rtf rtf("F", 10);
    rtf.ajoute_ligne_transcrire_colonne_paragraphes("a", false);
    rtf.ajoute_ligne_transcrire_colonne_paragraphes("b", false);
    EXPECT_EQ(s(rtf.resultat_colonne()), document("F", "\\f0\\fs20 a\n\\par b"));
    rtf.ajoute_ligne_transcrire_colonne_paragraphes("e1", true);
    rtf.ajoute_ligne_transcrire_colonne_paragraphes("e2", true);
    rtf.ajoute_ligne_transcrire_colonne_paragraphes("c", false);
    rtf.ajoute_ligne_transcrire_colonne_paragraphes("", false);
    EXPECT_EQ(s(rtf.resultat_colonne()),
              document("F",
                       "\\f0\\fs20 a\n\\par b\n\\par \\f1\\fs22 e1\n\\par e2\n\\par \\f0\\fs20 c\n\\par ",
                       true));
}

TEST(sortie_rtf, colonne_en_tableau) {
    sortie_rtf rtf("F", 10);
    for (const auto& [texte, erreur] :
         {std::pair{"a", false}, {"b", false}, {"e1", true}, {"e2", true}, {"c", false}}) {
        rtf.ajoute_ligne_transcrire_colonne_tableau(texte, erreur);
    }
    EXPECT_EQ(s(rtf.resultat_colonne()), document("F",
                                                  "\\trowd \\cellx9360 \\intbl \\f0\\fs20 a\\cell \\row\n"
                                                  "\\trowd \\cellx9360 \\intbl b\\cell \\row\n"
                                                  "\\trowd \\cellx9360 \\intbl \\f1\\fs22 e1\\cell \\row\n"
                                                  "\\trowd \\cellx9360 \\intbl e2\\cell \\row\n"
                                                  "\\trowd \\cellx9360 \\intbl \\f0\\fs20 c\\cell \\row",
                                                  true));
}

TEST(sortie_rtf, colonne_qui_commence_par_une_erreur) {
    sortie_rtf paragraphes("F", 10);
    paragraphes.ajoute_ligne_transcrire_colonne_paragraphes("e", true);
    EXPECT_EQ(s(paragraphes.resultat_colonne()), document("F", "\\f1\\fs22 e", true));

    sortie_rtf tableau("F", 10);
    tableau.ajoute_ligne_transcrire_colonne_tableau("e", true);
    EXPECT_EQ(s(tableau.resultat_colonne()),
              document("F", "\\trowd \\cellx9360 \\intbl \\f1\\fs22 e\\cell \\row", true));
}

// The escaped form of a text, read from the paragraph of a one-result document.
std::string echappe(const QString& texte) {
    const std::string tout = s(sortie_rtf("F", 10).creer_un_traitement_de_texte(texte));
    const std::string debut = "\\pard \\f0\\fs20 ";
    const std::size_t position = tout.find(debut) + debut.size();
    return tout.substr(position, tout.size() - position - 2);
}

TEST(sortie_rtf, echappement) {
    const struct {
        const char16_t* texte;
        const char* attendu;
    } cas[] = {
        {u"a\\b{c}d", "a\\\\b\\{c\\}d"},
        {u"a\nb", "a\\\nb"},
        {u"a\r\nb", "a\\\nb"}, // one line end, not two
        {u"a\rb", "a\\\nb"},
        {u"a\n\nb", "a\\\n\\\nb"},
        {u"\\\n", "\\\\\\\n"},
        {u"a\tb\x1D", "a\tb\x1D"}, // other controls pass as they are
        {u"é€—ÿ", "\\'e9\\'80\\'97\\'ff"},
        // Characters that Windows-1252 lacks, C1 controls included, go through "\u" after one "\uc0".
        {u"Ωx≠", "\\uc0 \\u937 x\\u8800 "},
        {u"\uFF21", "\\uc0 \\u65313 "},
        {u"\u0081\u0085", "\\uc0 \\u129 \\u133 "},
        // Outside the basic plane: the two UTF-16 units, as RTF readers expect.
        {u"a\U0001F600b", "a\\uc0 \\u55357 \\u56832 b"},
    };
    for (const auto& c : cas) {
        const QString texte = QString::fromUtf16(c.texte);
        SCOPED_TRACE(s(texte));
        EXPECT_EQ(echappe(texte), c.attendu);
    }
}

// Each escaped text announces "\uc0" for itself.
TEST(sortie_rtf, uc0_une_fois_par_texte) {
    sortie_rtf rtf("F", 10);
    rtf.ajoute_ligne_transcrire_colonne_paragraphes(QString::fromUtf16(u"Ω Ω"), false);
    rtf.ajoute_ligne_transcrire_colonne_paragraphes(QString::fromUtf16(u"Ω"), false);
    EXPECT_EQ(s(rtf.resultat_colonne()),
              document("F", "\\f0\\fs20 \\uc0 \\u937  \\u937 \n\\par \\uc0 \\u937 "));
}

// The font name is the program's own and goes in as it stands.
TEST(sortie_rtf, nom_de_police_tel_quel) {
    sortie_rtf rtf("A{b};c", 12);
    EXPECT_EQ(s(rtf.creer_un_traitement_de_texte("x")), document("A{b};c", "\\pard \\f0\\fs24 x"));
}

} // namespace
