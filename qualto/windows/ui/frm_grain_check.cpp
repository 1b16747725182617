/*
 * Registers the two grain-check windows, each a GrainCheckWindow built from its own design table,
 * sharing one unload callback that hands the window to unloadWindow with this context.
 */
#include "qualto/windows/ui/frm_grain_check.h"

#include "grain_tools/core/grain_check_design.h"
#include "grain_tools/ui/grain_check_window.h"

namespace ft::qto {

void registerGrainCheckWindows(QtoContext& ctx) {
    const auto unload = [&ctx](QWidget* w) { unloadWindow(ctx, w); };
    ctx.windows.registerWindow("frmXYCheck", [unload] { return new GrainCheckWindow(crystalCheckDesign(), unload); });
    ctx.windows.registerWindow("frmXYCheckGENERAL",
                               [unload] { return new GrainCheckWindow(dataCheckDesign(), unload); });
}

}  // namespace ft::qto
