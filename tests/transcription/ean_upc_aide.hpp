#pragma once
// Runs one EAN/UPC/ISBN transcription through the dispatcher and gives its outputs as UTF-8, for readable
// test failures.

#include "transcription/texte.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace veldarix::ean_upc_test {

struct sortie {
    std::int64_t code = -1;
    std::int64_t position = -1;
    std::string f, r, l, c;
    bool donnee_intacte = false; // the datum passed in is the same after the call
};

// numero: 1 EAN-13, 2 EAN-8, 4 UPC-A, 5 UPC-E, 20 ISBN; speciale reaches ISBN only.
sortie transcrit(std::int64_t numero, std::string_view donnee, bool q, std::string_view speciale = "978",
                 veldarix::encodage_texte encodage = veldarix::encodage_texte::unicode);

} // namespace veldarix::ean_upc_test
