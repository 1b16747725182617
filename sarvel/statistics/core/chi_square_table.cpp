/*
 * Fills the chi-square window's table in order of increasing age. buildTable clears every row,
 * then repeatedly takes the youngest unlisted accepted crystal. It appends that crystal's counts
 * and the running sums, runs Khi_Age over rows 1..j, and fills the sum age by the pass or fail
 * rule. Khi_Age reads the Ns and Ni cells of rows 1..Rows_K, so each row's cells must be written
 * before its test runs. Running state stays in Chi_Rows between rows, and the chi-square shares go
 * to the sample's shared work values.
 */
#include "sarvel/statistics/core/chi_square_table.h"

#include <cmath>
#include <optional>

#include "sarvel/sample/core/checked_math.h"
#include "sarvel/sample/core/data_state.h"
#include "grain_tools/core/chi_square_probability.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"
#include "sarvel/statistics/core/group_age.h"

namespace ft {

using namespace calc;

namespace {

// A crystal older than this is never chosen.
constexpr double kNoYoungerAge = 1E+07;  // Ma: start of the search for the next youngest

Value& cell(Adatok1& d, int column, int row) { return d.chiTable.Chi_Table[column][row]; }

// Ages show one decimal; a non-finite age shows as "---".
std::string ageText(double age) { return std::isfinite(age) ? formatPattern(age, "0.0") : kChiNotComputable; }

// A sum age or its error as its column shows it; an empty value stays empty.
std::string sumText(const Value& v) {
    if (v.isNumber()) return ageText(v.number());
    return v.toText();
}

Value orNotComputable(const std::optional<double>& v) { return v ? Value(*v) : Value(kChiNotComputable); }

// Next youngest accepted crystal not listed yet; ties go to the later crystal. 0 when
// none is left.
int nextYoungest(const Adatok1& d, const Chi_Rows& w) {
    const Grain_Record& g = d.grains;
    double minimum = kNoYoungerAge;
    int chosen = 0;
    for (int i = 1; i <= g.N_Crystals && i <= kMaxGrains; ++i) {
        if (g.Reject_Flag[i] == 1 || w.Crystal_Listed[i] == 1) continue;
        if (g.Gr_Age[i] <= minimum) {
            minimum = g.Gr_Age[i];
            chosen = i;
        }
    }
    return chosen;
}

// Mean of the grain ages of rows 1..j as shown (one decimal).
double meanShownAge(Adatok1& d, int j) {
    double sum = 0;
    for (int r = 1; r <= j; ++r) sum += textToNumber(cell(d, kChiGrainAge, r).toText());
    return sum / j;
}

void passingSumAge(Adatok1& d, Chi_Rows& w, int j) {
    // In composite data Sum_Age_Err is never set, so it stays as cleared at the start of the
    // build.
    if (d.flags.Data_State == dataState::kComposite) {
        w.Sum_Age = meanShownAge(d, j);
        return;
    }
    const std::optional<double> t =
        w.Rows_Sum_Ni > 0 ? groupAge(d.calibration, w.Rows_Sum_Ns / w.Rows_Sum_Ni) : std::nullopt;
    w.Sum_Age = orNotComputable(t);
    w.Sum_Age_Err = orNotComputable(t ? groupAgeError(d.calibration, *t, w.Rows_Sum_Ns, w.Rows_Sum_Ni) : std::nullopt);
}

// The mean age of the rows' ratios; only a row with tracks of its own recomputes it.
void failingSumAge(Adatok1& d, Chi_Rows& w, int j) {
    // A row whose floored Ns is 0 keeps the previous row's sum age and error, which may still be
    // empty.
    if (!(cell(d, kChiNs, j).toNumber() > 0.5)) return;
    // The window's own sum: the sample's Ratio_Sum stays as the statistics left it.
    std::optional<double> ratioSum = 0.0;
    // A zero Ni anywhere in rows 1..j leaves no ratio sum, and the age becomes "---".
    for (int r = 1; r <= j && ratioSum; ++r) {
        const double ni = cell(d, kChiNi, r).toNumber();
        if (ni == 0) ratioSum.reset();
        else *ratioSum += cell(d, kChiNs, r).toNumber() / ni;
    }
    if (d.flags.Data_State == dataState::kComposite) {
        w.Sum_Age = meanShownAge(d, j);
        return;
    }
    // The age comes from the mean ratio, but the error still comes from the running count sums.
    // Example: rows 2/4 and 3/3 give (0.5 + 1) / 2 = 0.75.
    const std::optional<double> t = ratioSum ? groupAge(d.calibration, *ratioSum / j) : std::nullopt;
    w.Sum_Age = orNotComputable(t);
    w.Sum_Age_Err = orNotComputable(t ? groupAgeError(d.calibration, *t, w.Rows_Sum_Ns, w.Rows_Sum_Ni) : std::nullopt);
}

}  // namespace

std::string chiCellText(const Value& cell) { return cell.toText(); }

bool chiRowPasses(const Value& probability) {
    // The comparison is inclusive, so exactly 1 % passes.
    return probability.isNumber() && probability.number() >= kChiPassPercent;
}

namespace frmCHI_SQ {

void Khi_Age(Adatok1& d, Chi_Rows& w) {
    const int k = w.Rows_K;
    Chi_Square_Work& work = d.chi;
    // The chi-square is reset first; the probability is always overwritten below.
    w.Rows_Chi_Square = 0.0;
    try {
        const double total = checked(w.Rows_Sum_Ns + w.Rows_Sum_Ni);
        work.Chi_Fs = checkedDiv(w.Rows_Sum_Ns, total);
        work.Chi_Fi = checkedDiv(w.Rows_Sum_Ni, total);
        double x = 0;
        for (int i = 1; i <= k; ++i) {
            const double ns = cell(d, kChiNs, i).toNumber();
            const double ni = cell(d, kChiNi, i).toNumber();
            const double n = ns + ni;
            const double es = checked(n * work.Chi_Fs);
            const double ei = checked(n * work.Chi_Fi);
            x = checked(x + checkedDiv((ns - es) * (ns - es), es) + checkedDiv((ni - ei) * (ni - ei), ei));
        }
        w.Rows_Chi_Square = x;
        // Degrees of freedom are rows - 1. A CalcError from the checked helpers sets both values
        // to kChiNotComputable, even after the chi-square was stored.
        const std::optional<double> p = chiSquareProbability(work, x, k - 1);
        if (!p) throw CalcError{};
        w.Rows_P = *p;
        if (k < 2) w.Rows_P = kChiNoTest;
    } catch (const CalcError&) {
        w.Rows_Chi_Square = kChiNotComputable;
        w.Rows_P = kChiNotComputable;
    }
}

void buildTable(Adatok1& d, Chi_Rows& w) {
    const Grain_Record& g = d.grains;
    w.Rows_Sum_Ns = 0;
    w.Rows_Sum_Ni = 0;
    // All kMaxGrains rows are cleared so that a build listing fewer crystals leaves no rows from
    // an earlier build.
    for (int r = 1; r <= kMaxGrains; ++r) {
        w.Row_Crystal[r] = 0;
        for (int c = kChiCrystal; c <= kChiSumAgeErr; ++c) cell(d, c, r) = std::string();
    }
    w.Crystal_Listed.fill(0);
    w.Sum_Age = std::string();
    w.Sum_Age_Err = std::string();

    for (int j = 1; j <= g.N_Accepted && j <= kMaxGrains; ++j) {
        const int i = nextYoungest(d, w);
        if (i == 0) break;  // fewer crystals qualify than N_Accepted says
        w.Crystal_Listed[i] = 1;
        w.Row_Crystal[j] = i;

        cell(d, kChiCrystal, j) = static_cast<double>(i);
        // Ns is floored in its cell, but Ni is not.
        cell(d, kChiNs, j) = std::floor(g.Gr_Ns[i]);
        cell(d, kChiNi, j) = g.Gr_Ni[i];
        // Each running sum is floored after every addition.
        w.Rows_Sum_Ns = std::floor(w.Rows_Sum_Ns + g.Gr_Ns[i]);
        w.Rows_Sum_Ni = std::floor(w.Rows_Sum_Ni + g.Gr_Ni[i]);
        cell(d, kChiSumNs, j) = w.Rows_Sum_Ns;
        cell(d, kChiSumNi, j) = w.Rows_Sum_Ni;
        cell(d, kChiGrainAge, j) = ageText(g.Gr_Age[i]);
        cell(d, kChiGrainAgeErr, j) = ageText(g.Gr_Age_Err[i]);

        w.Rows_K = j;
        Khi_Age(d, w);
        // The probability shows one decimal, or its text (" --- " or "---") as it is.
        cell(d, kChiProbability, j) = w.Rows_P.isNumber() ? formatPattern(w.Rows_P.number(), "0.0") : w.Rows_P.text();

        // The rule is per row, so a failing row can follow a passing one and get the prefixed mean
        // age.
        if (chiRowPasses(w.Rows_P)) {
            passingSumAge(d, w, j);
            cell(d, kChiSumAge, j) = sumText(w.Sum_Age);
            cell(d, kChiSumAgeErr, j) = sumText(w.Sum_Age_Err);
        } else {
            failingSumAge(d, w, j);
            cell(d, kChiSumAge, j) = std::string(kChiFailPrefix) + sumText(w.Sum_Age);
            cell(d, kChiSumAgeErr, j) = std::string(kChiFailPrefix) + sumText(w.Sum_Age_Err);
        }
    }
}

}  // namespace frmCHI_SQ

}  // namespace ft
