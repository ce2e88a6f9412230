#pragma once
// What the reader and the writer of delimited data files share: the type of each field and the
// quoting modes that the operator chooses for the file written.

#include <cstdint>

namespace veldarix::ArrayPartageStream {

// How a field was written in the file read, stored per field as a 64-bit integer.
using type_mot = std::int64_t;
inline constexpr type_mot mot_vierge = 0;            // nothing of the field has been read
inline constexpr type_mot mot_simple = 1;            // plain, needs no quotes
inline constexpr type_mot mot_entoure = 2;           // was quoted, holds nothing that needs quotes
inline constexpr type_mot mot_simple_a_proteger = 3; // plain, holds something that needs quotes
inline constexpr type_mot mot_entoure_a_proteger =
    4;                                     // was quoted, holds a quote, a line end or the delimiter
inline constexpr type_mot mot_calcule = 5; // computed by a pane: its content decides

// Quoting modes of the file written, with the captions of the panes' menu.
using protection_guillemets = std::int64_t;
inline constexpr protection_guillemets jamais = 0;                    // "jamais"
inline constexpr protection_guillemets idem_fichier_a_transcrire = 1; // "idem fichier à transcrire"
inline constexpr protection_guillemets si_necessaire = 2;             // "si nécessaire"
inline constexpr protection_guillemets toujours = 3;                  // "toujours"

} // namespace veldarix::ArrayPartageStream
