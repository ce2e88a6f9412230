#pragma once
// The Mac OS Roman character set, shared by the encoders (code points of Mac Roman data) and the
// file codecs.

namespace veldarix::mac_roman {

// Unicode code point of each Mac Roman byte.
char32_t vers_unicode(unsigned char octet) noexcept;

// Mac Roman byte of a Unicode code point, or -1 when Mac Roman has no such character.
int depuis_unicode(char32_t code_point) noexcept;

} // namespace veldarix::mac_roman
