#pragma once
// The main window's menu bar as data: the menus in their order, each item with its
// control name ("mnuFileItem(2)", "mnuInput"), caption, separator flag, the submenu it
// opens and whether it is ever shown. The window builds its menu bar from it; the
// menu-state model and its tests walk the same tree.
#include <string>
#include <vector>

namespace ft {

struct MenuItemDef {
    std::string name;     // control name; separators are named too ("mnuFileItem(4)")
    std::string caption;  // "-" for a separator
    std::string submenu;  // name of the menu this item opens, "" for a command
    bool hidden = false;  // never shown
    bool isSeparator() const { return caption == "-"; }
};

struct MenuDef {
    std::string name;     // "mnuFile", "mnuImport", ...
    std::string caption;  // top-level menus only; a submenu shows its item's caption
    bool topLevel = false;
    std::vector<MenuItemDef> items;
};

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
