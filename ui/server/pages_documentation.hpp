#pragma once
// The four pages of the server documentation window: their titles, texts (paragraphs separated by
// an empty line) and the anchors of the matching sections of the online server documentation.

#include <QString>

#include <cstdint>

namespace veldarix::documentation_serveur {

struct page {
    QString titre;
    QString texte;
    QString ancre;
};

// Page 1 to 4, or null for another number.
const page* page_numero(std::int64_t numero);

// Added to page 3 when showing it opened the self-training window.
extern const QString phrase_formation;

} // namespace veldarix::documentation_serveur
