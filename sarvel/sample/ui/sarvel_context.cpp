/*
 * Resolves the main window through the registry by name, registers the two sample windows with
 * factories that capture the context, and unloads windows.
 */
#include "sarvel/sample/ui/sarvel_context.h"

#include "sarvel/sample/ui/frm_second.h"
#include "sarvel/sample/ui/frm_start.h"

namespace ft {

MainWindowPort& SarvelContext::mainPort() { return dynamic_cast<MainWindowPort&>(windows.window("frmMain")); }

void registerSarvelWindows(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmStart", [&ctx] { return new FrmStart(ctx); });
    ctx.windows.registerWindow("frmSecond", [&ctx] { return new FrmSecond(ctx); });
}

void unloadWindow(SarvelContext& ctx, QWidget* window) {
    const std::string name = window->objectName().toStdString();
    // Only the registry's loaded instance under this object name goes through unload. Any other
    // window is hidden, and the event loop deletes it later.
    if (ctx.windows.loaded(name) == window) {
        ctx.windows.unload(name);
        return;
    }
    window->hide();
    window->deleteLater();
}

}  // namespace ft
