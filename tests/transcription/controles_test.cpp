/*
 * Exercises three check digit routines with hand-made cases and with sums worked out here. The
 * EAN/UPC and CIP 7/PZN routines return a code and report a check string and a position by
 * reference, while c25_checksum returns the digit itself. The CIP 7/PZN routine also changes the
 * text it is given, so each case builds its own.
 */
#include "transcription/controles.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using namespace veldarix::transcription_bibliotheque;
using veldarix::texte;

namespace {

texte t(const char* utf8) {
    return texte::depuis_utf8(utf8);
}

// GS1 mod 10 written apart from the routine: weight 3 on the rightmost digit.
int gs1_attendu(const std::string& chiffres) {
    int somme = 0;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        // size - i is the rank from the right, starting at 1, so the last digit weighs 3 whatever
        // the length. "9638507" gives 21 + 0 + 15 + 8 + 9 + 6 + 27 = 86.
        const int poids = (chiffres.size() - i) % 2 == 1 ? 3 : 1;
        somme += poids * (chiffres[i] - '0');
    }
    // 86 leads to 4. The outer remainder turns 10 into 0 for sums such as the 60 of "1234567".
    return (10 - somme % 10) % 10;
}

} // namespace

struct CasEanUpc {
    const char* donnee;
    std::int64_t n;
    std::int64_t code;
    const char* controle;
    std::int64_t position;
};

TEST(EanUpcChecksum, ComputesOrVerifiesByLength) {
    // With n = 7, an eighth character is verified only where the length allows for one. Nine
    // characters are seven digits and an add-on, so the "1" after "9638507" is not a wrong check
    // digit. The letters in "96385074AB" pass because the add-on is not examined.
    const CasEanUpc cas[] = {
        {"9638507", 7, 0, "4", -1},       {"96385074", 7, 0, "4", -1},       {"96385075", 7, 4, "", 8},
        {"9638507X", 7, 4, "", 8},        {"963A5074", 7, 2, "", 4},         {"1234567", 7, 0, "0", -1},
        {"963850712", 7, 0, "4", -1},     {"9638507412", 7, 0, "4", -1},     {"96385074AB", 7, 0, "4", -1},
        {"400638133393", 12, 0, "1", -1}, {"4006381333931", 12, 0, "1", -1}, {"03600029145", 11, 0, "2", -1},
        {"12A45678", 7, 2, "", 3},
    };
    for (const auto& c : cas) {
        std::u32string controle;
        std::int64_t position = -1;
        EXPECT_EQ(ean_upc_calcule_verifie_checksum(t(c.donnee), controle, position, c.n), c.code) << c.donnee;
        EXPECT_EQ(veldarix::vers_utf8(controle), c.controle) << c.donnee;
        EXPECT_EQ(position, c.position) << c.donnee;
    }
}

TEST(EanUpcChecksum, AgreesWithAnIndependentComputation) {
    std::uint64_t graine = 12345;
    for (int essai = 0; essai < 500; ++essai) {
        for (std::int64_t n : {7, 11, 12}) {
            std::string chiffres;
            for (std::int64_t i = 0; i < n; ++i) {
                graine = graine * 6364136223846793005ULL + 1442695040888963407ULL;
                // The high bits are used because the low bits of this kind of generator repeat
                // after a short period.
                chiffres.push_back(static_cast<char>('0' + (graine >> 33) % 10));
            }
            std::u32string controle;
            std::int64_t position = 0;
            ASSERT_EQ(ean_upc_calcule_verifie_checksum(t(chiffres.c_str()), controle, position, n), 0);
            EXPECT_EQ(controle[0] - U'0', static_cast<char32_t>(gs1_attendu(chiffres))) << chiffres;
        }
    }
}

struct CasMod11 {
    const char* donnee;
    // debut is an offset from 0, and longueur counts the check digit even when it is absent.
    // Positions count from 1 over the whole text, so the "A" of "-12A4567" is at 4.
    std::int64_t debut, longueur, code;
    const char* controle;
    std::int64_t position;
    // A missing check digit is appended on success; after a failure the text is unchanged.
    const char* tableau_apres;
};

TEST(Cip7PznChecksum, WeightsRemainderAndPositions) {
    const CasMod11 cas[] = {
        {"123456", 0, 7, 0, "2", -1, "1234562"},   {"1234562", 0, 7, 0, "2", -1, "1234562"},
        {"1234563", 0, 7, 4, "", 7, "1234563"},    {"000003", 0, 7, 5, "", 0, "000003"},
        {"-123456", 1, 7, 0, "2", -1, "-1234562"}, {"-1234567", 1, 8, 0, "8", -1, "-12345678"},
        {"-0000003", 1, 8, 5, "", 0, "-0000003"},  {"12345678", 0, 7, 1, "", 0, "12345678"},
        {"12A456", 0, 7, 2, "", 3, "12A456"},      {"123456X", 0, 7, 4, "", 7, "123456X"},
        {"-12A4567", 1, 8, 2, "", 4, "-12A4567"},
    };
    for (const auto& c : cas) {
        auto tableau = t(c.donnee);
        std::u32string controle;
        std::int64_t position = -1;
        EXPECT_EQ(cip7_pzn_calcule_verifie_checksum(tableau, controle, position, c.debut, c.longueur), c.code)
            << c.donnee;
        EXPECT_EQ(veldarix::vers_utf8(controle), c.controle) << c.donnee;
        EXPECT_EQ(position, c.position) << c.donnee;
        EXPECT_EQ(veldarix::vers_utf8(tableau.car), c.tableau_apres) << c.donnee;
    }
}

TEST(Cip7PznChecksum, AgreesWithAnIndependentComputation) {
    for (int valeur = 0; valeur < 1000000; valeur += 997) {
        char chiffres[8];
        std::snprintf(chiffres, sizeof chiffres, "%06d", valeur);
        int somme = 0;
        for (int i = 0; i < 6; ++i) {
            // Weights run from 2 to 7: "123456" gives 112, and 112 mod 11 = 2.
            somme += (i + 2) * (chiffres[i] - '0');
        }
        auto tableau = t(chiffres);
        std::u32string controle;
        std::int64_t position = 0;
        const auto code = cip7_pzn_calcule_verifie_checksum(tableau, controle, position, 0, 7);
        // A remainder of 10 does not fit in one digit, so the number has no valid form.
        if (somme % 11 == 10) {
            EXPECT_EQ(code, 5) << chiffres;
        } else {
            ASSERT_EQ(code, 0) << chiffres;
            EXPECT_EQ(controle[0], static_cast<char32_t>(U'0' + somme % 11)) << chiffres;
        }
    }
}

TEST(C25Checksum, StretchesCountFromTheRight) {
    // The two numbers are the first and last offsets, both included.
    EXPECT_EQ(c25_checksum(t("123456789012"), 0, 11), 8);
    EXPECT_EQ(c25_checksum(t("01234"), 0, 4), 8);
    EXPECT_EQ(c25_checksum(t("1234"), 0, 3), 8);
    // Last before first means an empty stretch, whose sum is 0.
    EXPECT_EQ(c25_checksum(t("1234"), 3, 2), 0);
    EXPECT_EQ(c25_checksum(t("999123456789012999"), 3, 14), 8);
    for (const char* chiffres : {"0", "7", "40063813339", "1234567890123"}) {
        EXPECT_EQ(c25_checksum(t(chiffres), 0, static_cast<std::int64_t>(std::strlen(chiffres)) - 1),
                  gs1_attendu(chiffres))
            << chiffres;
    }
}
