/*
 * Derives the accumulation series from the loaded sample. Sums over all grains give the pooled
 * age. Then, for k = 1..N, running sums give each step's pooled age, its Poisson error and the
 * spread of the grain ages, and from step 4 on a chi-square pass flag comes from Khi_AgeACCU.
 * Khi_AgeACCU writes its shares into the caller's Chi_Square_Work, so the series overwrites those
 * shared values. Two small helpers toggle the vertical scale between 2 and 5.
 */
#include "sarvel/statistics/core/accumulation_series.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "sarvel/sample/core/checked_math.h"
#include "grain_tools/core/chi_square_probability.h"
#include "sarvel/statistics/core/group_age.h"

namespace ft {

using namespace calc;

namespace {
constexpr double kExtendedScale = 5;
constexpr double kNormalScale = 2;
}  // namespace

// The comparison is strict, so exactly 5 % fails.
int accuPassFor(double probability) { return probability > kAccuPassPercent ? kAccuPasses : kAccuFails; }

namespace frmAccu {

void Khi_AgeACCU(Accu_Chi& a, const Grain_Record& g, Chi_Square_Work& work) {
    const int k = a.Accu_K;
    try {
        // Any CalcError from the checked helpers, or a missing probability, puts "---" in both
        // results and skips the flag.
        const double total = checked(a.Accu_Sum_Ns + a.Accu_Sum_Ni);
        work.Chi_Fs = checkedDiv(a.Accu_Sum_Ns, total);
        work.Chi_Fi = checkedDiv(a.Accu_Sum_Ni, total);
        double x = 0;
        // The loop also stops at kMaxGrains, so a larger Accu_K reads no further into the grain
        // arrays.
        for (int i = 1; i <= k && i <= kMaxGrains; ++i) {
            const double ns = g.Gr_Ns[i];
            const double ni = g.Gr_Ni[i];
            const double n = ns + ni;
            const double es = checked(n * work.Chi_Fs);
            const double ei = checked(n * work.Chi_Fi);
            // This is the sum of (observed - expected)² / expected. Example: with sums 30 and 70,
            // Fs = 0.3 and Fi = 0.7. A grain with 5 and 5 then expects 3 and 7 and adds 4/3 + 4/7
            // ≈ 1.90.
            x = checked(x + checkedDiv((ns - es) * (ns - es), es) + checkedDiv((ni - ei) * (ni - ei), ei));
        }
        const std::optional<double> p = chiSquareProbability(work, x, k - 1);
        if (!p) throw CalcError{};
        a.Accu_Chi_Square = x;
        a.Accu_P = *p;
        a.Accu_Pass = accuPassFor(*p);
        // The probability is computed first and then overridden, so the chi-square value stays a
        // number.
        if (k < 2) {
            a.Accu_P = " --- ";
            a.Accu_Pass = kAccuNotTested;
        }
    } catch (const CalcError&) {
        a.Accu_Chi_Square = "---";
        a.Accu_P = "---";
    }
}

}  // namespace frmAccu

AccuSeries accumulationSeries(const Adatok1& d, Chi_Square_Work& work) {
    const Grain_Record& g = d.grains;
    // The count is capped at kMaxGrains so the grain arrays are never indexed past their size.
    const int n = std::min(g.N_Crystals, kMaxGrains);
    AccuSeries s;
    for (int i = 1; i <= n; ++i) {
        s.sumNs += g.Gr_Ns[i];
        s.sumNi += g.Gr_Ni[i];
    }
    const std::optional<double> pooled =
        s.sumNi > 0 ? groupAge(d.calibration, s.sumNs / s.sumNi) : std::nullopt;
    // A group age at or below 0 is kept in pooledAge but does not count as a pooled age.
    s.hasPooledAge = pooled && *pooled > 0;
    s.pooledAge = pooled.value_or(0);

    Accu_Chi a;
    double sumAge = 0, sumAge2 = 0;
    for (int k = 1; k <= n; ++k) {
        a.Accu_Sum_Ns += g.Gr_Ns[k];
        a.Accu_Sum_Ni += g.Gr_Ni[k];
        sumAge += g.Gr_Age[k];
        sumAge2 += g.Gr_Age[k] * g.Gr_Age[k];

        AccuStep step;
        step.k = k;
        // A grain counts as zero-track when its own Ns is below 1.
        step.zeroTrack = g.Gr_Ns[k] < 1;
        const std::optional<double> t =
            a.Accu_Sum_Ni > 0 ? groupAge(d.calibration, a.Accu_Sum_Ns / a.Accu_Sum_Ni) : std::nullopt;
        // The error is computed only when the age exists, so a step is defined only with both.
        const std::optional<double> e = t ? groupAgeError(d.calibration, *t, a.Accu_Sum_Ns, a.Accu_Sum_Ni) : std::nullopt;
        step.defined = t && e;
        step.age = t.value_or(0);
        step.poissonError = e.value_or(0);
        // This is the population deviation sqrt(|kΣa² - (Σa)²|) / k. fabs guards against a
        // rounding result just below zero. Example: ages 10 and 20 give sqrt(1000 - 900) / 2 = 5.
        step.stdDev = std::sqrt(std::fabs(k * sumAge2 - sumAge * sumAge)) / k;
        if (!std::isfinite(step.stdDev)) step.stdDev = 0;

        // The flag is reset at every step. Steps before the first tested one therefore show
        // untested, and so does a step whose test fails to compute, rather than the previous
        // step's flag.
        a.Accu_Pass = kAccuNotTested;
        if (k >= kAccuFirstTested) {
            a.Accu_K = k;
            frmAccu::Khi_AgeACCU(a, g, work);
        }
        step.pass = a.Accu_Pass;
        s.steps.push_back(step);
    }
    return s;
}

// Only exactly 5 counts as extended; any other value, such as 2 or 3, is offered the extension.
std::string accuScaleQuestion(double accuScale) {
    return accuScale == kExtendedScale ? "Contract the vertical scale to 2 times of the pooled age?"
                                       : "Extend the vertical scale to 5 times of the pooled age?";
}

// Switches 5 to 2; any other value goes to 5.
double switchedAccuScale(double accuScale) { return accuScale == kExtendedScale ? kNormalScale : kExtendedScale; }

}  // namespace ft
