// ISBN: prefix, hyphens, ISBN-10 check, 978/979 heading and the hyphenated legend. The font string,
// the data really encoded and the check digit are those of the EAN-13 of the same thirteen digits.

#include "cas_transcription.hpp"
#include "ean_upc_aide.hpp"

#include "transcription/classe_objet_transcripteur.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veldarix;

using ean_upc_test::transcrit;
using veldarix::encodage_texte;
using namespace veldarix::transcription_test;

namespace {

// A datum accepted: what it really encodes is the EAN-13 `ean`, whose last digit is the check.
cas_transcription reussite(std::string donnee, std::string speciale, std::string ean, std::string legende,
                           encodage_texte encodage = encodage_texte::unicode) {
    const std::string controle = ean.substr(ean.size() - 1);
    return {.source = source_cas::exemple,
            .numero = 20,
            .donnee = std::move(donnee),
            .s = std::move(speciale),
            .f = std::nullopt,
            .r = std::move(ean),
            .l = std::move(legende),
            .c = controle,
            .encodage = encodage};
}

cas_transcription refus(std::string donnee, std::string speciale, std::int64_t code, std::int64_t p,
                        encodage_texte encodage = encodage_texte::unicode) {
    return {.source = source_cas::exemple,
            .numero = 20,
            .donnee = std::move(donnee),
            .s = std::move(speciale),
            .code = code,
            .p = p,
            .encodage = encodage};
}

// An accepted datum with and without quiet zones: its font string is that of its EAN-13, computed apart
// through the EAN-13 encoder.
void verifie(const cas_transcription& k) {
    for (const bool q : {false, true}) {
        if (q && k.code != 0) {
            break;
        }
        cas_transcription avec_q = k;
        avec_q.q = q;
        const auto o = verifie_transcription(avec_q);
        if (k.code == 0) {
            EXPECT_EQ(veldarix::vers_utf8(o.f), transcrit(1, *k.r, q).f) << avec_q;
        }
    }
}

constexpr const char* isbn_2_12 = "ISBN 978-2-123-45670-4";

} // namespace

TEST(Isbn, WorkedExamples) {
    const cas_transcription table[] = {
        reussite("2-12-345670-5", "978", "9782123456704", isbn_2_12),
        reussite("ISBN 2-12-345670-5", "978", "9782123456704", isbn_2_12),
        reussite("ISBN\xC2\xA0"
                 "2-12-345670-5",
                 "978", "9782123456704", isbn_2_12),
        reussite("ISBN2123456705", "978", "9782123456704", isbn_2_12),
        reussite("212345670", "978", "9782123456704", isbn_2_12),
        reussite("978212345670", "978", "9782123456704", isbn_2_12),
        reussite("978-2-123-45670-4", "978", "9782123456704", isbn_2_12),
        reussite("-9-7-8-2123456704", "978", "9782123456704", isbn_2_12),
        reussite("1-234-56789-X", "978", "9781234567897", "ISBN 978-1-234-56789-7"),
        reussite("2-12-345678-0", "978", "9782123456780", "ISBN 978-2-123-45678-0"),
        reussite("2123456705", "979", "9792123456703", "ISBN 979-2-123-45670-3"),
        // A 13-digit ISBN carries its own heading: the special parameter is not consulted.
        reussite("979-2-123-45670-3", "", "9792123456703", "ISBN 979-2-123-45670-3"),
        reussite("2-12-345670-5-", "978", "9782123456704", isbn_2_12), // a separator may end the data
    };
    for (const auto& k : table) {
        verifie(k);
    }
}

TEST(Isbn, RefusedData) {
    const cas_transcription table[] = {
        refus("212345670", "", 5, 0),
        refus("2123456705", "", 5, 0),
        refus("2123456705", "977", 5, 0),
        refus("2123456704", "978", 4, 10),
        refus("2-12-345670-4", "978", 4, 13),
        refus("2-12-345670-4-", "978", 4, 13),
        refus("212345670X", "978", 4, 10), // an "X" where the check is 5
        refus("978-2-12-345670-5", "978", 4, 17),
        refus("9772123456705", "978", 5, 3),
        refus("9-8-7-2123456705", "978", 5, 3),
        refus("97-6-2123456705", "978", 5, 4),
        refus("8782123456704", "978", 5, 1),
        refus("12345678", "978", 1, 0),
        refus("", "978", 1, 0),
        refus("97821234567", "978", 1, 0),
        refus("97821234567041", "978", 1, 0),
        refus("1234567-8", "978", 1, 0),
        refus("isbn 2123456705", "978", 2, 1),
        refus("IXBN2123456705", "978", 2, 2),
        refus("ISXN2123456705", "978", 2, 3),
        refus("ISBX2123456705", "978", 2, 4),
        refus("ISBN  2123456705", "978", 2, 6),
        refus("123456789X-", "978", 2, 10),
        refus("123456789x", "978", 2, 10),
        refus("12345678X9", "978", 2, 9),
        refus("ISBN-13: 978-2-123-45670-4", "978", 2, 8),
        refus("2 12 345670 5", "978", 2, 2),
        refus("2\xE2\x80\x93"
              "12-345670-5",
              "978", 2, 2), // an en dash is no separator
    };
    for (const auto& k : table) {
        verifie(k);
    }
}

// Code 150 is the en dash of Windows Latin 1 data and a separator; in Mac Roman data 150 is "ñ". Other
// characters give the same result whichever encoding holds them.
TEST(Isbn, SeparatorsAndSpacesAreTheSameCharactersInEitherEncoding) {
    for (const auto encodage : {encodage_texte::unicode, encodage_texte::mac_roman}) {
        verifie(reussite("ISBN\xC2\xA0"
                         "2-12-345670-5",
                         "978", "9782123456704", isbn_2_12, encodage));
        verifie(refus("2\xC3\xB1"
                      "12-345670-5",
                      "978", 2, 2, encodage));
        verifie(refus("2\xE2\x80\x93"
                      "12-345670-5",
                      "978", 2, 2, encodage));
    }
    verifie(reussite("2\xC2\x96"
                     "12-345670-5",
                     "978", "9782123456704", isbn_2_12));
    verifie(refus("2\xC2\x96"
                  "12-345670-5",
                  "978", 2, 2, encodage_texte::mac_roman));
    // Windows Latin 1 data: its en dash is 150, a separator.
    verifie(reussite("2\xE2\x80\x93"
                     "12-345670-5",
                     "978", "9782123456704", isbn_2_12, encodage_texte::windows_latin_1));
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
