#pragma once
// The one row shape of the transcription tables: a symbology, a datum and the options, and what the
// transcription must give (font string, data really encoded, legend, check characters, error code and
// position), with where those expected outputs come from. Every row is checked twice: through the
// dispatcher, and straight through its encoder in the symbology table, which must set or empty every
// output it takes (outputs start stale, as in a transcriber object serving a whole job).

#include "transcription/table_codages.hpp"
#include "transcription/texte.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace veldarix::transcription_test {

// The Mac Roman text encoding, which many cases take as well.
inline constexpr auto mac = encodage_texte::mac_roman;

// Where a row's expected outputs come from.
enum class source_cas {
    non_dite, // refused: every row says it
    exemple,  // a worked example, reckoned by hand
    norme,    // an example, a table or a rule of the symbology's public standard
    calcul,   // computed apart from the encoder (by an independent check, a decoder, or another row)
};

// A row, by its fields or in their order: {exemple, 15, "1234567", false, 1, "", 0, 0, "<12345674>", ...}.
struct cas_transcription {
    source_cas source = source_cas::non_dite;
    std::int64_t numero = 0; // the symbology
    std::string donnee{};    // UTF-8
    bool q = false;
    std::int64_t n = 0;
    std::string s{};
    std::int64_t code = 0;
    std::int64_t p = 0;
    // Expected outputs, UTF-8, empty unless given. An output set to nullopt is not stated by the row:
    // its table checks it otherwise (a symbol by decoding it) or pins only the code and position.
    std::optional<std::string> f = std::string();
    std::optional<std::string> r = std::string(), l = std::string(), c = std::string();
    std::optional<std::string> rapport = std::string(); // GS1-128: the report left in the special parameter
    encodage_texte encodage = encodage_texte::unicode;  // of the datum
};

inline std::ostream& operator<<(std::ostream& os, const cas_transcription& t) {
    return os << "#" << t.numero << " \"" << t.donnee << "\""
              << (t.encodage == encodage_texte::mac_roman         ? " (Mac Roman)"
                  : t.encodage == encodage_texte::windows_latin_1 ? " (Windows Latin 1)"
                                                                  : "")
              << " q=" << t.q << " n=" << t.n << " s=\"" << t.s << "\"";
}

// The outputs of one call.
struct sorties_transcription {
    std::int64_t code = 0;
    std::int64_t p = 0;
    std::u32string s, f, r, l, c;
};

// Checks the row both ways; gives the dispatcher's outputs, for the checks a table adds of its own.
inline sorties_transcription verifie_transcription(const cas_transcription& t) {
    namespace tb = transcription_bibliotheque;
    SCOPED_TRACE(::testing::PrintToString(t));
    EXPECT_NE(t.source, source_cas::non_dite) << "the row says where its expected outputs come from";
    const tb::codage* ligne = tb::cherche_codage(t.numero);
    const bool rapport = ligne != nullptr && ligne->parametre == tb::sorte_parametre::rapport_gs1;
    // Only the encoders with a check character of their own report it apart.
    const bool controle_apart =
        ligne != nullptr && (ligne->controle == tb::sorte_controle::optionnel ||
                             ligne->controle == tb::sorte_controle::ajoute_ou_verifie);

    const auto appel = [&](bool par_dispatcher) {
        auto d = texte::depuis_utf8(t.donnee, t.encodage);
        const auto avant = d;
        // The GS1-128 encoder writes its report in the special parameter: what was there must not stay.
        sorties_transcription o{.code = -99,
                                .p = -99,
                                .s = rapport ? U"?" : depuis_utf8(t.s),
                                .f = U"?",
                                .r = U"?",
                                .l = U"?",
                                .c = U"?"};
        o.code = par_dispatcher ? tb::VeldarixBasic(t.numero, d, t.q, t.n, o.s, o.f, o.r, o.l, o.c, o.p)
                                : ligne->encode(d, t.q, t.n, o.s, o.f, o.r, o.l, o.c, o.p);
        SCOPED_TRACE(par_dispatcher ? "through the dispatcher" : "through the encoder");
        EXPECT_EQ(o.code, t.code);
        EXPECT_EQ(o.p, t.p);
        const auto compare = [](const char* sortie, const std::u32string& obtenue,
                                const std::optional<std::string>& attendue) {
            if (attendue) {
                EXPECT_EQ(vers_utf8(obtenue), *attendue) << sortie;
            }
        };
        compare("f", o.f, t.f);
        compare("r", o.r, t.r);
        compare("l", o.l, t.l);
        if (par_dispatcher || controle_apart) {
            compare("c", o.c, t.c);
        }
        if (rapport) {
            compare("report", o.s, t.rapport);
        } else {
            EXPECT_EQ(vers_utf8(o.s), t.s) << "the special parameter is only read";
        }
        EXPECT_EQ(d, avant) << "the datum is not changed";
        return o;
    };
    if (ligne != nullptr) {
        appel(false);
    }
    return appel(true);
}

} // namespace veldarix::transcription_test
