/*
 * Gathers the X-Y plot's per-grain values from the sample state into an OutlierInput and runs both
 * outlier tests on it, keeping only the report text.
 */
#include "sarvel/plot_options/core/outlier_report.h"

#include <limits>

#include "sarvel/main_window/core/xy_plot_model.h"

namespace ft {

namespace {
double plotted(const Value& v) {
    return isAbsent(v) ? std::numeric_limits<double>::quiet_NaN() : v.toNumber();
}
}  // namespace

OutlierInput outlierInput(const Adatok1& d) {
    OutlierInput in;
    in.pooledRatio = d.ages.Pooled_Ratio;
    // Grain arrays are 1-based, and the loop stops at N_Crystals or at kMaxGrains, whichever comes
    // first.
    for (int i = 1; i <= d.grains.N_Crystals && i <= kMaxGrains; ++i) {
        const auto k = static_cast<std::size_t>(i);
        in.x.push_back(plotted(d.xyData.XY_Val_X[k]));
        in.y.push_back(plotted(d.xyData.XY_Val_Y[k]));
        in.rejectFlag.push_back(d.grains.Reject_Flag[k] < 1 ? 0 : 1);
    }
    return in;
}

std::string outlierReport(const Adatok1& d) { return DixonTest(outlierInput(d), d.files.App_Path).report; }

}  // namespace ft
