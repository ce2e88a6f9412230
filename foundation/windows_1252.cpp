#include "foundation/windows_1252.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace veldarix::windows_1252 {
namespace {

// Bytes 0x80 to 0x9F; the rest is ISO 8859-1, that is the byte's own code point.
constexpr std::array<char16_t, 32> plage_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// (code point, byte) pairs of 0x80 to 0x9F sorted by code point, for a binary search.
constexpr auto table_inverse = [] {
    std::array<std::pair<char16_t, unsigned char>, 32> paires{};
    for (std::size_t i = 0; i < paires.size(); ++i) {
        paires[i] = {plage_80_9f[i], static_cast<unsigned char>(0x80 + i)};
    }
    std::sort(paires.begin(), paires.end());
    return paires;
}();

} // namespace

char32_t vers_unicode(unsigned char octet) noexcept {
    return octet >= 0x80 && octet <= 0x9F ? char32_t{plage_80_9f[octet - 0x80]} : char32_t{octet};
}

int depuis_unicode(char32_t code_point) noexcept {
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
        return static_cast<int>(code_point);
    }
    if (code_point > 0xFFFF) {
        return -1;
    }
    const auto cle = static_cast<char16_t>(code_point);
    const auto it = std::lower_bound(table_inverse.begin(), table_inverse.end(), cle,
                                     [](const auto& paire, char16_t c) { return paire.first < c; });
    return it != table_inverse.end() && it->first == cle ? it->second : -1;
}

} // namespace veldarix::windows_1252
