// Code 128 automatic on mixed data and GS1-128 with three application identifiers; the target is
// under a microsecond each.

#include "bench/mesure_transcrit.hpp"

// 20 typed characters: letters of both cases, a digit run for subset C, a control escape, FNC1.
BENCHMARK_CAPTURE(mesure_transcrit, code128_automatique_20, 8, "Ref-12345678 a§01CDÜ");
BENCHMARK_CAPTURE(mesure_transcrit, code128_b_20, 10, "Veldarix 128 - b 20!");
BENCHMARK_CAPTURE(mesure_transcrit, code128_c_20, 11, "12345678901234567890");
BENCHMARK_CAPTURE(mesure_transcrit, gs1_128_trois_identifiants, 12, "(01)0345312000001(17)251231(10)AB12");
BENCHMARK_CAPTURE(mesure_transcrit, cip_128, 23, "340093000001");

// GS1-128 with three application identifiers against libzint encoding the same element strings in this
// process (parentheses as AI delimiters, the check digit typed): each run transcribes the datum 2,000
// times with one transcriber, then libzint encodes it 2,000 times into one symbol cleared each time.
// Nanoseconds per datum, medians of 15 alternating runs; target: rapport at most 0.30.
#include "bench/soutien/cote_a_cote.hpp"

#include <zint.h>

namespace {

void BM_gs1_128_contre_libzint(benchmark::State& etat) {
    constexpr char donnee[] = "(01)03453120000011(17)251231(10)AB12";
    constexpr int par_run = 2'000;
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = 12;
    t.init_demande_reserves = true;
    t.init_erreurs_simplifiees = true;
    const auto d = veldarix::texte::depuis_utf8(donnee);
    zint_symbol* symbole = ZBarcode_Create();
    symbole->symbology = BARCODE_GS1_128;
    symbole->input_mode = GS1_MODE | GS1PARENS_MODE;
    const auto octets = reinterpret_cast<const unsigned char*>(donnee);
    const int longueur = static_cast<int>(sizeof donnee - 1);
    veldarix::bancs::alterne(
        etat, 15, "veldarix",
        [&] {
            bool reussi = true;
            for (int i = 0; i < par_run; ++i) {
                reussi &= t.transcrit(d);
                benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
            }
            return reussi;
        },
        "libzint",
        [&] {
            bool reussi = true;
            for (int i = 0; i < par_run; ++i) {
                ZBarcode_Clear(symbole);
                reussi &= ZBarcode_Encode(symbole, octets, longueur) == 0;
                benchmark::DoNotOptimize(symbole->encoded_data);
            }
            return reussi;
        },
        1e9 / par_run, "ns");
    ZBarcode_Delete(symbole);
}

} // namespace

BENCHMARK(BM_gs1_128_contre_libzint)->Iterations(1)->Unit(benchmark::kMillisecond);
