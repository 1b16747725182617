/*
 * Maps each calibration window's name to a factory that creates it with the shared SarvelContext.
 * Each lambda captures ctx by reference, so the context must outlive the registry.
 */
#include "sarvel/calibration/ui/calibration_windows.h"

#include "sarvel/calibration/ui/frm_age.h"
#include "sarvel/calibration/ui/frm_age_acti.h"
#include "sarvel/calibration/ui/frm_zeta.h"

namespace ft {

void registerCalibrationWindows(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmAge", [&ctx] { return new FrmAge(ctx); });
    ctx.windows.registerWindow("frmAge_Acti", [&ctx] { return new FrmAgeActi(ctx); });
    ctx.windows.registerWindow("frmZeta", [&ctx] { return new FrmZeta(ctx); });
}

}  // namespace ft
