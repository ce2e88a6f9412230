// The linear symbologies of the transcription core. Target: under 1 microsecond per transcription
// on one core.

#include "bench/mesure_transcrit.hpp"

BENCHMARK_CAPTURE(mesure_transcrit, code39, 3, "VELDARIX-2026", 1, U"*");
BENCHMARK_CAPTURE(mesure_transcrit, codabar, 14, "0123456789$", 1, U"AB");
BENCHMARK_CAPTURE(mesure_transcrit, msi, 15, "80523123", 1);
BENCHMARK_CAPTURE(mesure_transcrit, apb, 22, "123-456", 0);
BENCHMARK_CAPTURE(mesure_transcrit, itf14, 13, "1540014128876", 0);
BENCHMARK_CAPTURE(mesure_transcrit, c25_interleaved, 7, "1234567890", 1);
BENCHMARK_CAPTURE(mesure_transcrit, c25_non_interleaved, 6, "1234567890", 1);
BENCHMARK_CAPTURE(mesure_transcrit, code_s, 16, "123456789", 1);
BENCHMARK_CAPTURE(mesure_transcrit, cip_hr, 18, "123456", 0);
