#pragma once
// The first bytes by which the program knows a state file among the files it is given (see
// foundation/preferences_xml.hpp), read without Qt: by the server among instruction files, and by a launch
// given a file at its first moment, before it loads Qt.

#include <cstddef>
#include <string_view>

namespace veldarix::instantane {

// How many first bytes tell.
inline constexpr std::size_t octets_entete_etat = 47;

// Whether the file that begins with these bytes is a state file: "<?xml ve" at its start, and "veldarix",
// letter case ignored, at its 40th byte.
bool est_fichier_etat(std::string_view premiers_octets);

} // namespace veldarix::instantane
