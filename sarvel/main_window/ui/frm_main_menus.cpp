// The menu bar, made from the menu tree; every item runs its menu array's handler
// with its index.
#include <QAction>
#include <QMenuBar>

#include "sarvel/main_window/core/menu_tree.h"
#include "sarvel/main_window/ui/frm_main.h"
#include "platform/core/element_name.h"
#include "platform/ui/menu_bar.h"

namespace ft {

// Builds the bar from the menu tree, then connects only the switchable items; a name with no
// action is skipped.
void FrmMainWindow::buildMenus() {
    buildMenuBar(*menuBar(), mainMenuTree());
    for (const std::string& name : switchableMenuItems()) {
        QAction* action = menuItem(name);
        if (!action || action->menu()) continue;  // an item that opens a submenu runs nothing
        // The name is captured by value, so each action dispatches its own name when triggered.
        connect(action, &QAction::triggered, this, [this, name] { dispatchMenuItem(name); });
    }
}

// The array part of the name selects the slot and the index is passed on; slots without an index
// ignore it. Array names not listed here do nothing.
void FrmMainWindow::dispatchMenuItem(const std::string& name) {
    const auto [array, index] = splitElementName(name);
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
