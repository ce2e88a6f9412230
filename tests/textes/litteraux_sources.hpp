#pragma once
// The string literals of C++ sources as the program sees them: adjacent literals joined, escapes
// decoded, in UTF-8; comments and character literals skipped.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veldarix::essais_textes {

std::vector<std::string> litteraux(std::string_view source);

// The literals that read as text (a letter, and a space or a letter outside ASCII) in every .cpp and
// .hpp file below these folders of the source tree.
std::vector<std::string> textes_des_dossiers(const std::filesystem::path& racine,
                                             const std::vector<std::string>& dossiers);

// The text as the table writes it between double quotes: each no-break space as "⍽", each line feed
// as "\n", the line and paragraph separators as "\u2028" and "\u2029", quotes and backslashes escaped.
std::string visible(std::string_view texte);

} // namespace veldarix::essais_textes
