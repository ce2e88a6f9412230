#pragma once
// Writing a whole buffer to a file descriptor, shared by the instant command line, the server and the
// files written by replacement; and the program's lines on standard error.

#include <string_view>

namespace veldarix::instantane {

// Writes all the bytes to the file descriptor, a write cut short by a signal resumed; false when they could
// not all be written.
bool ecrit_tout(int descripteur, std::string_view octets);

// Writes the text on standard error as a line of the program's: "Veldarix : " before it.
void ecrit_ligne_erreur_standard(std::string_view texte);

} // namespace veldarix::instantane
