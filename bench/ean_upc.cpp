// EAN-13, UPC-A, UPC-E and ISBN. Target: under 0.5 microsecond per transcription.

#include "bench/mesure_transcrit.hpp"

BENCHMARK_CAPTURE(mesure_transcrit, ean_13, 1, "400638133393");
BENCHMARK_CAPTURE(mesure_transcrit, ean_13_add_on_5, 1, "400638133393154321");
BENCHMARK_CAPTURE(mesure_transcrit, upc_a, 4, "03600029145");
BENCHMARK_CAPTURE(mesure_transcrit, upc_e, 5, "123456");
BENCHMARK_CAPTURE(mesure_transcrit, isbn_10, 20, "ISBN 2-12-345670-5", 0, U"978");
BENCHMARK_CAPTURE(mesure_transcrit, isbn_13, 20, "978-2-123-45670-4", 0, U"978");
