#pragma once
// The whole number of points at which a barcode is drawn on screen and handed to word processors
// (RTF and HTML). Office software takes whole body sizes only, and the size it receives must be the
// one the operator sees, so both sides round the real body the same way.

#include <cstdint>

namespace veldarix {

// The real body size rounded to the nearest whole point, halves up (30.998 and 30.5 give 31). A
// body that is not a number gives 0; the result stays within ±2^53, so that twice it (RTF counts
// half-points) is still a number.
std::int64_t corps_entier(double corps_reel) noexcept;

} // namespace veldarix
