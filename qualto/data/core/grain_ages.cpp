#include "qualto/data/core/grain_ages.h"

#include <cmath>
#include <optional>
#include <vector>

#include "grain_tools/core/chi_square_probability.h"
#include "grain_tools/core/grain_age_equation.h"
#include "qualto/data/core/sorted_ages.h"
#include "platform/core/number_format.h"
#include "platform/core/units.h"

namespace ft::qto {

namespace {

// Every division by zero, logarithm of a non-positive value and overflow of the age
// equations is a failure of the whole computation.
struct CalcFailed {};

double finite(double x) {
    if (!std::isfinite(x)) throw CalcFailed{};
    return x;
}
double divide(double a, double b) {
    if (b == 0.0) throw CalcFailed{};
    return finite(a / b);
}
double rootOf(double x) {
    if (!(x >= 0.0)) throw CalcFailed{};
    return finite(std::sqrt(x));
}

constexpr double kGeometryFactor = 0.5;     // fixed in Qualto
constexpr double kAxisMinStart = 1000000000;

struct GrainValues {
    double Ns = 0, RhoS = 0, RhoI = 0, Age = 0, Age_Err = 0, U = 0;
};

// The mineral's column of the range ratios and activation constants; "other" takes apatite's.
int mineralColumn(short m) { return m >= 1 && m <= 3 ? m : 1; }

GrainValues zetaGrain(const QtoData& d, int i) {
    const Calibration_Record& c = d.calibration;
    const Settings_Record& s = d.settings;
    GrainValues v;
    v.Ns = d.grains.Gr_Ns[i];
    const double ni = d.grains.Gr_Ni[i];
    const double area = finite(static_cast<double>(d.grains.Gr_Area[i]) * c.Grid_Area * kAreaUnit);
    v.RhoS = divide(v.Ns, area);
    v.RhoI = divide(ni, area);
    // g * R first, then the zeta factor's terms one by one: Qualto's ages depend on this order to the last bit.
    const double product = kGeometryFactor * divide(v.Ns, ni) * kRhoDUnit * c.Rho_D * c.Lambda_D * c.Zeta;
    const double t = finite(grainAgeYearsOfProduct(product, c.Lambda_D));
    v.Age = t / kYearsPerMa;
    if (v.Ns == 0) v.Ns = kZeroTrackNs;  // after the age, before its error
    const double zetaRel = divide(static_cast<double>(c.Zeta_Err), c.Zeta);
    v.Age_Err = finite(v.Age * rootOf(divide(1, v.Ns) + divide(1, ni) + divide(1, c.Nd) + zetaRel * zetaRel));
    v.U = divide(finite(s.Range_Ratio[mineralColumn(c.Mineral_Index)] * s.Glass_U[c.Glass_Index] * v.RhoI), c.Rho_D);
    return v;
}

GrainValues activationGrain(const QtoData& d, int i) {
    const Calibration_Record& c = d.calibration;
    const Settings_Record& s = d.settings;
    GrainValues v;
    v.Ns = d.grains.Gr_Ns[i];
    const double ni = d.grains.Gr_Ni[i];
    const double area = finite(static_cast<double>(d.grains.Gr_Area[i]) * c.Grid_Area * kAreaUnit);
    v.RhoS = divide(v.Ns, area);
    v.RhoI = divide(ni, area);
    // The factor's terms in Qualto's own order, then (g * R) * F: its ages depend on this order to the last bit.
    const double f = divide(finite(kFluenceUnit * c.Fluence * c.U235_Sigma * c.U_Iso_Ratio * c.Lambda_D),
                            kLambdaFUnit * c.Lambda_F);
    const double t = finite(grainAgeYearsOfProduct(kGeometryFactor * divide(v.Ns, ni) * f, c.Lambda_D));
    v.Age = t / kYearsPerMa;
    if (v.Ns == 0) v.Ns = kZeroTrackNs;
    const double fluenceRel = divide(c.Fluence_Err, c.Fluence);
    v.Age_Err = finite(v.Age * rootOf(fluenceRel * fluenceRel + divide(1, c.Nd) + divide(1, ni) + divide(1, v.Ns)));
    v.U = divide(finite(s.Acti_Const[mineralColumn(c.Mineral_Index)] * v.RhoI), c.Fluence);
    return v;
}

// The grains' values, or nullopt when one cannot be computed. Empty for a glass
// index outside 1..7: nothing is computed then.
std::optional<std::vector<GrainValues>> grainValues(const QtoData& d) {
    std::vector<GrainValues> out;
    const short g = d.calibration.Glass_Index;
    if (g < 1 || g > kActivationGlass) return out;
    try {
        for (int i = 1; i <= d.ages.N_Crystals; ++i)
            out.push_back(g == kActivationGlass ? activationGrain(d, i) : zetaGrain(d, i));
    } catch (const CalcFailed&) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

bool computeBasicValues(QtoData& d) {
    Grain_Age_Set& a = d.ages;
    Grain_Record& gr = d.grains;
    const int n = a.N_Crystals;
    if (!d.flags.Pasted_Flag) {
        const auto values = grainValues(d);
        if (!values) return false;
        for (int i = 1; i <= static_cast<int>(values->size()); ++i) {
            const GrainValues& v = (*values)[i - 1];
            gr.Gr_Ns[i] = v.Ns;
            gr.Gr_RhoS[i] = v.RhoS;
            gr.Gr_RhoI[i] = v.RhoI;
            a.Gr_Age[i] = v.Age;
            a.Gr_Age_Err[i] = v.Age_Err;
            gr.Gr_U[i] = v.U;
        }
    }
    for (int i = 1; i <= n; ++i) {
        a.Stat_Age[i] = a.Gr_Age[i];
        a.Stat_Age_Err[i] = a.Gr_Age_Err[i];
        // A grain without spontaneous tracks stands at 0 in the spectrum and bar plot.
        if (gr.Gr_Ns[i] < 1 && !d.flags.Pasted_Flag) {
            a.Stat_Age[i] = 0;
            a.Stat_Age_Err[i] = kZeroTrackNs;
        }
    }
    d.flags.Pasted_Flag = false;

    double high = 0, low = kAxisMinStart;
    for (int i = 1; i <= n; ++i) {
        if (a.Reject_Flag[i] != 0) continue;
        if (a.Stat_Age[i] > high) high = a.Stat_Age[i];
        if (a.Stat_Age[i] < low) low = a.Stat_Age[i];
    }
    a.Round_Max = high;
    a.Round_Min = low;
    Qto_DATA::RoundScaleMax(d);
    if (a.Round_Min == 0) a.Round_Min = 1;
    Qto_DATA::Khi_Square(d);
    return true;
}

void showChiSquare(const QtoData& d, QtoWindowPort& port) {
    const Chi_Square_Work& w = d.chi;
    port.setCaption("lblData(15)",
                    w.Chi_Prob.isNumber() ? formatPattern(w.Chi_Prob.number(), "0.0#") : w.Chi_Prob.toText());
    port.setCaption("lblData(24)", generalNumber(std::floor(w.Sum_Ns)) + ", " + generalNumber(std::floor(w.Sum_Ni)));
}

namespace Qto_DATA {

bool CalcBasicValues(QtoData& d, QtoWindowPort& port) {
    if (!computeBasicValues(d)) return false;
    showChiSquare(d, port);
    return true;
}

void Khi_Square(QtoData& d) {
    const Grain_Age_Set& a = d.ages;
    const Grain_Record& g = d.grains;
    Chi_Square_Work& w = d.chi;
    w.Sum_Ns = 0;
    w.Sum_Ni = 0;
    try {
        for (int i = 1; i <= a.N_Crystals; ++i) {
            if (a.Reject_Flag[i] != 0) continue;
            w.Sum_Ns = finite(w.Sum_Ns + g.Gr_Ns[i]);
            w.Sum_Ni = finite(w.Sum_Ni + g.Gr_Ni[i]);
        }
        const double total = finite(w.Sum_Ns + w.Sum_Ni);
        w.Chi_Fs = divide(w.Sum_Ns, total);
        w.Chi_Fi = divide(w.Sum_Ni, total);
        double c = 0;
        for (int i = 1; i <= a.N_Crystals; ++i) {
            if (a.Reject_Flag[i] != 0) continue;
            const double m = g.Gr_Ns[i] + g.Gr_Ni[i];
            const double es = finite(m * w.Chi_Fs);
            const double ei = finite(m * w.Chi_Fi);
            const double ds = g.Gr_Ns[i] - es;
            const double di = g.Gr_Ni[i] - ei;
            c = finite(c + divide(ds * ds, es) + divide(di * di, ei));
        }
        // One grain has no degrees of freedom: no test, rather than a probability that
        // hangs on the last bit of its rounding.
        if (a.N_Accepted < 2) throw CalcFailed{};
        const std::optional<double> p = chiSquareProbability(w, c, a.N_Accepted - 1);
        if (!p) throw CalcFailed{};
        w.Chi_Square = c;
        w.Chi_Prob = *p;
    } catch (const CalcFailed&) {
        w.Chi_Square = kChiFailed;
        w.Chi_Prob = kChiFailed;
    }
}

}  // namespace Qto_DATA

}  // namespace ft::qto
