#pragma once
// A window's menu bar made from its menu tree: every menu and item named as in the
// tree (a menu's entry in the bar or its parent menu carries the menu's or the item's
// name), the items that are never shown hidden.
#include <vector>

#include "platform/core/menu_design.h"

class QMenuBar;

namespace ft {

// The top-level menus of tree in their order, with the submenus they open built in place.
void buildMenuBar(QMenuBar& bar, const std::vector<MenuDef>& tree);

}  // namespace ft
