// ISBN: prefix, hyphens, ISBN-10 check, 978/979 heading and the hyphenated legend. The font string,
// the data really encoded and the check digit are those of the EAN-13 of the same thirteen digits.

#include "ean_upc_aide.hpp"

#include "transcription/classe_objet_transcripteur.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veldarix;

using ean_upc_test::transcrit;
using veldarix::encodage_texte;

namespace {

struct reussite {
    const char* donnee;
    const char* speciale;
    const char* ean;
    const char* legende;
};

struct refus {
    const char* donnee;
    const char* speciale;
    std::int64_t code;
    std::int64_t position;
};

void verifie_reussite(const reussite& k, encodage_texte encodage = encodage_texte::unicode) {
    for (const bool q : {false, true}) {
        SCOPED_TRACE(std::string("[") + k.donnee + "] " + k.speciale + (q ? " q" : ""));
        const auto o = transcrit(20, k.donnee, q, k.speciale, encodage);
        const auto ean_13 = transcrit(1, k.ean, q);
        EXPECT_EQ(o.code, 0);
        EXPECT_EQ(o.position, 0);
        EXPECT_EQ(o.l, k.legende);
        EXPECT_EQ(o.r, k.ean);
        EXPECT_EQ(o.c, std::string(1, std::string(k.ean).back()));
        EXPECT_EQ(o.f, ean_13.f);
        EXPECT_TRUE(o.donnee_intacte);
    }
}

void verifie_refus(const refus& k, encodage_texte encodage = encodage_texte::unicode) {
    SCOPED_TRACE(std::string("[") + k.donnee + "] " + k.speciale);
    const auto o = transcrit(20, k.donnee, false, k.speciale, encodage);
    EXPECT_EQ(o.code, k.code);
    EXPECT_EQ(o.position, k.position);
    EXPECT_EQ(o.f + o.r + o.l + o.c, "");
    EXPECT_TRUE(o.donnee_intacte);
}

constexpr const char* isbn_2_12 = "ISBN 978-2-123-45670-4";

} // namespace

TEST(Isbn, WorkedExamples) {
    const reussite table[] = {
        {"2-12-345670-5", "978", "9782123456704", isbn_2_12},
        {"ISBN 2-12-345670-5", "978", "9782123456704", isbn_2_12},
        {"ISBN\xC2\xA0"
         "2-12-345670-5",
         "978", "9782123456704", isbn_2_12},
        {"ISBN2123456705", "978", "9782123456704", isbn_2_12},
        {"212345670", "978", "9782123456704", isbn_2_12},
        {"978212345670", "978", "9782123456704", isbn_2_12},
        {"978-2-123-45670-4", "978", "9782123456704", isbn_2_12},
        {"-9-7-8-2123456704", "978", "9782123456704", isbn_2_12},
        {"1-234-56789-X", "978", "9781234567897", "ISBN 978-1-234-56789-7"},
        {"2-12-345678-0", "978", "9782123456780", "ISBN 978-2-123-45678-0"},
        {"2123456705", "979", "9792123456703", "ISBN 979-2-123-45670-3"},
        // A 13-digit ISBN carries its own heading: the special parameter is not consulted.
        {"979-2-123-45670-3", "", "9792123456703", "ISBN 979-2-123-45670-3"},
        {"2-12-345670-5-", "978", "9782123456704", isbn_2_12}, // a separator may end the data
    };
    for (const auto& k : table) {
        verifie_reussite(k);
    }
}

TEST(Isbn, RefusedData) {
    const refus table[] = {
        {"212345670", "", 5, 0},
        {"2123456705", "", 5, 0},
        {"2123456705", "977", 5, 0},
        {"2123456704", "978", 4, 10},
        {"2-12-345670-4", "978", 4, 13},
        {"2-12-345670-4-", "978", 4, 13},
        {"212345670X", "978", 4, 10}, // an "X" where the check is 5
        {"978-2-12-345670-5", "978", 4, 17},
        {"9772123456705", "978", 5, 3},
        {"9-8-7-2123456705", "978", 5, 3},
        {"97-6-2123456705", "978", 5, 4},
        {"8782123456704", "978", 5, 1},
        {"12345678", "978", 1, 0},
        {"", "978", 1, 0},
        {"97821234567", "978", 1, 0},
        {"97821234567041", "978", 1, 0},
        {"1234567-8", "978", 1, 0},
        {"isbn 2123456705", "978", 2, 1},
        {"IXBN2123456705", "978", 2, 2},
        {"ISXN2123456705", "978", 2, 3},
        {"ISBX2123456705", "978", 2, 4},
        {"ISBN  2123456705", "978", 2, 6},
        {"123456789X-", "978", 2, 10},
        {"123456789x", "978", 2, 10},
        {"12345678X9", "978", 2, 9},
        {"ISBN-13: 978-2-123-45670-4", "978", 2, 8},
        {"2 12 345670 5", "978", 2, 2},
        {"2\xE2\x80\x93"
         "12-345670-5",
         "978", 2, 2}, // an en dash is no separator
    };
    for (const auto& k : table) {
        verifie_refus(k);
    }
}

// Code 150 is the en dash of Windows Latin 1 data and a separator; in Mac Roman data 150 is "ñ". Other
// characters give the same result whichever encoding holds them.
TEST(Isbn, SeparatorsAndSpacesAreTheSameCharactersInEitherEncoding) {
    for (const auto encodage : {encodage_texte::unicode, encodage_texte::mac_roman}) {
        verifie_reussite({"ISBN\xC2\xA0"
                          "2-12-345670-5",
                          "978", "9782123456704", isbn_2_12},
                         encodage);
        verifie_refus({"2\xC3\xB1"
                       "12-345670-5",
                       "978", 2, 2},
                      encodage);
        verifie_refus({"2\xE2\x80\x93"
                       "12-345670-5",
                       "978", 2, 2},
                      encodage);
    }
    verifie_reussite({"2\xC2\x96"
                      "12-345670-5",
                      "978", "9782123456704", isbn_2_12});
    verifie_refus({"2\xC2\x96"
                   "12-345670-5",
                   "978", 2, 2},
                  encodage_texte::mac_roman);
    // Windows Latin 1 data: its en dash is 150, a separator.
    verifie_reussite({"2\xE2\x80\x93"
                      "12-345670-5",
                      "978", "9782123456704", isbn_2_12},
                     encodage_texte::windows_latin_1);
}

TEST(Isbn, TranscriberTakesItsHeadingFromTheSpecialParameter) {
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = 20;
    t.init_erreurs_simplifiees = true;
    const auto isbn_10 = veldarix::texte::depuis_utf8("2-12-345670-5");
    EXPECT_FALSE(t.transcrit(isbn_10));
    EXPECT_EQ(veldarix::vers_utf8(t.retour_chaine_resultat), "Erreur : entête ISBN invalide");
    EXPECT_EQ(t.retour_emplacement_erreur, 0);

    t.chaine_speciale = U"979";
    ASSERT_TRUE(t.transcrit(isbn_10));
    EXPECT_EQ(veldarix::vers_utf8(t.retour_chaine_legende), "ISBN 979-2-123-45670-3");
    EXPECT_EQ(t.retour_chaine_reelle, U"9792123456703");
    EXPECT_EQ(t.retour_chaine_checksum, U"3");
    EXPECT_EQ(t.retour_emplacement_erreur, 0);
    EXPECT_EQ(t.chaine_speciale, U"979");
}
