#pragma once
// Samples and calibrations shared by the grain-value and statistics tests. The
// expected numbers of those tests come from tests/tools/grain_stats_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/core/adatok1.h"

namespace ft::testing {

struct GrainIn {
    double ns;
    double ni;
    float area;
    float reject = 0;
    Value goodness = Value();
};

inline Calibration_Record zetaCalibration() {
    Calibration_Record c;
    c.Mineral_Name = "Apatite";
    c.Mineral_Index = 1;
    c.Glass_Name = "CN_5";
    c.Glass_Index = 3;
    c.Zeta = 350.0;
    c.Zeta_Err = 10.3f;
    c.Rho_D = 12.345;
    c.Nd = 5000;
    c.Grid_Area = 65.4;
    c.Geom_Factor = 0.5;
    c.Lambda_D = 1.55125e-10;
    c.U_Iso_Ratio = 0.0072527;
    c.U235_Sigma = 5.802e-22;
    return c;
}

inline Calibration_Record activationCalibration() {
    Calibration_Record c = zetaCalibration();
    c.Mineral_Name = "Other";
    c.Mineral_Index = 4;
    c.Glass_Name = "Activation";
    c.Glass_Index = 7;
    c.Zeta = 1.2;  // activation files carry the fluence here too
    c.Fluence = 1.2;
    c.Fluence_Err = 0.03;
    c.Lambda_F = 0.846;
    c.Grid_Area = 50.0;
    c.Nd = 0;  // not used by the activation method
    return c;
}

inline std::unique_ptr<Adatok1> makeSample(const Calibration_Record& cal, const std::vector<GrainIn>& grains) {
    auto d = std::make_unique<Adatok1>();
    d->calibration = cal;
    d->settings.Glass_U = {0, 39.6, 37.0, 12.17, 15.0, 37.38, 0.823};
    d->settings.Range_Ratio = {0, 0.48, 0.52, 0.57};
    d->settings.Acti_Const = {0, 0.62, 0.9, 1.3};
    d->flags.Data_State = 2;
    Grain_Record& g = d->grains;
    int i = 0;
    for (const GrainIn& in : grains) {
        ++i;
        g.Gr_Label[i] = 1 + i / 1000.0;
        g.Gr_Ns[i] = in.ns;
        g.Gr_Ni[i] = in.ni;
        g.Gr_Area[i] = in.area;
        g.Reject_Flag[i] = in.reject;
        g.Gr_Goodness[i] = in.goodness;
        if (in.reject < 1) ++g.N_Accepted;
    }
    g.N_Crystals = i;
    return d;
}

// Relative comparison for values worked out by the reference script.
inline ::testing::AssertionResult nearRel(double actual, double expected, double rel = 1e-11) {
    const double tol = rel * std::max(std::fabs(expected), 1e-300);
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << " expected " << expected << " (rel "
                                         << (actual - expected) / expected << ")";
}

// The 300-grain sample: a linear congruential generator gives the counts and areas;
// grains 97, 194 and 291 are rejected; goodness 1 + i mod 5.
inline std::vector<GrainIn> sample300() {
    std::vector<GrainIn> out;
    unsigned long long state = 12345;
    auto draw = [&state]() {
        state = (state * 1103515245ULL + 12345ULL) % 2147483648ULL;
        return static_cast<int>(state >> 16);
    };
    for (int i = 1; i <= 300; ++i) {
        const int ns = 10 + draw() % 40;
        const int ni = (ns * 8) / 5 + draw() % 35 - 17;
        const float area = static_cast<float>(5 + draw() % 40) + static_cast<float>(i % 2) * 0.25f;
        out.push_back({static_cast<double>(ns), static_cast<double>(ni), area, i % 97 == 0 ? 1.0f : 0.0f,
                       Value(static_cast<double>(1 + i % 5))});
    }
    return out;
}

}  // namespace ft::testing
