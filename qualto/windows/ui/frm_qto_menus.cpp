// The main window's menu bar, made from the menu tree; every item runs its menu
// array's handler with its index. The handlers ask the platform's file dialog for a
// path and hand it to the core's readers.
#include <QAction>
#include <QMenuBar>

#include "qualto/windows/core/file_menu.h"
#include "qualto/windows/core/menu_commands.h"
#include "qualto/data/core/menu_tree.h"
#include "qualto/windows/ui/frm_qto.h"
#include "qualto/windows/ui/frm_qto_handlers.h"
#include "qualto/windows/ui/qto_help_menu.h"
#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/menu_bar.h"

namespace ft::qto {

namespace {

// The open dialog as the menus set it: empty file name, filter, preselected filter,
// start folder. "" when the user cancelled.
std::string askForFile(Services& services, const FileDialogRequest& request) {
    return services.fileDialog.open(request).value_or(std::string());
}

}  // namespace

void FrmQto::buildMenus() {
    buildMenuBar(*menuBar(), menuBarTree());
    for (const std::string& name : switchableMenuNames()) {
        QAction* action = menuItem(name);
        if (!action || action->menu()) continue;  // an item that opens a submenu runs nothing
        connect(action, &QAction::triggered, this, [this, name] { dispatchMenuItem(name); });
    }
    onClick(control("lblClickHere"), [this] { lblClickHere_Click(); });
}

void FrmQto::dispatchMenuItem(const std::string& name) {
    const auto [array, index] = splitElementName(name);
    if (array == "mnuFileItem") mnuFileItem_Click(index);
    else if (array == "mnuImportItem") mnuImportItem_Click(index);
    else if (array == "mnuEditPaste") mnuEditPaste_Click();
    else if (array == "mnuEditItem") mnuEditItem_Click(index);
    else if (array == "mnuCalcItem") mnuCalcItem_Click(index);
    else if (array == "mnuSettingItem") mnuSettingItem_Click(index);
    else if (array == "mnuHelpItem") mnuHelpItem_Click(index);
}

void FrmQto::mnuFileItem_Click(int index) {
    QtoData& d = ctx_.state;
    switch (index) {
    case 1: openChosenFile(d, *this, askForFile(ctx_.services, openDialog(d))); break;
    case 2: closeDataSet(d, *this); break;
    case 7:
        if (ctx_.endProgram) ctx_.endProgram();
        break;
    default: break;
    }
}

void FrmQto::mnuImportItem_Click(int index) {
    QtoData& d = ctx_.state;
    if (index < 1 || index > 3) return;
    const std::string path = askForFile(ctx_.services, importDialog(d, index));
    if (path.empty()) return;  // cancelled: nothing is read
    switch (index) {
    case 1: importChosenGrainAgeFile(d, *this, path); break;
    case 2: importYaleFile(*this, path); break;
    case 3: importMacTrackFile(*this, path); break;
    default: break;
    }
}

void FrmQto::mnuEditPaste_Click() { showPasteWindow(*this); }

void FrmQto::mnuEditItem_Click(int index) {
    if (index == 0) showRawData(ctx_.state, *this);
    else if (index >= 1 && index <= 4) copyResultText(*this, index);
}

void FrmQto::mnuCalcItem_Click(int index) { calculationsItem(ctx_.state, *this, index); }

void FrmQto::mnuSettingItem_Click(int index) { settingsItem(*this, index); }

void FrmQto::mnuHelpItem_Click(int index) { showHelpItem(ctx_, index); }

void FrmQto::lblClickHere_Click() { setVisible("lblClickHere", false); }

}  // namespace ft::qto
