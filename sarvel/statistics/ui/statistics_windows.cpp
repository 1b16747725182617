#include "sarvel/statistics/ui/statistics_windows.h"

#include "sarvel/statistics/ui/frm_accu.h"
#include "sarvel/statistics/ui/frm_chi_sq.h"
#include "sarvel/statistics/ui/frm_pearson.h"

namespace ft {

void registerStatisticsWindows(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmCHI_SQ", [&ctx] { return new FrmChiSq(ctx); });
    ctx.windows.registerWindow("frmAccu", [&ctx] { return new FrmAccu(ctx); });
    ctx.windows.registerWindow("frmPearson", [&ctx] { return new FrmPearson(ctx); });
}

}  // namespace ft
