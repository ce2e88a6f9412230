/*
 * Converts between bytes and code points, going through a table only for 0x80 to 0x9F, where the
 * set departs from Latin 1.
 */
#include "transcription/windows_1252.hpp"

#include "transcription/table_inverse.hpp"

#include <array>

namespace veldarix::windows_1252 {
namespace {

// Bytes 0x80 to 0x9F; the rest is ISO 8859-1, that is the byte's own code point.
constexpr std::array<char16_t, 32> plage_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Built from the forward table, so an edit there reaches both directions.
constexpr table_inverse inverse(plage_80_9f, 0x80);

} // namespace

char32_t vers_unicode(unsigned char octet) noexcept {
    return octet >= 0x80 && octet <= 0x9F ? char32_t{plage_80_9f[octet - 0x80]} : char32_t{octet};
}

int depuis_unicode(char32_t code_point) noexcept {
    // U+0080 to U+009F must not pass straight through: U+0081 is in the table and gives 0x81, but
    // U+0080 is not, since byte 0x80 is U+20AC.
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
        return static_cast<int>(code_point);
    }
    return inverse.octet(code_point);
}

} // namespace veldarix::windows_1252
