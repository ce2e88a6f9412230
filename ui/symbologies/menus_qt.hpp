#pragma once
// The chooser menu's trees shown as QMenus: headings become sub-menus, leaves actions that keep their
// text and tag; the leaf the user picks gives the catalogue position by the chooser's one rule.
#include "ui/symbologies/menus_codage.hpp"

#include <QPoint>

#include <cstdint>
#include <optional>

class QMenu;
class QWidget;

namespace veldarix::objectif {

// Fills an empty menu with the items of the tree's root.
void remplit_qmenu(QMenu& menu, const element_menu& racine);

// Pops the tree up at a screen position and waits for the user: the catalogue position of the leaf
// picked, none when the menu is dismissed.
std::optional<std::int64_t> choisit_dans_menu(const element_menu& racine, QPoint position, QWidget* parent);

} // namespace veldarix::objectif
