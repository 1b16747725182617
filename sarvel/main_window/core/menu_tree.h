#pragma once
// The main window's menu bar as data (the menu design of the platform). The window
// builds its menu bar from it; the menu-state model and its tests walk the same tree.
#include <string>
#include <vector>

#include "platform/core/menu_design.h"

namespace ft {

// Every menu of the bar: the six top-level menus in bar order, then the submenus.
const std::vector<MenuDef>& mainMenuTree();

// The menu of that name, or nullptr.
const MenuDef* findMenu(const std::string& name);
// The item of that control name, or nullptr.
const MenuItemDef* findMenuItem(const std::string& name);
// The name of the menu an item lies in ("mnuFileItem(6)" -> "mnuFile"), or "".
std::string menuOf(const std::string& itemName);
// The item that opens a submenu ("mnuImport" -> "mnuFileItem(5)"), or "" for a top-level menu.
std::string openerOf(const std::string& menuName);

// Control names of every item that can be switched (separators left out), in tree order.
std::vector<std::string> switchableMenuItems();

}  // namespace ft
