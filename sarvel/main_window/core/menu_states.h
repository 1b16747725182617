#pragma once
// The Enabled states and captions of every menu item, without widgets: the designed
// menu bar, changed by the same menu profiles the loaders and closers apply to the
// window. Tests walk the data states through it, from the state the window's load
// leaves (the same profile the window applies).
#include <map>
#include <string>
#include <vector>

#include "sarvel/sample/core/menu_profiles.h"

namespace ft {

class MenuStates {
public:
    // As designed: every item enabled, with its designed caption.
    MenuStates();

    void apply(const MenuProfile& profile);
    // Unknown names are ignored, as the window ignores them.
    void setEnabled(const std::string& item, bool enabled);
    bool enabled(const std::string& item) const;
    void setCaption(const std::string& item, const std::string& caption);
    std::string caption(const std::string& item) const;

    // Whether the user can choose the item: it is shown and enabled, and so is every
    // item that opens a menu on the way to it.
    bool reachable(const std::string& item) const;

    // The disabled items in menu-bar order.
    std::vector<std::string> disabledItems() const;

private:
    std::map<std::string, bool> enabled_;
    std::map<std::string, std::string> captions_;
};

// The menus as the main window's load leaves them.
MenuStates menusAfterLoad();

}  // namespace ft
