/*
 * Computes the whole-sample statistics over the accepted grains. The steps run in a fixed order,
 * because each one reads what the earlier ones left in Sample_Stats and Age_Statistics: sums and
 * ratios first, then the central-age iteration, then the ages, the spread and the chi-square. A
 * CalcError thrown by the checked arithmetic in any step aborts the chain with a message and skips
 * the redraw. Composite data and table runs leave the chain early.
 */
#include "sarvel/sample/core/sample_statistics.h"

#include <cmath>
#include <string>

#include "sarvel/sample/core/age_equation.h"
#include "sarvel/sample/core/checked_math.h"
#include "sarvel/sample/core/khi_square.h"
#include "sarvel/sample/core/round_scale.h"
#include "platform/core/message.h"
#include "platform/core/units.h"

namespace ft {

using namespace calc;

namespace {

// Starting dispersion sigma of the central-age iteration, as a fraction.
constexpr double kStartDispersion = 0.6;      // start of the central-age iteration
// Every run makes exactly twenty passes, however little eta and sigma change.
constexpr int kCentralIterations = 20;        // fixed: no convergence test
// With n = 3 the kurtosis denominator (n-3) would be zero.
constexpr int kFewestForSpread = 4;           // spread, skewness, kurtosis need N > 3

// Any flag below 1 counts as accepted.
bool accepted(const Grain_Record& g, int i) { return g.Reject_Flag[i] < 1; }

// Sample_Stats keeps its values between runs, so every accumulator the steps add into must start
// from zero here, or the previous run's sums would carry over.
void clearSums(Sample_Stats& s, Age_Statistics& a) {
    s.Sum_Ns = s.Sum_Ni = s.Sum_Area = 0;
    s.Mean_U = s.U_Rel_SD = 0;
    s.Sum_W_RhoS = s.Sum_W_RhoI = 0;
    s.Sum_Ns_Plus_Ni = 0;
    s.Central_Sum_W = s.Central_Sum_WD2 = s.Central_Sum_WY = 0;
    s.Age_Sq_Dev = s.Age_SD = s.Age_Sum_D3 = s.Age_Sum_D4 = 0;
    s.Goodness_Sum = 0;
    a.Ratio_Sum = a.Sum_W_Ratio = a.Sum_W = 0;
}

void sumsAndRatios(Adatok1& d) {
    Grain_Record& g = d.grains;
    Sample_Stats& s = d.stats;
    Age_Statistics& a = d.ages;
    // N_Accepted is the divisor of the means, not a count made by the loops, so it must match the
    // grains whose flag is below 1.
    const double n = g.N_Accepted;

    // First pass over the accepted grains; Mean_U holds the uranium sum until it is divided below.
    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (!accepted(g, i)) continue;
        s.Sum_Ns = checked(s.Sum_Ns + g.Gr_Ns[i]);
        s.Sum_Ni = checked(s.Sum_Ni + g.Gr_Ni[i]);
        s.Sum_Area = checked(s.Sum_Area + static_cast<double>(g.Gr_Area[i]));
        s.Mean_U = checked(s.Mean_U + g.Gr_U[i]);
    }
    // Converts the summed grid squares into the area used for the pooled densities, using the area
    // of one square and kAreaUnit.
    const double area = checked(s.Sum_Area * d.calibration.Grid_Area * kAreaUnit);
    s.Pooled_RhoS = checkedDiv(s.Sum_Ns, area);
    // The value passes through checkedSingle before it is stored in the single-precision field.
    s.Pooled_RhoI = checkedSingle(checkedDiv(s.Sum_Ni, area));
    s.Mean_U = checkedDiv(s.Mean_U, n);

    // The second pass needs Mean_U from the first pass for the uranium deviations.
    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (!accepted(g, i)) continue;
        const double r = checkedDiv(g.Gr_RhoS[i], g.Gr_RhoI[i]);
        a.Ratio_Sum = checked(a.Ratio_Sum + r);
        // Weight w = 1/sqrt(1/Ns + 1/Ni). For example, Ns 4 and Ni 16 give 1/sqrt(0.3125) ≈ 1.789.
        // A zero-track grain held at Ns 1E-07 with Ni 10 gives about 3.16E-04, so it barely
        // counts.
        const double w = checkedDiv(1.0, checkedSqrt(checked(checkedDiv(1.0, g.Gr_Ns[i]) + checkedDiv(1.0, g.Gr_Ni[i]))));
        g.Gr_Ratio_W[i] = w;
        s.Sum_W_RhoI = checked(s.Sum_W_RhoI + w * g.Gr_RhoI[i]);
        s.Sum_W_RhoS = checked(s.Sum_W_RhoS + w * g.Gr_RhoS[i]);
        a.Sum_W_Ratio = checked(a.Sum_W_Ratio + w * r);
        a.Sum_W = checked(a.Sum_W + w);
        const double du = g.Gr_U[i] - s.Mean_U;
        s.U_Rel_SD = checked(s.U_Rel_SD + du * du);
    }
    // This is the ratio of the weighted density sums; Sum_W_Ratio/Sum_W is a separate weighted
    // mean that is used for Weighted_Age_2.
    a.WMean_Ratio = checkedDiv(s.Sum_W_RhoS, s.Sum_W_RhoI);
    a.Mean_Ratio = checkedDiv(a.Ratio_Sum, n);
    a.Pooled_Ratio = checkedDiv(s.Sum_Ns, s.Sum_Ni);
    // Sample standard deviation of the uranium as a percentage of its mean. For example, U of 10,
    // 20 and 30 gives a mean of 20 and sqrt(200/2) = 10, which is 50 %.
    s.U_Rel_SD = checkedDiv(checked(checkedSqrt(checkedDiv(s.U_Rel_SD, n - 1)) * 100), s.Mean_U);
}

// Central age by the iteration of Galbraith and Laslett for the proportion eta of
// spontaneous tracks and the dispersion sigma.
void centralAge(Adatok1& d) {
    Grain_Record& g = d.grains;
    Sample_Stats& s = d.stats;
    Age_Statistics& a = d.ages;

    // Stores m = Ns+Ni and the share y = Ns/m per grain, so that every pass of the iteration
    // reuses them.
    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (!accepted(g, i)) continue;
        const double m = checked(g.Gr_Ns[i] + g.Gr_Ni[i]);
        g.Gr_Ns_Plus_Ni[i] = m;
        s.Sum_Ns_Plus_Ni = checked(s.Sum_Ns_Plus_Ni + m);
        g.Gr_Ns_Frac[i] = checkedDiv(g.Gr_Ns[i], m);
    }

    a.Dispersion = kStartDispersion;
    // Eta starts at the pooled share of spontaneous tracks.
    a.Central_Eta = checkedDiv(s.Sum_Ns, s.Sum_Ns_Plus_Ni);
    for (int it = 0; it < kCentralIterations; ++it) {
        // The sums are reset on each pass; after the loop they hold the last pass, whose
        // Central_Sum_W ages() uses for the central-age error.
        s.Central_Sum_W = s.Central_Sum_WD2 = s.Central_Sum_WY = 0;
        const double eta = a.Central_Eta;
        const double sigma = a.Dispersion;
        const double binomial = eta * (1 - eta);
        for (int i = 1; i <= g.N_Crystals; ++i) {
            if (!accepted(g, i)) continue;
            const double m = g.Gr_Ns_Plus_Ni[i];
            const double y = g.Gr_Ns_Frac[i];
            // w = m / (eta(1-eta) + (m-1)·eta²(1-eta)²·sigma²). For example, eta 0.5, sigma 0.6
            // and m 11 give 11/(0.25+0.225) ≈ 23.16.
            const double w = checkedDiv(m, checked(binomial + (m - 1) * eta * eta * (1 - eta) * (1 - eta) * sigma * sigma));
            g.Gr_Central_W[i] = w;
            s.Central_Sum_W = checked(s.Central_Sum_W + w);
            s.Central_Sum_WD2 = checked(s.Central_Sum_WD2 + w * w * (y - eta) * (y - eta));
            s.Central_Sum_WY = checked(s.Central_Sum_WY + w * y);
        }
        // Sigma is rescaled by sqrt(Σw²(y-eta)²/Σw) with this pass's eta, and only then is eta
        // replaced by the weighted mean share.
        a.Dispersion = checked(sigma * checkedSqrt(checkedDiv(s.Central_Sum_WD2, s.Central_Sum_W)));
        a.Central_Eta = checkedDiv(s.Central_Sum_WY, s.Central_Sum_W);
    }
}

void ages(Adatok1& d) {
    const Calibration_Record& cal = d.calibration;
    Sample_Stats& s = d.stats;
    Age_Statistics& a = d.ages;
    const AgeMethod method = ageMethodFor(cal.Glass_Index);
    // Without an age method, none of the ages or errors below is recomputed, so they keep the
    // previous run's values.
    if (method == AgeMethod::None) return;

    const AgeEquation eq = ageEquationFor(cal);
    const double eta = a.Central_Eta;
    a.Pooled_Age = eq.age(a.Pooled_Ratio);
    a.Mean_Age = eq.age(a.Mean_Ratio);
    // The central age uses the ratio eta/(1-eta); for example, eta 0.4 gives a ratio of 0.667.
    a.Central_Age = eq.age(checkedDiv(eta, 1 - eta));
    a.Weighted_Age_1 = eq.age(a.WMean_Ratio);
    a.Weighted_Age_2 = eq.age(checkedDiv(a.Sum_W_Ratio, a.Sum_W));
    // The age of a unit ratio is formed only under the zeta method.
    if (method == AgeMethod::Zeta) s.Unit_Ratio_Age = eq.age(1);

    // Relative count variance of the pooled age. For example, ΣNs 100 and ΣNi 400 give 0.01 +
    // 0.0025 = 0.0125.
    const double counts = checked(checkedDiv(1.0, s.Sum_Ns) + checkedDiv(1.0, s.Sum_Ni));
    // Relative variance of the central age, taken from the final pass's Central_Sum_W.
    const double central = checkedDiv(1.0, checked(eta * eta * (1 - eta) * (1 - eta) * s.Central_Sum_W));
    // Under zeta, the 1/Nd and (Zeta_Err/Zeta)² terms enter both errors. Otherwise only the pooled
    // error gets the fluence's relative error, and the central error rests on its own variance
    // alone.
    if (method == AgeMethod::Zeta) {
        const double z = checkedDiv(static_cast<double>(cal.Zeta_Err), cal.Zeta);
        const double calib = checked(checkedDiv(1.0, cal.Nd) + z * z);
        a.Pooled_Age_Err = checked(a.Pooled_Age * checkedSqrt(checked(counts + calib)));
        a.Central_Age_Err = checked(a.Central_Age * checkedSqrt(checked(central + calib)));
    } else {
        const double f = checkedDiv(cal.Fluence_Err, cal.Fluence);
        a.Pooled_Age_Err = checked(a.Pooled_Age * checkedSqrt(checked(counts + f * f)));
        a.Central_Age_Err = checked(a.Central_Age * checkedSqrt(central));
    }
}

// Spread of the grain ages about the age of the mean ratio, with skewness and excess
// kurtosis. With three grains or fewer none of the three is defined: they are emptied,
// so that no value of an earlier sample stays on show. Without any spread the last two
// cannot be formed and keep their values.
void ageSpread(Adatok1& d) {
    const Grain_Record& g = d.grains;
    Sample_Stats& s = d.stats;
    Age_Statistics& a = d.ages;
    const double n = g.N_Accepted;
    if (g.N_Accepted < kFewestForSpread) {
        clearAgeSpread(a);
        return;
    }

    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (!accepted(g, i)) continue;
        // Deviations are taken about Mean_Age, the age of the mean ratio, not about the mean of
        // the grain ages.
        const double dev = g.Gr_Age[i] - a.Mean_Age;
        s.Age_Sq_Dev = checked(s.Age_Sq_Dev + dev * dev);
    }
    s.Age_SD = checkedSqrt(checkedDiv(s.Age_Sq_Dev, n - 1));
    // The standard error of the mean age is SD/sqrt(n).
    a.Mean_Age_Err = checkedDiv(s.Age_SD, std::sqrt(n));
    if (s.Age_SD == 0) return;

    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (!accepted(g, i)) continue;
        const double dev = g.Gr_Age[i] - a.Mean_Age;
        s.Age_Sum_D3 = checked(s.Age_Sum_D3 + dev * dev * dev);
        const double z = checkedDiv(dev, s.Age_SD);
        s.Age_Sum_D4 = checked(s.Age_Sum_D4 + z * z * z * z);
    }
    const double sd3 = checked(s.Age_SD * s.Age_SD * s.Age_SD);
    // Skewness = n·Σd³ / ((n-1)(n-2)·SD³).
    a.Skewness = checkedDiv(n * s.Age_Sum_D3, checked((n - 1) * (n - 2) * sd3));
    // Excess kurtosis. For example, with n = 4 the factors are 20/6 ≈ 3.333 on ΣZ⁴ and 27/2 = 13.5
    // subtracted.
    a.Kurtosis = checked(checkedDiv(n * (n + 1), (n - 1) * (n - 2) * (n - 3)) * s.Age_Sum_D4 -
                         checkedDiv(3 * (n - 1) * (n - 1), (n - 2) * (n - 3)));
}

// Mean goodness: the sum stops, and counts as 0, at the first accepted grain whose
// goodness reads as 0 (not given).
void goodness(Adatok1& d) {
    const Grain_Record& g = d.grains;
    Sample_Stats& s = d.stats;
    s.Goodness_Sum = 0;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (!accepted(g, i)) continue;
        const double v = g.Gr_Goodness[i].toNumber();
        if (v == 0) {
            s.Goodness_Sum = 0;
            break;
        }
        s.Goodness_Sum = checked(s.Goodness_Sum + v);
    }
    // The mean is floored; for example, goodness 3, 4 and 4 give 11/3 = 3.67, which becomes 3. A
    // zero mean, which includes the case after the break, shows kGoodnessNotDefined.
    const double mean = std::floor(checkedDiv(s.Goodness_Sum, g.N_Accepted));
    d.ages.Goodness_Mean = mean == 0 ? Value(kGoodnessNotDefined) : Value(mean);
}

void redraw(Adatok1& d, MainWindowPort& port) {
    // Spe_Recalc is set before the plots so that the spectrum is recalculated.
    d.flags.Spe_Recalc = true;
    port.SPcalculatePlot();
    port.XYplot();
    port.RADIALplot();
}

}  // namespace

std::string rejectionNote(const Grain_Record& g) {
    // No grain is rejected when N_Crystals does not exceed N_Accepted.
    if (g.N_Crystals <= g.N_Accepted) return {};
    std::string note = "     " + std::to_string(g.N_Crystals - g.N_Accepted) + " crystals rejected:";
    for (int i = 1; i <= g.N_Crystals; ++i)
        if (g.Reject_Flag[i] == 1) note += "  " + std::to_string(i);
    return note;
}

namespace ADATOK1 {

// The port is unused; the rounding works on stats alone.
void RoundScaleMax(Adatok1& d, MainWindowPort& /*port*/) { ft::RoundScaleMax(d.stats); }

void CalcStatistics(Adatok1& d, MainWindowPort& port) {
    const Grain_Record& g = d.grains;
    // Both lines are hidden first and are shown again only when there is a note.
    port.setVisible("Line3", false);
    port.setVisible("Line4", false);
    const std::string note = rejectionNote(g);
    if (!note.empty()) {
        port.setVisible("Line3", true);
        port.setVisible("Line4", true);
    }
    port.setCaption("lblXYwarn3", note);

    // Composite data carry fixed ages: no statistics, only the redraw.
    if (isComposite(d.flags.Data_State)) {
        redraw(d, port);
        return;
    }

    port.setCaption("Frame1", d.calibration.Mineral_Name + (d.flags.Data_State == dataState::kTwoDataFiles ? " (2 files)" : ""));
    d.flags.Recalc_Pending = false;
    // On every run except the first one, the X-Y plot is drawn before the statistics; clearing
    // First_Stat_Run makes later runs do so.
    if (!d.flags.First_Stat_Run) port.XYplot();
    d.flags.First_Stat_Run = false;

    try {
        // The order is fixed because each step reads the fields filled by the step before it.
        clearSums(d.stats, d.ages);
        sumsAndRatios(d);
        centralAge(d);
        ages(d);
        ageSpread(d);
        Khi_Square(d, port);
        // During a table run, the index is recorded in Table_Done and the goodness and redraw are
        // skipped.
        if (d.flags.Table_Index > 0) {
            d.tableRun.Table_Done = d.flags.Table_Index;
            return;
        }
        goodness(d);
    } catch (const CalcError&) {
        port.message(exclamation(kStatValuesError));
        return;
    }
    redraw(d, port);
}

}  // namespace ADATOK1

}  // namespace ft
