#pragma once
// Heap allocations counted in a benchmark's process: linking the counter replaces the global operator
// new, so that a benchmark can report how many allocations one of its iterations makes.

#include <cstdint>

namespace veldarix::bancs {

// Every operator new of the process since it started, on any thread.
std::uint64_t allocations();

} // namespace veldarix::bancs
