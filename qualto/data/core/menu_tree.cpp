/*
 * Holds the main window's menu bar as one tree, built once and kept static. Small Entry lists are
 * expanded into control-array names such as "mnuFileItem(1)". The lookups walk this tree linearly,
 * and switchableMenuNames and menuBarTree flatten it or convert it for the platform.
 */
#include "qualto/data/core/menu_tree.h"

#include <initializer_list>

namespace ft::qto {

namespace {

// The defaults describe a plain, enabled, visible command without a submenu.
struct Entry {
    int index;
    const char* caption;
    const char* submenu = "";
    bool designEnabled = true;
    bool hidden = false;
    bool alwaysDisabled = false;
};

// element("mnuFileItem", 2) gives "mnuFileItem(2)".
std::string element(const char* array, int index) { return std::string(array) + "(" + std::to_string(index) + ")"; }

// The items keep the entries' order, and the indices need not be contiguous: Help goes from 6 to
// 9.
std::vector<MenuItemDef> indexed(const char* array, std::initializer_list<Entry> entries) {
    std::vector<MenuItemDef> items;
    for (const Entry& e : entries)
        items.push_back({element(array, e.index), e.caption, e.submenu, e.designEnabled, e.hidden, e.alwaysDisabled});
    return items;
}

std::vector<MenuDef> buildTree() {
    std::vector<MenuDef> tree;
    // MenuDef's fields in order: name, caption, topLevel, designEnabled, items.
    tree.push_back({"mnuFile", "&File", true, true,
                    indexed("mnuFileItem", {{1, "&Open"},
                                            {2, "&Close"},
                                            {3, "-"},
                                            {4, "&Import", "mnuImport"},
                                            {5, "&Export", "mnuExport"},
                                            {6, "-"},
                                            {7, "E&xit"}})});

    // mnuEditPaste is not part of a control array, so it is added by name ahead of the indexed
    // Edit items.
    std::vector<MenuItemDef> edit{{"mnuEditPaste", "&Paste Data Table from the Clipboard", ""}};
    // Items 0 to 4 start disabled; item 5 is both hidden and never enabled.
    for (MenuItemDef& i : indexed("mnuEditItem",
                                  {{0, "Show Raw &Data", "", false},
                                   {1, "Copy &Actual Results to Clipboard", "", false},
                                   {2, "Copy Actual Results to Clipboard with &Heading", "", false},
                                   {3, "Dump Cummulative &Diagram to Clipboard", "", false},
                                   {4, "Dump User Defined Age &Spectrum to Clopboard", "", false},
                                   {5, "&Reject Crystals", "", false, true, true}}))
        edit.push_back(std::move(i));
    tree.push_back({"mnuEdit", "&Edit", true, true, std::move(edit)});

    // The whole Calculations menu starts disabled, and item 3 starts disabled within it.
    tree.push_back({"mnuCalc", "&Calculations", true, false,
                    indexed("mnuCalcItem", {{1, "&One Component"},
                                            {2, "&Two Components"},
                                            {3, "     Two Components - &Mapping", "", false},
                                            {4, "Three &Components"}})});
    tree.push_back({"mnuSettings", "&Settings", true, true,
                    indexed("mnuSettingItem", {{1, "&Modify Setting File", "", false, false, true}, {2, "&Options"}})});
    tree.push_back({"mnuHelp", "&Help", true, true,
                    indexed("mnuHelpItem", {{1, "&Scope of this Program"},
                                            {2, "&Tips for Usage"},
                                            {3, "&Color Code"},
                                            {4, "&Algorithms Used", "", false, false, true},
                                            {5, "&File Formats"},
                                            {6, "&References"},
                                            {9, "-"},
                                            {10, "&About"}})});

    // Submenus are not top-level and have no caption, so switchableMenuNames leaves them out;
    // their availability goes through the item that opens them.
    tree.push_back({"mnuImport", "", false, true,
                    indexed("mnuImportItem",
                            {{1, "&Grain-Age file"}, {2, "&Yale format data file"}, {3, "&MacTrack format data file"}})});
    // The second Export item is a control array of its own, spelled so.
    tree.push_back({"mnuExport", "", false, true,
                    {{element("mnuExportItem", 1), "Table file (comma delimited records)", "", false, false, true},
                     {element("mnuExportIten", 2), "AutoCad-format DXF file (vector graphics)", "", false, false,
                      true}}});
    return tree;
}

}  // namespace

// The vector is never changed after the first call, so the pointers that findMenu and findMenuItem
// return stay valid.
const std::vector<MenuDef>& qtoMenuTree() {
    static const std::vector<MenuDef> tree = buildTree();
    return tree;
}

// A linear search that returns the first menu of that name, or nullptr.
const MenuDef* findMenu(const std::string& name) {
    for (const MenuDef& m : qtoMenuTree())
        if (m.name == name) return &m;
    return nullptr;
}

const MenuItemDef* findMenuItem(const std::string& name) {
    for (const MenuDef& m : qtoMenuTree())
        for (const MenuItemDef& i : m.items)
            if (i.name == name) return &i;
    return nullptr;
}

// An item of an unknown name gives "", so callers check the item before asking for its menu.
std::string menuOf(const std::string& itemName) {
    for (const MenuDef& m : qtoMenuTree())
        for (const MenuItemDef& i : m.items)
            if (i.name == itemName) return m.name;
    return "";
}

// A top-level menu gives "", since no item names it as its submenu.
std::string openerOf(const std::string& menuName) {
    for (const MenuDef& m : qtoMenuTree())
        for (const MenuItemDef& i : m.items)
            if (i.submenu == menuName) return i.name;
    return "";
}

// Submenus such as mnuImport are not listed, because only menus with topLevel set are taken.
std::vector<std::string> switchableMenuNames() {
    std::vector<std::string> names;
    for (const MenuDef& m : qtoMenuTree())
        if (m.topLevel) names.push_back(m.name);
    for (const MenuDef& m : qtoMenuTree())
        for (const MenuItemDef& i : m.items)
            if (!i.isSeparator()) names.push_back(i.name);
    return names;
}

// Only the names, captions, topLevel flags, submenus and hidden flags are copied; the design and
// always-disabled flags stay behind.
std::vector<ft::MenuDef> menuBarTree() {
    std::vector<ft::MenuDef> bar;
    for (const MenuDef& m : qtoMenuTree()) {
        ft::MenuDef menu{m.name, m.caption, m.topLevel, {}};
        for (const MenuItemDef& i : m.items) menu.items.push_back({i.name, i.caption, i.submenu, i.hidden});
        bar.push_back(std::move(menu));
    }
    return bar;
}

}  // namespace ft::qto
