// Any datum, any request: a font string or an error code with its message, never an exception.

#include "transcription/classe_objet_transcripteur.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using veldarix::classe_objet_transcripteur;
using veldarix::encodage_texte;
using veldarix::texte;

namespace {

std::vector<std::u32string> donnees_difficiles() {
    std::u32string controles;
    // Appending one by one from 0 puts a real U+0000 in the string, which a null-terminated
    // literal would end at.
    for (char32_t c = 0; c < 32; ++c) {
        controles.push_back(c);
    }
    controles += U"\u007F\u0080\u0096\u00AD\u00A0\u2013\uFFFD\U0010FFFF";
    std::u32string melange;
    for (std::size_t i = 0; i < 100'000; ++i) {
        // The literal holds 18 characters, so index 18 reads its terminating null and every
        // nineteenth character is U+0000.
        melange.push_back(U"0123456789-AZaz $\u2013"[i % 19]);
    }
    // Besides empty and very long data, some entries come close to a valid form: PZN prefixes
    // without digits, thirteen digits, and six base 32 characters whose value exceeds nine digits.
    return {U"",
            controles,
            U"PZN",
            U"PZN-",
            U"P",
            std::u32string(100'000, U'7'),
            melange,
            U"A" + std::u32string(99'999, U'0'),
            U"1234567890123",
            U"ZZZZZZ"};
}

// Every value is tried with every symbology number, so a parameter that suits one symbology also
// reaches those it does not fit.
const char32_t* const parametres_speciaux[] = {U"",  U"*", U"#",   U"AB", U"ab",
                                               U"7", U"8", U"978", U"\t", U"**"};

TEST(Robustesse, EveryNumberAndDatumGivesAFontStringOrAMessage) {
    const auto donnees = donnees_difficiles();
    for (std::int64_t numero = -1; numero <= 30; ++numero) {
        for (const auto& car : donnees) {
            for (const auto encodage :
                 {encodage_texte::unicode, encodage_texte::mac_roman, encodage_texte::windows_latin_1}) {
                for (const char32_t* speciale : parametres_speciaux) {
                    for (const std::int64_t n : {-1, 0, 1, 2}) {
                        // Long data once per parameter set is enough; short data try every count.
                        if (car.size() > 1000 && n != 1) {
                            continue;
                        }
                        // A new object for each combination, so that no output of an earlier call
                        // can satisfy the checks.
                        classe_objet_transcripteur t;
                        t.init_numero_codage = numero;
                        // The count also drives the other options: -1 and 1 ask for quiet zones
                        // (-1 % 2 is -1, not 0), and 2 alone asks for the short messages. Long
                        // data, run with 1 only, therefore have quiet zones and full messages.
                        t.init_demande_reserves = n % 2 != 0;
                        t.init_nb_car_controle = n;
                        t.chaine_speciale = speciale;
                        t.init_erreurs_simplifiees = n == 2;
                        const texte donnee{car, encodage};
                        bool reussi = false;
                        ASSERT_NO_THROW(reussi = t.transcrit(donnee)) << numero;
                        if (reussi) {
                            EXPECT_EQ(t.retour_emplacement_erreur, 0) << numero;
                        } else {
                            // A failure puts its message in the field that holds the font string
                            // after a success, so callers must look at the returned bool to tell
                            // them apart.
                            EXPECT_FALSE(t.retour_chaine_resultat.empty()) << numero;
                            EXPECT_TRUE(t.retour_chaine_reelle.empty() && t.retour_chaine_legende.empty() &&
                                        t.retour_chaine_checksum.empty())
                                << numero;
                        }
                        // Symbologies are numbered 1 to 23; -1, 0 and 24 to 30 must fail for any
                        // datum and parameter.
                        if (numero < 1 || numero > 23) {
                            EXPECT_FALSE(reussi);
                        }
                    }
                }
            }
        }
    }
}

} // namespace
