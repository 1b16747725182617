/*
 * Builds the main window's menu bar once as static data: six top-level menus in bar order, then
 * five submenus. Lookups are linear scans over this data. Indexed items get their control names
 * from elementName with an array name and an index. An item whose submenu field names a menu is
 * that menu's opener, and menuOf and openerOf follow this link to connect a submenu with the item
 * above it. Items for which isSeparator holds are left out of switchableMenuItems, and therefore
 * out of MenuStates.
 */
#include "sarvel/main_window/core/menu_tree.h"

#include <initializer_list>

#include "platform/core/element_name.h"

namespace ft {

namespace {

// One indexed item as written in buildTree. The empty default submenu means the item opens
// nothing, and hidden defaults to shown.
struct Entry {
    int index;
    const char* caption;
    const char* submenu = "";
    bool hidden = false;
};

// Keeps entry order. Names use each entry's own index, not its position, so gaps and a start at 1
// pass through unchanged.
std::vector<MenuItemDef> indexed(const char* array, std::initializer_list<Entry> entries) {
    std::vector<MenuItemDef> items;
    for (const Entry& e : entries)
        items.push_back({elementName(array, e.index), e.caption, e.submenu, e.hidden});
    return items;
}

std::vector<MenuDef> buildTree() {
    std::vector<MenuDef> tree;
    // Top-level menus carry true and a caption. Within File, entries 5, 6, 8, 10 and 14 open the
    // submenus pushed later.
    tree.push_back({"mnuFile", "&File", true,
                    indexed("mnuFileItem", {{0, "&New"},
                                            {1, "&Open..."},
                                            {2, "&Close"},
                                            {3, "&Save As..."},
                                            {4, "-"},
                                            {5, "&Import", "mnuImport"},
                                            {6, "&Export", "mnuExport"},
                                            {7, "-"},
                                            {8, "Combine &Files", "mnuCompare"},
                                            {9, "-"},
                                            {10, "&Print", "mnuPrint"},
                                            {11, "-"},
                                            {12, "&Table from More Files"},
                                            {13, "-"},
                                            {14, "&Load Length File", "mnuLength"},
                                            {15, "Close Length File"},
                                            {16, "-"},
                                            {17, "E&xit"}})});
    // Edit items are named individually rather than as an indexed array, so each entry spells out
    // an empty submenu and false for hidden.
    tree.push_back({"mnuEdit",
                    "&Edit",
                    true,
                    {{"mnuInput", "&Edit Data", "", false},
                     {"mnuCopySel", "Copy Selected Results to Clipboard", "", false},
                     {"mnuCopySelHEAD", "Copy Selected Results to Clipboard with &Heading", "", false},
                     {"mnuCopyNum", "&Copy All Results to Clipboard", "", false},
                     {"mnuCopyNumHEAD", "Copy &All Results to Clipboard with Heading", "", false},
                     {"mnuReject", "&Select Crystals", "", false}}});
    tree.push_back({"mnuCalc", "&Calculations", true,
                    indexed("mnuCalcItem",
                            {{0, "&Age"}, {1, "Age - a&ctivation method"}, {2, "&Zeta"}, {3, "-"}, {4, "&Chi-square Age"}})});
    tree.push_back({"mnuSet", "&Settings", true, indexed("mnuSetItem", {{0, "&Modify Setting File"}})});
    tree.push_back({"mnuPlots", "&Plots", true,
                    indexed("mnuPlotItem", {{0, "&X-Y plot Options"},
                                            {1, "&Radial Plot Options"},
                                            {2, "&Spectrum Plot Options"},
                                            {3, "&Length Plot Options"},
                                            {4, "-"},
                                            {5, "&Accumulation Plot"},
                                            {6, "&Pearson Distribution"}})});
    tree.push_back({"mnuHelp", "&Help", true,
                    indexed("mnuHelpItem", {{0, "&Main Points"},
                                            {1, "FA&Q"},
                                            {2, "&File Formats"},
                                            {3, "&Equations"},
                                            {4, "&References"},
                                            {5, "&Online Help"},
                                            {6, "-"},
                                            {7, "&Description and Citation"},
                                            {8, "&About"}})});

    // Submenus have an empty caption and false. Each is opened by the File item whose submenu
    // field holds its name; mnuImport, for instance, is opened by File entry 5.
    tree.push_back({"mnuImport", "", false,
                    indexed("mnuImportItem", {{0, "&Grain-Age File"},
                                              {1, "-"},
                                              {2, "&Vasrad Format Data File"},
                                              {3, "Binom&fit Format Data File"},
                                              {4, "&MacTrack Format Data File"}})});
    tree.push_back({"mnuExport", "", false,
                    indexed("mnuExportItem", {{0, "&Grain-Age File"},
                                              {1, "&Age Spectrum File"},
                                              {2, "&DXF File (vector graphics)"},
                                              {3, "-"},
                                              {4, "AFT&Solve Format Data File"},
                                              {5, "Binom&fit Format Data File"},
                                              {6, "AFTInv Format Data File"},
                                              {7, "HeFTy Format Age File"}})});
    tree.push_back({"mnuCompare", "", false,
                    indexed("mnuCompareItem", {{0, "Load Another &Data File   (identical RhoD ... etc. values)"},
                                               {1, "&Amalgamate the Two Data Files"},
                                               {2, "-"},
                                               {3, "Load a &Grain-Age File   (different RhoD values ...)"},
                                               {4, "&Create Composite File from the Two Files"}})});
    // Print Setup is marked hidden, so MenuStates::reachable reports it unreachable even when it
    // is enabled.
    tree.push_back({"mnuPrint", "", false,
                    indexed("mnuPrintItem", {{0, "Print &Plots - Fine Drawing"},
                                             {1, "Print Plots - Pixel &Graphic (fast)"},
                                             {2, "Print &Data Table"},
                                             {3, "Print &Setup", "", true}})});
    // The length-file menu starts at index 1.
    tree.push_back({"mnuLength", "", false,
                    indexed("mnuLengthItem",
                            {{1, "&AFTSolve Format Length File"}, {2, "&Varnok's Stage Format Length File"}})});
    return tree;
}

}  // namespace

// The tree is built on the first call (function-local statics are initialised once, thread-safely,
// since C++11). The reference stays valid for the rest of the program.
const std::vector<MenuDef>& mainMenuTree() {
    static const std::vector<MenuDef> tree = buildTree();
    return tree;
}

const MenuDef* findMenu(const std::string& name) {
    for (const MenuDef& m : mainMenuTree())
        if (m.name == name) return &m;
    return nullptr;
}

// Returns a pointer into the static tree, valid for the program's lifetime. With duplicate names,
// the first item in tree order wins.
const MenuItemDef* findMenuItem(const std::string& name) {
    for (const MenuDef& m : mainMenuTree())
        for (const MenuItemDef& i : m.items)
            if (i.name == name) return &i;
    return nullptr;
}

// An unknown item gives an empty string rather than failing.
std::string menuOf(const std::string& itemName) {
    for (const MenuDef& m : mainMenuTree())
        for (const MenuItemDef& i : m.items)
            if (i.name == itemName) return m.name;
    return {};
}

// Because top-level menus are opened by no item, they get an empty string. An empty menuName would
// match the first item without a submenu, so only menu names belong here. reachable passes menuOf
// only for items findMenuItem found.
std::string openerOf(const std::string& menuName) {
    for (const MenuDef& m : mainMenuTree())
        for (const MenuItemDef& i : m.items)
            if (i.submenu == menuName) return i.name;
    return {};
}

// Items come top-level menus first, then submenus, each menu in entry order;
// MenuStates::disabledItems inherits this order.
std::vector<std::string> switchableMenuItems() {
    std::vector<std::string> names;
    for (const MenuDef& m : mainMenuTree())
        for (const MenuItemDef& i : m.items)
            if (!i.isSeparator()) names.push_back(i.name);
    return names;
}

}  // namespace ft
