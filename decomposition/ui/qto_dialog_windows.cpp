// The main window's dialogs, registered by name: the options and the mapping window.
#include "decomposition/ui/frm_mapping.h"
#include "decomposition/ui/frm_options.h"
#include "decomposition/ui/qto_context.h"

namespace ft::qto {

void registerDialogWindows(QtoContext& ctx) {
    ctx.windows.registerWindow("frmOptions", [&ctx] { return new FrmOptions(ctx); });
    ctx.windows.registerWindow("frmMapping", [&ctx] { return new FrmMapping(ctx); });
}

}  // namespace ft::qto
