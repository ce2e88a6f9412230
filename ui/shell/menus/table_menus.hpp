#pragma once
// The main menu bar as data: the six menus and their items in order, each with its name (the key by
// which handlers are bound), its caption ("&" before the access key, "-" for a separator), its
// shortcut and whether it enables itself when a handler is bound to its name.

#include <span>

namespace veldarix::shell {

enum class genre_item { menu, ordinaire, separateur, quitter, application };

struct ligne_menu {
    genre_item genre;
    const char* nom;
    const char* legende;   // UTF-8
    const char* raccourci; // Qt's portable form ("Ctrl+Q"); empty for none
    bool auto_active;
    int index; // the two separators named menu_separation: 0 and 1; -1 otherwise
};

// Every row, each menu followed by its items, in the order of the bar.
std::span<const ligne_menu> table_menus();

} // namespace veldarix::shell
