/*
 * Registers Qualto's windows by name and reaches the main window through the registry.
 * unloadWindow goes through the registry only when it holds this very widget under its object
 * name. A window made outside the registry, or another one with the same name, is hidden and
 * deleted later instead.
 */
#include "qualto/windows/ui/qto_context.h"

#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/frm_help_qto.h"
#include "qualto/windows/ui/frm_qto.h"
#include "qualto/windows/ui/frm_start.h"

namespace ft::qto {

QtoWindowPort& QtoContext::mainPort() { return windows.get<FrmQto>("frmQTO"); }

void registerQualtoWindows(QtoContext& ctx) {
    ctx.windows.registerWindow("frmQTO", [&ctx] { return new FrmQto(ctx); });
    ctx.windows.registerWindow("frmStart", [&ctx] { return new FrmStart(ctx); });
    registerHelpWindow(ctx);
    registerDialogWindows(ctx);
    registerDataWindows(ctx);
}

void startQualto(QtoContext& ctx, const std::string& programFolder) {
    Qto_DATA::Main(ctx.state, ctx.mainPort(), programFolder);
}

void unloadWindow(QtoContext& ctx, QWidget* window) {
    const std::string name = window->objectName().toStdString();
    if (ctx.windows.loaded(name) == window) {
        ctx.windows.unload(name);
        return;
    }
    window->hide();
    window->deleteLater();
}

}  // namespace ft::qto
