#pragma once
// The Windows-1252 character set (Windows Latin 1), which Qt 6 no longer converts; shared by the
// encoders (code points of Windows Latin 1 data) and the file codecs.

namespace veldarix::windows_1252 {

// Unicode code point of each byte. The five bytes that Windows-1252 leaves undefined (81, 8D, 8F, 90,
// 9D) map to the C1 controls of the same value, so that every byte survives a round trip.
char32_t vers_unicode(unsigned char octet) noexcept;

// Windows-1252 byte of a Unicode code point, or -1 when the set has no such character.
int depuis_unicode(char32_t code_point) noexcept;

} // namespace veldarix::windows_1252
