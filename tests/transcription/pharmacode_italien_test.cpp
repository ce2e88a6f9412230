/*
 * Tests Italian Pharmacode, symbology 21, in both directions: nine digits, with or without a
 * leading A, become six base 32 characters, and six such characters are expanded back for the
 * legend. Two builders make the accepted and refused cases of one parameterised test. A last test
 * calls the dispatcher directly to look at the check output.
 */
#include "cas_transcription.hpp"
#include "nom_de_cas.hpp"

using namespace veldarix;
using namespace veldarix::transcription_test;

namespace {

class PharmacodeItalien : public ::testing::TestWithParam<cas_transcription> {};
TEST_P(PharmacodeItalien, Transcribes) {
    verifie_transcription(GetParam());
}

// The font string puts the base 32 text between asterisks, and quiet zones add "<" and ">" outside
// them: "<*0CSSBD*>". The text is copied, not moved, because two fields need it.
cas_transcription reussi(std::string donnee, std::string base_32, std::string legende, bool q = false) {
    return {.source = source_cas::exemple,
            .numero = 21,
            .donnee = std::move(donnee),
            .q = q,
            .f = (q ? "<*" : "*") + base_32 + (q ? "*>" : "*"),
            .r = base_32,
            .l = std::move(legende)};
}

// With several bad characters the last one is reported: "0cssbd" is refused at 6 although its
// lower-case letters begin at 2. XTPLJ0 comes just after XTPLHZ, so it is 1,000,000,000, one digit
// too many, and gives code 5 with no position.
cas_transcription echec(std::string donnee, std::int64_t code, std::int64_t p) {
    return {.source = source_cas::exemple, .numero = 21, .donnee = std::move(donnee), .code = code, .p = p};
}

// 12,345,676 is 0CSSBD in base 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, PharmacodeItalien,
    ::testing::Values(reussi("012345676", "0CSSBD", "A012345676"),
                      reussi("A012345676", "0CSSBD", "A012345676"), reussi("0CSSBD", "0CSSBD", "A012345676"),
                      reussi("012345676", "0CSSBD", "A012345676", true),
                      reussi("999999999", "XTPLHZ", "A999999999"), reussi("XTPLHZ", "XTPLHZ", "A999999999"),
                      reussi("000000000", "000000", "A000000000"), reussi("000000", "000000", "A000000000"),
                      // The code's own check digit is not verified.
                      reussi("012345670", "0CSSB6", "A012345670"), echec("XTPLJ0", 5, 0),
                      echec("ZZZZZZ", 5, 0), echec("a012345676", 2, 1), echec("A01234567X", 2, 10),
                      echec("01234567X", 2, 9), echec("A01234567", 1, 0), echec("0123456760", 1, 0),
                      echec("E1234E", 2, 6), echec("0cssbd", 2, 6), echec("0CSSBA", 2, 6), echec("", 1, 0),
                      echec("12345", 1, 0), echec("1234567", 1, 0), echec("A0123456789", 1, 0)),
    veldarix::nom_de_cas{});

TEST(PharmacodeItalienCheck, NoCheckCharactersWhateverTheCallerLeft) {
    auto d = veldarix::texte::depuis_utf8("012345676");
    // The check output starts filled, so finding it empty shows that the call cleared it.
    std::u32string s, f, r, l, c = U"stale";
    std::int64_t p = -1;
    EXPECT_EQ(transcription_bibliotheque::VeldarixBasic(21, d, false, 1, s, f, r, l, c, p), 0);
    EXPECT_TRUE(c.empty());
}

} // namespace
