#include "sarvel/sample/core/grain_values.h"

#include <algorithm>

#include "sarvel/sample/core/age_equation.h"
#include "sarvel/sample/core/checked_math.h"
#include "sarvel/sample/core/negative_input.h"
#include "sarvel/sample/core/round_scale.h"
#include "sarvel/sample/core/sample_statistics.h"
#include "platform/core/message.h"
#include "platform/core/units.h"

namespace ft {

using namespace calc;

namespace {

constexpr double kHalfTrack = 0.5;       // spectrum spread of a zero-track grain
constexpr double kHalfTrackTerm = 0.5;   // its first error term (taken as is, not 1/0.5)
constexpr double kNoAgeYet = 1000000000; // start of the search for the youngest age

template <std::size_t N>
double element(const std::array<double, N>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) throw CalcError{};
    return list[static_cast<std::size_t>(index)];
}

// The last grain whose values are computed here: appended grain-age grains keep the
// ages they were read with.
int lastComputedGrain(const Adatok1& d) {
    const Data_State_Code state = d.flags.Data_State;
    if (state == dataState::kSampleWithGrainAgeFile || state == dataState::kSampleWithComposite)
        return std::clamp(d.second.N_Crystals_First, 0, d.grains.N_Crystals);
    return d.grains.N_Crystals;
}

// Relative variance of the calibration: 1/Nd + (zeta error / zeta)^2 for the zeta
// method, (fluence error / fluence)^2 for the activation method.
double calibrationTerm(const Calibration_Record& cal, AgeMethod method) {
    if (method == AgeMethod::Zeta) {
        const double z = checkedDiv(static_cast<double>(cal.Zeta_Err), cal.Zeta);
        return checked(checkedDiv(1.0, cal.Nd) + z * z);
    }
    const double f = checkedDiv(cal.Fluence_Err, cal.Fluence);
    return checked(f * f);
}

// A negative count, area or calibration value fails like a zero divisor does.
void requireNotNegative(double x) {
    if (isNegativeInput(x)) throw CalcError{};
}

// The calibration values the method uses.
void checkCalibration(const Calibration_Record& cal, AgeMethod method) {
    requireNotNegative(cal.Grid_Area);
    if (method == AgeMethod::Zeta) {
        requireNotNegative(cal.Zeta);
        requireNotNegative(cal.Rho_D);
        requireNotNegative(cal.Nd);
    } else {
        requireNotNegative(cal.Fluence);
    }
}

void computeGrain(Adatok1& d, int i) {
    Grain_Record& g = d.grains;
    const Calibration_Record& cal = d.calibration;

    requireNotNegative(g.Gr_Area[i]);
    const double area = checked(static_cast<double>(g.Gr_Area[i]) * cal.Grid_Area * kAreaUnit);
    g.Gr_RhoS[i] = checkedDiv(g.Gr_Ns[i], area);
    g.Gr_RhoI[i] = checkedDiv(g.Gr_Ni[i], area);
    requireNotNegative(g.Gr_Ns[i]);
    requireNotNegative(g.Gr_Ni[i]);
    const AgeEquation eq = ageEquationFor(cal);
    g.Gr_Age[i] = eq.age(checkedDiv(g.Gr_Ns[i], g.Gr_Ni[i]));
    if (g.Gr_Ns[i] == 0) g.Gr_Ns[i] = kZeroTrackNs;

    const double ns = g.Gr_Ns[i];
    const double ni = g.Gr_Ni[i];
    const double rel = checked(checkedDiv(1.0, ns) + checkedDiv(1.0, ni) + calibrationTerm(cal, eq.method));
    g.Gr_Age_Err[i] = checked(g.Gr_Age[i] * checkedSqrt(rel));

    // "Other" minerals take the apatite constant.
    const int m = cal.Mineral_Index == kOtherMineral ? kApatite : cal.Mineral_Index;
    const Settings_Record& set = d.settings;
    if (eq.method == AgeMethod::Zeta) {
        g.Gr_U[i] = checked(checkedDiv(g.Gr_RhoI[i], cal.Rho_D) * element(set.Glass_U, cal.Glass_Index) *
                            element(set.Range_Ratio, m));
    } else {
        g.Gr_U[i] = checked(checkedDiv(g.Gr_RhoI[i], cal.Fluence) * element(set.Acti_Const, m));
    }
}

// Spectrum age of grain i; a zero-track grain sits at age 0 with the spread of the
// age that half a track would give.
void spectrumAge(Adatok1& d, int i) {
    const Grain_Record& g = d.grains;
    Spectrum_Model& sp = d.spectrum;
    sp.Stat_Age[i] = g.Gr_Age[i];
    sp.Stat_Age_Err[i] = g.Gr_Age_Err[i];
    if (g.Gr_Ns[i] < 1) {
        const double ni = g.Gr_Ni[i];
        const AgeEquation eq = ageEquationFor(d.calibration);
        const double halfAge = eq.age(checkedDiv(kHalfTrack, ni));
        const double rel = checked(kHalfTrackTerm + checkedDiv(1.0, ni) + calibrationTerm(d.calibration, eq.method));
        sp.Stat_Age_Err[i] = checked(halfAge * checkedSqrt(rel));
        sp.Stat_Age[i] = 0;
    }
}

void basicValues(Adatok1& d, MainWindowPort& port) {
    Grain_Record& g = d.grains;
    const AgeMethod method = ageMethodFor(d.calibration.Glass_Index);
    const int last = lastComputedGrain(d);

    if (method != AgeMethod::None) {
        checkCalibration(d.calibration, method);
        for (int i = 1; i <= last; ++i) computeGrain(d, i);
    }

    // The radial plot's reference age: the mean grain age of the accepted grains.
    Radial_Model& rad = d.radial;
    rad.RAD_Central_Calc = 0;
    for (int i = 1; i <= g.N_Crystals; ++i)
        if (g.Reject_Flag[i] < 1) rad.RAD_Central_Calc = checked(rad.RAD_Central_Calc + g.Gr_Age[i]);
    rad.RAD_Central_Calc = checkedDiv(rad.RAD_Central_Calc, g.N_Accepted);
    rad.RAD_Central = rad.RAD_Central_Calc;

    if (method != AgeMethod::None)
        for (int i = 1; i <= last; ++i) spectrumAge(d, i);

    Spectrum_Model& sp = d.spectrum;
    sp.Age_Max = 0;
    sp.Age_Min = kNoAgeYet;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (!(g.Reject_Flag[i] < 1)) continue;
        if (sp.Stat_Age[i] > sp.Age_Max) sp.Age_Max = sp.Stat_Age[i];
        if (sp.Stat_Age[i] < sp.Age_Min) sp.Age_Min = sp.Stat_Age[i];
    }

    Sample_Stats& s = d.stats;
    s.Round_Max = sp.Age_Max;
    s.Round_Min = sp.Age_Min;
    ADATOK1::RoundScaleMax(d, port);
    sp.Spe_Scale_Max = s.Round_Max;
    port.setCaption("lblSpe3", plainDecimal(s.Round_Max));
    d.speOptions.Spe_Max_Last = s.Round_Max;
    if (s.Round_Min == 0) s.Round_Min = 1;
    d.speOptions.Spe_Log_Min = s.Round_Min;
}

}  // namespace

namespace ADATOK1 {

void CalcBasicValues(Adatok1& d, MainWindowPort& port) {
    try {
        basicValues(d, port);
    } catch (const CalcError&) {
        port.message(exclamation(kBasicValuesError));
        return;
    }
    CalcStatistics(d, port);
}

}  // namespace ADATOK1

}  // namespace ft
