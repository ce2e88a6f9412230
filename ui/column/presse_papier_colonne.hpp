#pragma once
// The column pane's use of the system clipboard, on the main thread only: what it holds (no text,
// text, or the pane's own export, told by the marker flavour), its text, the format name in the
// marker, and the writing of an export's flavours or of one cell's text as one new content.

#include "ui/column/actions_colonne.hpp"
#include "ui/column/export_colonne.hpp"

#include <QString>

#include <optional>

namespace veldarix::colonne {

// Any failure to read the clipboard counts as no text.
enum_contenu_presse_papier contenu_presse_papier();
// The text on the clipboard; none when it holds no text.
std::optional<QString> texte_presse_papier();
// The format name held by the marker flavour; none when the marker is absent.
std::optional<QString> format_du_marqueur();

// Replaces the whole clipboard content.
void ecrit_presse_papier(const contenu_export& contenu);
void ecrit_texte_presse_papier(const QString& texte);

} // namespace veldarix::colonne
