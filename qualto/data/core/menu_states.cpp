/*
 * Turns a table of menu states per moment into lists of control switches. menuSwitches takes a
 * moment's row and expands each column into its controls, leaving out Keep columns. The resulting
 * list is pushed either to the window through applyMenuSwitches, or to MenuStates, a map seeded
 * from the designed menu bar. MenuStates answers whether an item is enabled and whether the user
 * can reach it through the menu tree.
 */
#include "qualto/data/core/menu_states.h"

#include "qualto/data/core/menu_tree.h"

namespace ft::qto {

namespace {

// Short aliases keep each table row aligned under the column header.
constexpr Switch On = Switch::On;
constexpr Switch Off = Switch::Off;
constexpr Switch Keep = Switch::Unchanged;

}  // namespace

const std::vector<std::string>& menuColumnControls(MenuColumn column) {
    // The entries must follow the MenuColumn order; a column left without an initializer would get
    // an empty vector and switch nothing.
    static const std::array<std::vector<std::string>, kMenuColumns> controls = {{
        {"mnuFileItem(1)"},
        {"mnuFileItem(2)"},
        {"mnuFileItem(4)"},
        {"mnuFileItem(5)"},
        {"mnuEditPaste"},
        {"mnuEditItem(0)", "mnuEditItem(1)", "mnuEditItem(2)", "mnuEditItem(3)"},
        {"mnuEditItem(4)"},
        {"mnuCalc"},
    }};
    return controls[column];
}

// Edit4 is Keep on load and close, so only optionsConfirmedSwitches sets it after the window is
// created. For DataLoaded the expansion gives 5 single controls, 4 Edit items and Calc: 10 pairs,
// Edit4 left out.
const std::vector<MenuStateRow>& menuStateTable() {
    //                                           Open Close Import Export Paste Edit0-3 Edit4 Calc
    static const std::vector<MenuStateRow> table = {
        {MenuMoment::WindowCreated, {{On, Off, On, Off, On, Off, Off, Off}}},
        {MenuMoment::DataLoaded, {{Off, On, Off, On, Off, On, Keep, On}}},
        {MenuMoment::DataClosed, {{On, Off, On, Off, On, Off, Keep, Off}}},
    };
    return table;
}

MenuSwitches menuSwitches(MenuMoment moment) {
    MenuSwitches out;
    // A moment without a row yields an empty list; a moment in several rows would get every row's
    // switches appended.
    for (const MenuStateRow& row : menuStateTable()) {
        if (row.moment != moment) continue;
        for (int c = 0; c < kMenuColumns; ++c) {
            if (row.columns[c] == Keep) continue;
            for (const std::string& control : menuColumnControls(static_cast<MenuColumn>(c)))
                out.emplace_back(control, row.columns[c] == On);
        }
    }
    return out;
}

MenuSwitches optionsConfirmedSwitches(bool spectrumShown) { return {{"mnuEditItem(4)", spectrumShown}}; }

void applyMenuSwitches(QtoWindowPort& port, const MenuSwitches& switches) {
    for (const auto& [control, on] : switches) port.setEnabled(control, on);
}

MenuSwitches designMenuSwitches() {
    MenuSwitches out;
    for (const std::string& name : switchableMenuNames()) {
        const MenuDef* menu = findMenu(name);
        // Names that are not menus come from the items of the same tree, so findMenuItem finds
        // them here.
        out.emplace_back(name, menu ? menu->designEnabled : findMenuItem(name)->designEnabled);
    }
    return out;
}

MenuStates::MenuStates() {
    // Only the switchable names become keys, so setEnabled ignores every other name and enabled
    // reports false for it.
    for (const auto& [name, on] : designMenuSwitches()) enabled_[name] = on;
}

void MenuStates::apply(const MenuSwitches& switches) {
    for (const auto& [name, on] : switches) setEnabled(name, on);
}

void MenuStates::setEnabled(const std::string& name, bool on) {
    if (auto it = enabled_.find(name); it != enabled_.end()) it->second = on;
}

bool MenuStates::enabled(const std::string& name) const {
    const auto it = enabled_.find(name);
    return it != enabled_.end() && it->second;
}

// The walk goes upward through the tree, e.g. "mnuImportItem(2)" leads to menu "mnuImport", its
// opener "mnuFileItem(4)", then "mnuFile", which has no opener and is checked itself. A submenu
// such as "mnuImport" is not a key of the map, so its opener is checked instead of the submenu
// itself.
bool MenuStates::reachable(const std::string& item) const {
    const MenuItemDef* def = findMenuItem(item);
    if (!def || def->hidden || !enabled(item)) return false;
    const std::string menu = menuOf(item);
    const std::string opener = openerOf(menu);
    return opener.empty() ? enabled(menu) : reachable(opener);
}

// The order follows switchableMenuNames: top-level menus first, then items.
std::vector<std::string> MenuStates::disabledNames() const {
    std::vector<std::string> off;
    for (const std::string& name : switchableMenuNames())
        if (!enabled(name)) off.push_back(name);
    return off;
}

// First the design state from the constructor, then the WindowCreated row on top of it.
MenuStates menusAfterWindowCreated() {
    MenuStates m;
    m.apply(menuSwitches(MenuMoment::WindowCreated));
    return m;
}

}  // namespace ft::qto
