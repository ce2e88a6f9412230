/*
 * Literal expectations fix the text helpers: line ends, French and English dates, numbers written
 * and read with a decimal comma, HTML escaping and replacements. Each test stands alone and shares
 * no state with the others.
 */
#include "foundation/bibliotheque_texte.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace veldarix::bibliotheque;

namespace {

TEST(bibliotheque_texte, fins_de_ligne) {
    EXPECT_EQ(eol(0), "");
    EXPECT_EQ(eol(-3), "");
    EXPECT_EQ(eol(2), "\n\n");
    // The line end of fin_ligne_OS is a carriage return, unlike the line feeds that eol repeats;
    // the two are not interchangeable.
    EXPECT_EQ(fin_ligne_OS(), "\r");
}

TEST(bibliotheque_texte, mois) {
    EXPECT_EQ(format_mois(3, "FR"), "mars");
    EXPECT_EQ(format_mois(8, "fr"), "août");
    EXPECT_EQ(format_mois(12, "en"), "December");
    EXPECT_EQ(format_mois(0, "fr"), "erreur");
    EXPECT_EQ(format_mois(13, "en"), "erreur");
    // An unknown language gives an empty text, whereas a month outside 1 to 12 gives "erreur". The
    // letter case of the language does not matter.
    EXPECT_EQ(format_mois(3, "de"), "");
}

// Only day 1 takes the ordinal "1er"; 11 and 21, which also end in 1, stay plain numbers.
TEST(bibliotheque_texte, middle_date) {
    const struct {
        QDate date;
        const char* attendu;
    } cas[] = {{{2024, 3, 1}, "1er mars 2024"},
               {{2023, 12, 25}, "25 décembre 2023"},
               {{2025, 2, 21}, "21 février 2025"},
               {{2024, 8, 11}, "11 août 2024"}};
    for (const auto& c : cas) {
        EXPECT_EQ(middle_date(c.date), QString::fromUtf8(c.attendu));
    }
}

// The mode "=" rounds to nearest with halves away from zero (2.5 gives 3, -2.5 gives -3), "-"
// rounds down (-0.25 gives -,3) and "+" rounds up (1.231 gives 1,24). A zero before the comma is
// dropped, and so is the sign of a result that rounds to zero. With 99 decimals the number is not
// rounded and keeps its leading zero: 0.1 gives 0,1.
TEST(bibliotheque_texte, str_format) {
    const struct {
        double valeur;
        std::int64_t decimales;
        const char* mode;
        const char* attendu;
    } cas[] = {
        {0.5, 2, "=", ",50"},    {0.3302, 2, "=", ",33"}, {1.239, 2, "-", "1,23"},
        {1.231, 2, "+", "1,24"}, {-0.25, 1, "-", "-,3"},  {12, 1, "=", "12,0"},
        {2.5, 0, "=", "3"},      {-2.5, 0, "=", "-3"},    {3.7, 0, "-", "3"},
        {3.2, 0, "+", "4"},      {3.2, 0, "x", ""},       {3.14159, 2, "x", "3,14"},
        {0, 1, "=", ",0"},       {-0.001, 2, "=", ",00"}, {1234567.891, 3, "=", "1234567,891"},
        {0.1, 99, "=", "0,1"},   {2.5, 99, "", "2,5"},    {1e21, 99, "=", "1e+21"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(str_format(c.valeur, c.decimales, c.mode), QString::fromUtf8(c.attendu))
            << c.valeur << " " << c.decimales << " " << c.mode;
    }
}

TEST(bibliotheque_texte, string_to_double) {
    EXPECT_DOUBLE_EQ(string_to_double("12,5"), 12.5);
    // A comma counts as the decimal separator, so reading stops at the point that follows: 1.234,
    // not 1234.5. Text after the number is ignored, and text without a number gives 0.
    EXPECT_DOUBLE_EQ(string_to_double("1,234.5"), 1.234);
    EXPECT_DOUBLE_EQ(string_to_double("-0.75 mm"), -0.75);
    EXPECT_DOUBLE_EQ(string_to_double("300dpi"), 300);
    EXPECT_DOUBLE_EQ(string_to_double(""), 0);
    EXPECT_DOUBLE_EQ(string_to_double("abc"), 0);
    EXPECT_DOUBLE_EQ(string_to_double("-"), 0);
}

TEST(bibliotheque_texte, entiers_et_quasi_entiers) {
    // The tolerance lies between 0.004 and 0.006 on either side of the integer. The strict variant
    // below already refuses a gap of 0.0000001.
    EXPECT_TRUE(is_that_double_a_quasi_integer(2.004));
    EXPECT_TRUE(is_that_double_a_quasi_integer(1.996));
    EXPECT_FALSE(is_that_double_a_quasi_integer(2.006));
    EXPECT_FALSE(is_that_double_an_integer(2.0000001));
    EXPECT_TRUE(is_that_double_an_integer(-3));
    // Beyond the 64-bit range the nearest integer is clamped, never undefined.
    EXPECT_FALSE(is_that_double_a_quasi_integer(1e300));
    EXPECT_FALSE(is_that_double_a_quasi_integer(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(is_that_double_a_quasi_integer(std::numeric_limits<double>::quiet_NaN()));
}

// Characters beyond ASCII become decimal references to the whole code point, so the surrogate pair
// of U+1F600 gives one reference, 128512. The pair "\r\n" gives one <br>, not two, and the
// apostrophe is left alone.
TEST(bibliotheque_texte, htmlentities_encode) {
    const struct {
        const char16_t* texte;
        const char* attendu;
    } cas[] = {
        {u"", ""},
        {u"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
        {u"l'été", "l'&#233;t&#233;"},
        {u"5 €", "5 &#8364;"},
        {u"x > y", "x &gt; y"},
        {u"un\ndeux", "un<br>deux"},
        {u"un\r\ndeux\rtrois", "un<br>deux<br>trois"},
        {u"\U0001F600", "&#128512;"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(htmlentities_encode(QString::fromUtf16(c.texte)), c.attendu);
    }
}

TEST(bibliotheque_texte, nom_basique_appli) {
    EXPECT_EQ(nom_basique_appli(), "veldarix");
}

TEST(bibliotheque_texte, remplacements) {
    // Replace_OK changes the first match only; ReplaceAll_OK changes them all and, as "Abc aBC"
    // shows, ignores letter case.
    EXPECT_EQ(Replace_OK("1.5.2", ".", ","), "1,5.2");
    EXPECT_EQ(ReplaceAll_OK("1.5.2", ".", ","), "1,5,2");
    EXPECT_EQ(ReplaceAll_OK("Abc aBC", "abc", "x"), "x x");
    EXPECT_EQ(ReplaceAll_OK("aaa", "a", "aa"), "aaaaaa"); // what was put in is not scanned again
    EXPECT_EQ(ReplaceAll_OK("a-b-c", "-", ""), "abc");
    // An empty search text matches nothing and leaves the string unchanged.
    EXPECT_EQ(ReplaceAll_OK("abc", "", "x"), "abc");
    EXPECT_EQ(Replace_OK("abc", "z", "x"), "abc");
}

} // namespace
