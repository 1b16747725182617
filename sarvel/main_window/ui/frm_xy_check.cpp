/*
 * Registers a factory that builds the XY point check as a grain-check window whose Close callback
 * unloads it.
 */
#include "sarvel/main_window/ui/frm_xy_check.h"

#include "grain_tools/core/grain_check_design.h"
#include "grain_tools/ui/grain_check_window.h"

namespace ft {

void registerXYCheckWindow(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmXYCheck", [&ctx] {
        return new GrainCheckWindow(xyPointCheckDesign(), [&ctx](QWidget* w) { unloadWindow(ctx, w); });
    });
}

}  // namespace ft
