/*
 * Pools the counts into fractions Fs and Fi of Sum_Ns + Sum_Ni, then compares each accepted
 * grain's Ns and Ni with the counts those fractions predict. It passes the sum and N_Accepted - 1
 * to chiSquareProbability. A failed checked step, or no probability, sets both results to
 * kChiFailed.
 */
#include "sarvel/sample/core/khi_square.h"

#include <optional>

#include "sarvel/sample/core/checked_math.h"
#include "grain_tools/core/chi_square_probability.h"

namespace ft {

using namespace calc;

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
            // For example, Fs 0.25 with Ns 10 and Ni 20 gives m 30, es 7.5 and ei 22.5, adding
            // about 1.11.
            const double m = g.Gr_Ns[i] + g.Gr_Ni[i];
            const double es = checked(w.Chi_Fs * m);
            const double ei = checked(w.Chi_Fi * m);
            const double ds = g.Gr_Ns[i] - es;
            const double di = g.Gr_Ni[i] - ei;
            c = checked(c + checkedDiv(ds * ds, es) + checkedDiv(di * di, ei));
        }
        a.Chi_Square = c;
        const std::optional<double> prob = chiSquareProbability(w, c, g.N_Accepted - 1);
        if (!prob) throw CalcError{};
        a.Chi_Prob = *prob;
    } catch (const CalcError&) {
        a.Chi_Square = kChiFailed;
        a.Chi_Prob = kChiFailed;
    }
}

}  // namespace ADATOK1

}  // namespace ft
