/*
 * Changes the grains' Reject_Flag values in the model, either one by number or all at once. A
 * final count must keep at least two grains accepted before the main window's marks and X-Y plot
 * are refreshed.
 */
#include "sarvel/editor/core/crystal_selection.h"

#include <cmath>

#include "platform/core/text_to_number.h"

namespace ft {

std::optional<std::string> markCrystalByNumber(Adatok1& a, const std::string& boxText, bool deselect) {
    Grain_Record& g = a.grains;
    const double k = textToNumber(boxText);
    // The range check runs on the unrounded number: with 5 crystals, 5.4 passes and rounds to 5,
    // while 0.6 fails even though it would round to 1.
    if (k > g.N_Crystals || k < 1) return "Crystal number must be between 1 and " + std::to_string(g.N_Crystals);
    const auto i = static_cast<std::size_t>(std::nearbyint(k));  // the default rounding: a half to even
    g.Reject_Flag[i] = deselect ? 1.0f : 0.0f;
    return std::nullopt;
}

void markAllCrystals(Adatok1& a, bool selected) {
    Grain_Record& g = a.grains;
    for (int i = 1; i <= g.N_Crystals; ++i) g.Reject_Flag[i] = selected ? 0.0f : 1.0f;
    g.N_Accepted = selected ? g.N_Crystals : 0;
}

bool finishCrystalSelection(Adatok1& a, MainWindowPort& port) {
    Grain_Record& g = a.grains;
    int rejected = 0;
    for (int i = 1; i <= g.N_Crystals; ++i)
        if (g.Reject_Flag[i] == 1) ++rejected;
    g.N_Accepted = g.N_Crystals - rejected;
    if (g.N_Accepted < 2) {
        port.message(exclamation(kTooManyRejected));
        return false;
    }
    // Line3 and Line4 appear only when at least one crystal is rejected.
    const bool marks = g.N_Accepted < g.N_Crystals;
    port.setVisible("Line3", marks);
    port.setVisible("Line4", marks);
    a.flags.Recalc_Pending = true;
    port.XYplot();
    return true;
}

}  // namespace ft
