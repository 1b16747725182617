// The menu bar, made from the menu tree; every item runs its menu array's handler
// with its index.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "main_window/core/menu_tree.h"
#include "main_window/ui/frm_main.h"

namespace ft {

namespace {

// Converts a std::string to a QString, reading the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The items of one menu, with the submenus they open built in place.
void fillMenu(QMenu* menu, const MenuDef& def) {
    // Recurses into each submenu through findMenu, which is dereferenced without a check, so every
    // submenu name must exist in the menu tree.
    for (const MenuItemDef& item : def.items) {
        QAction* action = nullptr;
        if (item.isSeparator()) {
            action = menu->addSeparator();
        } else if (!item.submenu.empty()) {
            QMenu* sub = menu->addMenu(q(item.caption));
            sub->setObjectName(q(item.submenu));
            fillMenu(sub, *findMenu(item.submenu));
            action = sub->menuAction();
        } else {
            action = menu->addAction(q(item.caption));
        }
        // Separators and submenu entries get object names too, so menuItem can find any item by
        // the name used in the menu tree.
        action->setObjectName(q(item.name));
        if (item.hidden) action->setVisible(false);
    }
}

// Splits an element name at its first parenthesis: "mnuFileItem(3)" becomes {"mnuFileItem", 3}
// (stoi stops at the ')'), and a name with no parenthesis gets index -1.
std::pair<std::string, int> arrayAndIndex(const std::string& name) {
    const auto open = name.find('(');
    if (open == std::string::npos) return {name, -1};
    return {name.substr(0, open), std::stoi(name.substr(open + 1))};
}

}  // namespace

// Only top-level definitions become menu-bar menus; the others are built as submenus by fillMenu.
// Both the QMenu and its bar action carry the menu's name.
void FrmMainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    for (const MenuDef& def : mainMenuTree()) {
        if (!def.topLevel) continue;
        QMenu* menu = bar->addMenu(q(def.caption));
        menu->setObjectName(q(def.name));
        menu->menuAction()->setObjectName(q(def.name));
        fillMenu(menu, def);
    }
    // Only the items in the switchable list are connected; an item that is not found is skipped.
    for (const std::string& name : switchableMenuItems()) {
        QAction* action = menuItem(name);
        if (!action || action->menu()) continue;  // an item that opens a submenu runs nothing
        connect(action, &QAction::triggered, this, [this, name] { dispatchMenuItem(name); });
    }
}

// Searches the menu bar's descendants by object name and returns the first matching action, or
// null if there is none.
QAction* FrmMainWindow::menuItem(const std::string& name) const {
    for (QAction* a : menuBar()->findChildren<QAction*>(q(name)))
        if (a->objectName() == q(name)) return a;
    return nullptr;
}

// Routes an item to its array's handler with the parsed index. Unknown array names do nothing, and
// the single-item handlers ignore the index.
void FrmMainWindow::dispatchMenuItem(const std::string& name) {
    const auto [array, index] = arrayAndIndex(name);
    if (array == "mnuFileItem") mnuFileItem_Click(index);
    else if (array == "mnuImportItem") mnuImportItem_Click(index);
    else if (array == "mnuExportItem") mnuExportItem_Click(index);
    else if (array == "mnuCompareItem") mnuCompareItem_Click(index);
    else if (array == "mnuPrintItem") mnuPrintItem_Click(index);
    else if (array == "mnuLengthItem") mnuLengthItem_Click(index);
    else if (array == "mnuCalcItem") mnuCalcItem_Click(index);
    else if (array == "mnuSetItem") mnuSetItem_Click(index);
    else if (array == "mnuPlotItem") mnuPlotItem_Click(index);
    else if (array == "mnuHelpItem") mnuHelpItem_Click(index);
    else if (array == "mnuInput") mnuInput_Click();
    else if (array == "mnuCopySel") mnuCopySel_Click();
    else if (array == "mnuCopySelHEAD") mnuCopySelHEAD_Click();
    else if (array == "mnuCopyNum") mnuCopyNum_Click();
    else if (array == "mnuCopyNumHEAD") mnuCopyNumHEAD_Click();
    else if (array == "mnuReject") mnuReject_Click();
}

}  // namespace ft
