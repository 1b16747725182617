#include "common/core/chi_square.h"

#include <algorithm>
#include <cmath>

#include "common/core/checked_math.h"

namespace ft {

using namespace calc;

namespace {

constexpr double kPi = 3.1415927;          // the value the series has always used
constexpr double kLastTerm = 1E-05;        // the series stops at the first smaller term
constexpr double kLargestChiSquare = 1E+09;  // keeps the running index within an int

// ln(e^a + e^b) without leaving the logarithms.
double logAdd(double a, double b) {
    const double hi = std::max(a, b);
    const double lo = std::min(a, b);
    return hi + std::log1p(std::exp(lo - hi));
}

// The series; throws CalcError where the arithmetic fails.
double upperTailPercent(Chi_Square_Work& w, double c, int nu) {
    w.Chi_Nu = nu;
    w.Chi_Nu0 = nu;
    if (c == 0.0) return 100.0;  // nothing exceeds a chi-square of 0
    if (!(c > 0.0) || !std::isfinite(c) || c >= kLargestChiSquare) throw CalcError{};

    // Double factorial nu * (nu - 2) * ... down to 2 or 3.
    w.Chi_Ln_R = 0.0;
    for (int j = nu; j >= 2; j -= 2) w.Chi_Ln_R += std::log(static_cast<double>(j));
    w.Chi_R = std::exp(w.Chi_Ln_R);

    const double lnC = checkedLog(c);
    const double k = std::floor((nu + 1) / 2.0);
    w.Chi_Ln_K = k * lnC - c / 2.0 - w.Chi_Ln_R;
    w.Chi_K = std::exp(w.Chi_Ln_K);

    double lnJ = 0.0;
    w.Chi_J = 1.0;
    if (nu % 2 != 0) {
        lnJ = 0.5 * checkedLog(2.0 / c / kPi);
        w.Chi_J = std::exp(lnJ);
    }

    const double lnLast = std::log(kLastTerm);
    w.Chi_Ln_L = 0.0;  // L = 1
    w.Chi_Ln_M = 0.0;  // M = 1
    for (;;) {
        w.Chi_Nu += 2;
        if (w.Chi_Nu <= 0) throw CalcError{};
        w.Chi_Ln_M += lnC - std::log(static_cast<double>(w.Chi_Nu));
        if (w.Chi_Ln_M < lnLast) break;
        w.Chi_Ln_L = logAdd(w.Chi_Ln_L, w.Chi_Ln_M);
    }
    w.Chi_L = std::exp(w.Chi_Ln_L);
    w.Chi_M = std::exp(w.Chi_Ln_M);

    const double lowerTail = checked(std::exp(w.Chi_Ln_K + lnJ + w.Chi_Ln_L));
    return 100.0 - lowerTail * 100.0;
}

}  // namespace

std::optional<double> chiSquareProbability(Chi_Square_Work& work, double c, int nu) {
    try {
        return upperTailPercent(work, c, nu);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

namespace ADATOK1 {

void Khi_Square(Adatok1& d, MainWindowPort& /*port*/) {
    const Grain_Record& g = d.grains;
    Chi_Square_Work& w = d.chi;
    Age_Statistics& a = d.ages;
    const Sample_Stats& s = d.stats;

    a.Chi_Square = 0.0;
    w.Chi_R = 0;
    try {
        const double total = checked(s.Sum_Ns + s.Sum_Ni);
        w.Chi_Fs = checkedDiv(s.Sum_Ns, total);
        w.Chi_Fi = checkedDiv(s.Sum_Ni, total);
        double c = 0.0;
        for (int i = 1; i <= g.N_Crystals; ++i) {
            if (!(g.Reject_Flag[i] < 1)) continue;
            const double m = g.Gr_Ns[i] + g.Gr_Ni[i];
            const double es = checked(w.Chi_Fs * m);
            const double ei = checked(w.Chi_Fi * m);
            const double ds = g.Gr_Ns[i] - es;
            const double di = g.Gr_Ni[i] - ei;
            c = checked(c + checkedDiv(ds * ds, es) + checkedDiv(di * di, ei));
        }
        a.Chi_Square = c;
        const double prob = upperTailPercent(w, c, g.N_Accepted - 1);
        a.Chi_Prob = prob;
    } catch (const CalcError&) {
        a.Chi_Square = kChiFailed;
        a.Chi_Prob = kChiFailed;
    }
}

}  // namespace ADATOK1

}  // namespace ft
