/*
 * Orders the grain ages for the diagrams and fixes the age axis. sortAges sorts grain indices by
 * Gr_Age, fills Age_Sorted and Err_Sorted, and takes the axis ends from Stat_Age before rounding
 * them through RoundScaleMax. showAgeAxis then writes the rounded maximum into the main window's
 * captions, which is why SortAges calls the two in that order.
 */
#include "qualto/data/core/sorted_ages.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "grain_tools/core/round_scale.h"
#include "platform/core/number_format.h"

namespace ft::qto {

namespace {

// Start of the running minimum: any Stat_Age below it replaces it.
constexpr double kAxisMinStart = 1000000000;

}  // namespace

void sortAges(QtoData& d) {
    Grain_Age_Set& a = d.ages;
    const int n = a.N_Crystals;
    // A negative count gives an empty order, so nothing is sorted.
    std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)));
    // order holds 1-based grain indices; sorting them rather than the ages keeps each age paired
    // with its own error.
    std::iota(order.begin(), order.end(), 1);
    // Stable: of equal ages the one earlier in the file comes first, whatever their size.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return a.Gr_Age[x] < a.Gr_Age[y]; });
    for (int k = 1; k <= n; ++k) {
        a.Age_Sorted[k] = a.Gr_Age[order[k - 1]];
        a.Err_Sorted[k] = a.Gr_Age_Err[order[k - 1]];
    }

    // The ends come from Stat_Age, not Gr_Age. With no grain, Round_Max starts at 0 and Round_Min
    // at kAxisMinStart.
    double high = 0, low = kAxisMinStart;
    for (int i = 1; i <= n; ++i) {
        high = std::max(high, a.Stat_Age[i]);
        low = std::min(low, a.Stat_Age[i]);
    }
    a.Round_Max = high;
    a.Round_Min = low;
    Qto_DATA::RoundScaleMax(d);
}

void showAgeAxis(const QtoData& d, QtoWindowPort& port) {
    const std::string max = generalNumber(d.ages.Round_Max);
    port.setCaption("lblMax", max);
    // This caption is read back from lblMax as just set, so the two always match.
    port.setCaption("lblMAXalul", port.caption("lblMax"));
    port.setCaption("lblCOM1mx", max + " Ma");
    port.setCaption("lblCOM2mx", max + " Ma");
    port.setCaption("lblTRI1mx", max);
    port.setCaption("lblTRI2mx", max);
    port.setCaption("lblTRI3mx", max);
    port.setCaption("lblMax3", max + "Ma");
    // The lower ends of the rhomb's mean axes: closing the data empties them.
    port.setCaption("lbl1mi", "0 Ma");
    port.setCaption("lbl2mi", "0 Ma");
}

namespace Qto_DATA {

void SortAges(QtoData& d, QtoWindowPort& port) {
    sortAges(d);
    showAgeAxis(d, port);
}

void RoundScaleMax(QtoData& d) { ft::RoundScaleMax(d.ages, kStepsOneToEight); }

}  // namespace Qto_DATA

}  // namespace ft::qto
