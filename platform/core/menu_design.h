#pragma once
// A window's menu bar as data: the menus in their order, each item with its control
// name ("mnuFileItem(2)", "mnuInput"), caption, separator flag, the submenu it opens
// and whether it is ever shown. The window builds its menu bar from it; menu-state
// models and their tests walk the same tree.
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

}  // namespace ft
