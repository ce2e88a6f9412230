/*
 * Calls the encoders of seven symbologies directly through their table entries, with control
 * characters, random code points and data of 100,000 characters. Each datum is tried in three
 * encodings, with and without quiet zones. Outputs and position start with stale values, so an
 * encoder that leaves one of them unset is noticed.
 */
#include "transcription/table_codages.hpp"
#include "transcription/texte.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using veldarix::texte;
using veldarix::transcription_bibliotheque::chaine;

namespace {

// MSI, APB, 2 of 5 non-interleaved and interleaved, ITF-14, Code S and CIP HR.
const std::int64_t tous[] = {15, 22, 6, 7, 13, 16, 18};

std::vector<std::u32string> donnees_hostiles() {
    std::vector<std::u32string> donnees = {U"",
                                           U"\u0000",
                                           U"\u001F\u007F",
                                           U"12\u0000"
                                           U"34",
                                           U"123\u00004566",
                                           U"\uFFFD",
                                           U"\U0010FFFF",
                                           std::u32string(100000, U'7'),
                                           std::u32string(100000, U'\u0001'),
                                           std::u32string(100000, U'-')};
    // The fixed seed gives the same mixture on every run, so a failure can be repeated.
    std::mt19937 alea(100000);
    std::u32string melange;
    for (int i = 0; i < 100000; ++i) {
        // A draw of 0 gives a control character below 32, 1 gives any value below 0x110000,
        // surrogates included, and 2 or 3 give a digit, so about half of the mixture is digits.
        const auto tirage = alea() % 4;
        melange.push_back(tirage == 0   ? static_cast<char32_t>(alea() % 32)
                          : tirage == 1 ? static_cast<char32_t>(alea() % 0x110000)
                                        : static_cast<char32_t>(U'0' + alea() % 10));
    }
    donnees.push_back(melange);
    return donnees;
}

} // namespace

// Whatever the datum, an encoder answers with a code of its own; a failure leaves every output empty and a
// success sets the position to 0 and gives a symbol between start and stop.
TEST(MsiC25Robustesse, HostileDataGiveACodeAndCleanOutputs) {
    for (const auto& donnee_hostile : donnees_hostiles()) {
        for (const auto encodage : {veldarix::encodage_texte::unicode, veldarix::encodage_texte::mac_roman,
                                    veldarix::encodage_texte::windows_latin_1}) {
            for (const std::int64_t numero : tous) {
                // The pointer is dereferenced at once: a number added to the list above must exist
                // in the table.
                const auto& e = *veldarix::transcription_bibliotheque::cherche_codage(numero);
                const std::string nom = veldarix::vers_utf8(e.nom);
                for (const bool q : {false, true}) {
                    texte donnee{donnee_hostile, encodage};
                    // The question marks must be gone after a failure, and -7 is a position that
                    // neither branch below accepts.
                    chaine s, f = U"?", r = U"?", l = U"?", c = U"?";
                    std::int64_t p = -7;
                    std::int64_t code = -1;
                    ASSERT_NO_THROW(code = e.encode(donnee, q, 1, s, f, r, l, c, p)) << nom;
                    SCOPED_TRACE(nom + ", datum of " + std::to_string(donnee_hostile.size()));
                    EXPECT_EQ(donnee.car, donnee_hostile);
                    ASSERT_TRUE(code >= 0 && code <= 5 && code != 3) << code;
                    if (code == 0) {
                        EXPECT_EQ(p, 0);
                        ASSERT_GE(f.size(), 2u);
                        EXPECT_NE(f.find(U'<'), chaine::npos);
                        // The first stop sign must also close the symbol. With quiet zones one
                        // more character follows it: "ç<12345674>ç" has 12 characters and its stop
                        // at index 10. ITF-14, number 13, ends with the stop in both cases.
                        EXPECT_EQ(f.find(U'>'), f.size() - (q && numero != 13 ? 2 : 1));
                    } else {
                        EXPECT_TRUE(f.empty() && r.empty() && l.empty() && c.empty());
                        EXPECT_GE(p, 0);
                        // Positions count from 1, so a fault in the last character equals the
                        // size; 0 means that no character is singled out.
                        EXPECT_LE(p, static_cast<std::int64_t>(donnee_hostile.size()));
                    }
                }
            }
        }
    }
}
