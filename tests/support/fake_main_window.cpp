#include "tests/support/fake_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/sample/core/startup.h"
#include "sarvel/main_window/core/main_window_design.h"
#include "sarvel/main_window/core/menu_tree.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/menu_bar.h"

namespace ft {

FakeMainWindow::FakeMainWindow(SarvelContext& ctx, QWidget* parent)
    : QMainWindow(parent), Port(*this, ctx.services.messages, &ctx.windows) {
    buildMenuBar(*menuBar(), mainMenuTree());
    auto* client = new QWidget(this);
    applyWindowDesign(*this, *client, frmMainDesign());
    setCentralWidget(client);
    controls().adopt(makeControls(frmMainDesign(), *client));
    menus::windowLoad().applyTo(*this);

    // Exit ends the program at once, with no question about unsaved data.
    connect(controls().action("mnuFileItem(17)"), &QAction::triggered, this, [] { QApplication::closeAllWindows(); });
}

void FakeMainWindow::closeEvent(QCloseEvent* event) {
    short unloadMode = 0;  // closed from the title bar or the control menu
    event->accept();
    if (ADATOK1::EndOnUnload(unloadMode)) {
        // Every other window closes with the main window; no question about unsaved data.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible()) w->close();
        QApplication::quit();
    }
}

}  // namespace ft
