#pragma once

#include <cstdint>

namespace veldarix::bibliotheque {

// Sounds the system beep n times, pausing the calling thread 300 ms after each; nothing when n < 1.
void bip(std::int64_t n);

} // namespace veldarix::bibliotheque
