/*
 * Tracks enabled flags and captions for every non-separator item of mainMenuTree in two maps keyed
 * by control name. Both maps are seeded at construction, so the setters only change known names.
 * Profiles are applied item by item through setEnabled. reachable combines an item's own flag with
 * its designed hidden flag and, recursively, with the item that opens its menu.
 */
#include "sarvel/main_window/core/menu_states.h"

#include "sarvel/main_window/core/menu_tree.h"

namespace ft {

MenuStates::MenuStates() {
    for (const MenuDef& m : mainMenuTree())
        for (const MenuItemDef& i : m.items) {
            if (i.isSeparator()) continue;
            enabled_[i.name] = true;
            captions_[i.name] = i.caption;
        }
}

void MenuStates::apply(const MenuProfile& profile) {
    // States are applied in the order states() yields them, so a later entry for the same name
    // wins.
    for (const auto& [item, on] : profile.states()) setEnabled(item, on);
}

void MenuStates::setEnabled(const std::string& item, bool on) {
    if (auto it = enabled_.find(item); it != enabled_.end()) it->second = on;
}

// Unknown names report disabled.
bool MenuStates::enabled(const std::string& item) const {
    const auto it = enabled_.find(item);
    return it != enabled_.end() && it->second;
}

void MenuStates::setCaption(const std::string& item, const std::string& caption) {
    if (auto it = captions_.find(item); it != captions_.end()) it->second = caption;
}

std::string MenuStates::caption(const std::string& item) const {
    const auto it = captions_.find(item);
    return it == captions_.end() ? std::string() : it->second;
}

// For example, mnuImportItem(0) needs itself enabled and mnuFileItem(5) reachable. mnuFileItem(5)
// lies in top-level mnuFile, which has no opener, so the recursion stops there.
bool MenuStates::reachable(const std::string& item) const {
    const MenuItemDef* def = findMenuItem(item);
    if (!def || def->hidden || !enabled(item)) return false;
    const std::string opener = openerOf(menuOf(item));
    return opener.empty() || reachable(opener);
}

std::vector<std::string> MenuStates::disabledItems() const {
    std::vector<std::string> off;
    // Tree order puts top-level items before submenu items.
    for (const std::string& name : switchableMenuItems())
        if (!enabled(name)) off.push_back(name);
    return off;
}

MenuStates menusAfterLoad() {
    MenuStates m;
    m.apply(menus::windowLoad());
    return m;
}

}  // namespace ft
