#pragma once
// The menu items' availability over the life of a data set, as one table: which
// items the window's creation, a load and File > Close switch on and off (the
// options dialog switches the user-spectrum item on its own). MenuStates replays the
// table without widgets, starting from the designed menu bar.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

enum class MenuMoment { WindowCreated, DataLoaded, DataClosed };
enum class Switch { On, Off, Unchanged };

// The table's columns, each one or more controls.
enum MenuColumn { colOpen, colClose, colImport, colExport, colPaste, colEdit0To3, colEdit4, colCalculations, kMenuColumns };
const std::vector<std::string>& menuColumnControls(MenuColumn column);

struct MenuStateRow {
    MenuMoment moment;
    std::array<Switch, kMenuColumns> columns;
};
const std::vector<MenuStateRow>& menuStateTable();

using MenuSwitches = std::vector<std::pair<std::string, bool>>;  // control, enabled
MenuSwitches menuSwitches(MenuMoment moment);
// The design state of every name of switchableMenuNames, in its order: what a freshly
// built menu bar is switched to before the table's first row.
MenuSwitches designMenuSwitches();
// The options dialog's OK: the user-spectrum item follows "Plot prompt".
MenuSwitches optionsConfirmedSwitches(bool spectrumShown);

void applyMenuSwitches(QtoWindowPort& port, const MenuSwitches& switches);

class MenuStates {
public:
    // As designed: the design state of every menu and item.
    MenuStates();

    void apply(const MenuSwitches& switches);
    // Unknown names are ignored, as the window ignores them.
    void setEnabled(const std::string& name, bool enabled);
    bool enabled(const std::string& name) const;
    // Whether the user can choose the item: shown and enabled, and so is the menu it
    // lies in and every item that opens a menu on the way to it.
    bool reachable(const std::string& item) const;
    // The disabled menus and items in menu-bar order.
    std::vector<std::string> disabledNames() const;

private:
    std::map<std::string, bool> enabled_;
};

// The menus once the window was created (design and load step).
MenuStates menusAfterWindowCreated();

}  // namespace ft::qto
