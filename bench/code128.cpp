// Code 128 automatic on mixed data and GS1-128 with three application identifiers; the target is
// under a microsecond each.

#include "bench/mesure_transcrit.hpp"

// 20 typed characters: letters of both cases, a digit run for subset C, a control escape, FNC1.
BENCHMARK_CAPTURE(mesure_transcrit, code128_automatique_20, 8, "Ref-12345678 a§01CDÜ");
BENCHMARK_CAPTURE(mesure_transcrit, code128_b_20, 10, "Veldarix 128 - b 20!");
BENCHMARK_CAPTURE(mesure_transcrit, code128_c_20, 11, "12345678901234567890");
BENCHMARK_CAPTURE(mesure_transcrit, gs1_128_trois_identifiants, 12, "(01)0345312000001(17)251231(10)AB12");
BENCHMARK_CAPTURE(mesure_transcrit, cip_128, 23, "340093000001");
