// The main window's dialogs, registered by name: frmOptions, frmMapping and the grain
// check windows.
#include "qualto/windows/ui/frm_grain_check.h"
#include "qualto/windows/ui/frm_mapping.h"
#include "qualto/windows/ui/frm_options.h"
#include "qualto/windows/ui/qto_context.h"

namespace ft::qto {

void registerDialogWindows(QtoContext& ctx) {
    registerGrainCheckWindows(ctx);
    ctx.windows.registerWindow("frmOptions", [&ctx] { return new FrmOptions(ctx); });
    ctx.windows.registerWindow("frmMapping", [&ctx] { return new FrmMapping(ctx); });
}

}  // namespace ft::qto
