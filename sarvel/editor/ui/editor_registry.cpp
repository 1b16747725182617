/*
 * Registers the editor's four windows by name with the context's window registry. Each factory
 * captures the context by reference and builds a new window each time it is called. The help
 * window gets a callback that unloads it through unloadWindow with the same context.
 */
#include "sarvel/editor/ui/editor_windows.h"
#include "sarvel/editor/ui/frm_data_in.h"
#include "grain_tools/ui/frm_data_hlp.h"

namespace ft {

void registerEditorWindows(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmDATA_IN", [&ctx] { return new FrmDataIn(ctx); });
    ctx.windows.registerWindow("frmDATA_HLP", [&ctx] { return new FrmDataHlp([&ctx](QWidget* w) { unloadWindow(ctx, w); }); });
    ctx.windows.registerWindow("frmPaste", [&ctx] { return new FrmPaste(ctx); });
    ctx.windows.registerWindow("frmReject", [&ctx] { return new FrmReject(ctx); });
}

}  // namespace ft
