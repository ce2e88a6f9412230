#pragma once
// Which pane shows each content. A family of panes registers the factory of its pane for its content
// number (in the windowed program's wiring); a content without one shows a stand-in page that names
// the pane and records the page-protocol calls it receives. Nothing else changes when a pane replaces
// its stand-in.

#include <QWidget>

#include <cstdint>
#include <functional>

namespace veldarix::shell {

class classe_page;

using fabrique_page = std::function<classe_page*(QWidget* parent)>;

void enregistre_page(std::int64_t contenu, fabrique_page fabrique);
// Forgets every registration (tests).
void oublie_pages_enregistrees();

// A new pane for that content: the registered one, or the stand-in. Not yet opened (Event_Open).
classe_page* cree_page(std::int64_t contenu, QWidget* parent);

} // namespace veldarix::shell
