/*
 * Carries out the chi-square window's buttons as changes to the sample state. Each command reads
 * its box as a number, refuses an out-of-range entry with a message, or else sets reject flags and
 * N_Accepted and recomputes through CalcBasicValues. Each returns an outcome that tells the window
 * whether to clear its box or unload. The reject commands rely on the Chi_Rows that buildTable
 * filled. Those rows run from youngest to oldest, so the first n rows are the n youngest accepted
 * crystals. copyText writes out Chi_Table.
 */
#include "sarvel/statistics/core/chi_square_commands.h"

#include <cmath>

#include "sarvel/sample/core/grain_values.h"
#include "sarvel/main_window/core/spectrum_groups.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

constexpr int kFewestKept = 2;  // a rejection keeps at least two crystals

// A refusal carries only the message; clearBox and unload stay false.
ChiCommandOutcome refuse(const char* text) { return {exclamation(text, std::string()), false, false}; }

// Rows first..last of the table are rejected.
void rejectRows(Adatok1& d, const Chi_Rows& w, int first, int last) {
    // Rows map to crystals through Row_Crystal. A row past the listed ones holds 0, and the range
    // check skips it.
    for (int r = first; r <= last && r <= kMaxGrains; ++r) {
        const int crystal = w.Row_Crystal[r];
        if (crystal >= 1 && crystal <= kMaxGrains) d.grains.Reject_Flag[crystal] = 1;
    }
}

// The whole part of an accepted entry (it lies between 1 and N_Accepted here).
int wholePart(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

namespace frmCHI_SQ {

ChiCommandOutcome cmdPlot_Click(Adatok1& d, MainWindowPort& main, const std::string& txtnCHI) {
    const double v = textToNumber(txtnCHI);
    // The negated comparison also refuses a NaN, as well as anything below 1.
    if (!(v >= 1)) return refuse(kChiNotPositive);
    if (v > d.grains.N_Accepted) return refuse(kChiMoreThanCrystals);
    // The box text is stored as typed, not the number.
    d.chiTable.Chi_Pass_N = txtnCHI;
    frmMain::SPcalculateCHIpass(d, main);
    return {std::nullopt, false, true};
}

ChiCommandOutcome cmdReject_Click(Adatok1& d, const Chi_Rows& w, MainWindowPort& main, const std::string& txtNreject) {
    const double v = textToNumber(txtNreject);
    if (!(v >= 1)) return refuse(kChiNotPositive);
    // The check uses v before rounding down. With 10 accepted, 8 passes because it leaves 2, while
    // 8.5 is refused.
    if (!(d.grains.N_Accepted - v >= kFewestKept)) return refuse(kChiTooFewLeft);
    const int n = wholePart(v);
    rejectRows(d, w, 1, n);
    d.grains.N_Accepted -= n;
    ADATOK1::CalcBasicValues(d, main);
    return {std::nullopt, false, true};
}

ChiCommandOutcome cmdRejectOld_Click(Adatok1& d, const Chi_Rows& w, MainWindowPort& main, const std::string& txtNold) {
    const double v = textToNumber(txtNold);
    if (!(v >= 1)) return refuse(kChiNotPositive);
    // An entry between 1 and 2, such as 1.5, is refused here.
    if (v < kFewestKept) return refuse(kChiTooFewLeft);
    if (v > d.grains.N_Accepted) return refuse(kChiMoreThanCrystals);
    // Keeping all of them rejects nothing: the box is cleared and the window stays open.
    if (v == d.grains.N_Accepted) return {std::nullopt, true, false};
    const int n = wholePart(v);
    // Rows n + 1..N_Accepted are the older crystals. Example: with 10 accepted and 6 entered, rows
    // 7..10 are rejected and 6 remain.
    rejectRows(d, w, n + 1, d.grains.N_Accepted);
    d.grains.N_Accepted = n;
    ADATOK1::CalcBasicValues(d, main);
    return {std::nullopt, false, true};
}

ChiCommandOutcome cmdRestore_Click(Adatok1& d) {
    Grain_Record& g = d.grains;
    // Nothing is recomputed here; the flags below leave that to the main window.
    d.flags.First_Stat_Run = true;
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i) g.Reject_Flag[i] = 0;
    g.N_Accepted = g.N_Crystals;
    // The X-Y plot options dialog keeps its size: shrinking it would hide its OK and Cancel.
    d.flags.Save_Selected = false;
    d.flags.Recalc_Pending = true;
    return {std::nullopt, false, true};
}

std::string copyText(const Adatok1& d) {
    const std::string tab = "\t";
    const std::string cr = "\r";
    std::string s;
    // Every field, the last one included, is followed by a TAB, so each line ends in TAB CR. The
    // sample line is followed by an extra CR, which leaves an empty line.
    s += d.files.Data_File_Name + tab + "Locality" + tab + "Code" + tab + "Mineral" + tab + "Crystal" + tab + cr;
    s += tab + d.header.Locality + tab + d.header.Sample_Code + tab + d.calibration.Mineral_Name + tab +
         std::to_string(d.grains.N_Accepted) + tab + cr + cr;
    s += std::string("n (list)") + tab + "n (cryst.)" + tab + "Ns" + tab + "Ni" + tab + "Sum Ns" + tab + "Sum Ni" + tab +
         "Grain age" + tab + "\xC2\xB1 1s" + tab + "Chi-sq." + tab + "Sum age" + tab + "\xC2\xB1 1s" + tab + cr;
    const auto& table = d.chiTable.Chi_Table;
    // Lines run to N_Crystals, not N_Accepted, so rows that buildTable left empty come out as
    // empty fields.
    for (int r = 1; r <= d.grains.N_Crystals && r <= kMaxGrains; ++r) {
        s += std::to_string(r) + tab;
        for (int c = kChiCrystal; c <= kChiSumAgeErr; ++c) s += chiCellText(table[c][r]) + tab;
        s += cr;
    }
    return s;
}

}  // namespace frmCHI_SQ

}  // namespace ft
