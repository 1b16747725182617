#pragma once
// The main window's menu bar as data: the menus in their order, each item with its
// control name ("mnuFileItem(2)", "mnuEditPaste"), caption, the submenu it opens, and
// its design state. The window builds its menu bar from it; the menu states and their
// tests walk the same tree.
#include <string>
#include <vector>

#include "platform/core/menu_design.h"

namespace ft::qto {

struct MenuItemDef {
    std::string name;     // control name; separators are named too ("mnuFileItem(3)")
    std::string caption;  // "-" for a separator
    std::string submenu;  // name of the menu this item opens, "" for a command
    bool designEnabled = true;
    bool hidden = false;          // never shown
    bool alwaysDisabled = false;  // nothing ever enables it; it has no action
    bool isSeparator() const { return caption == "-"; }
};

struct MenuDef {
    std::string name;     // "mnuFile", "mnuImport", ...
    std::string caption;  // top-level menus only; a submenu shows its item's caption
    bool topLevel = false;
    bool designEnabled = true;  // the Calculations menu starts disabled
    std::vector<MenuItemDef> items;
};

// The five top-level menus in bar order, then the Import and Export submenus.
const std::vector<MenuDef>& qtoMenuTree();
// The same tree as the platform builds menu bars from (names, captions, submenus,
// hidden items); the design states are switched on through the window's port.
std::vector<ft::MenuDef> menuBarTree();

const MenuDef* findMenu(const std::string& name);
const MenuItemDef* findMenuItem(const std::string& name);
// The menu an item lies in ("mnuImportItem(2)" -> "mnuImport"), or "".
std::string menuOf(const std::string& itemName);
// The item that opens a submenu ("mnuImport" -> "mnuFileItem(4)"), or "" for a top-level menu.
std::string openerOf(const std::string& menuName);

// Everything that can be switched on or off: the top-level menus, then every item
// but the separators, in tree order.
std::vector<std::string> switchableMenuNames();

}  // namespace ft::qto
