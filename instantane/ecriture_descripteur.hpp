#pragma once
// Writing a whole buffer to a file descriptor, shared by the instant command line, the server and the
// files written by replacement.

#include <string_view>

namespace veldarix::instantane {

// Writes all the bytes to the file descriptor, a write cut short by a signal resumed; false when they could
// not all be written.
bool ecrit_tout(int descripteur, std::string_view octets);

} // namespace veldarix::instantane
