#pragma once
// A 300-grain apatite sample (zeta method) with counts drawn by a fixed sequence,
// shared by the benchmarks.
#include "common/core/adatok1.h"

namespace ftbench {

// Fills the calibration and grains 1..300 of d; a few grains are deselected.
inline void fillSample300(ft::Adatok1& d) {
    ft::Calibration_Record& c = d.calibration;
    c.Mineral_Name = "Apatite";
    c.Mineral_Index = 1;
    c.Glass_Name = "CN_5";
    c.Glass_Index = 3;
    c.Zeta = 350;
    c.Zeta_Err = 10.3f;
    c.Rho_D = 12.345;
    c.Nd = 5000;
    c.Grid_Area = 65.4;
    c.Geom_Factor = 0.5;
    c.Lambda_D = 1.55125e-10;
    c.U_Iso_Ratio = 0.0072527;
    c.U235_Sigma = 5.802e-22;
    d.settings.Glass_U = {0, 39.6, 37.0, 12.17, 15.0, 37.38, 0.823};
    d.settings.Range_Ratio = {0, 0.48, 0.52, 0.57};
    d.flags.Data_State = 2;
    unsigned long long state = 12345;
    auto draw = [&state]() {
        state = (state * 1103515245ULL + 12345ULL) % 2147483648ULL;
        return static_cast<int>(state >> 16);
    };
    ft::Grain_Record& g = d.grains;
    g.N_Accepted = 0;
    for (int i = 1; i <= ft::kMaxGrains; ++i) {
        g.Gr_Ns[i] = 10 + draw() % 40;
        g.Gr_Ni[i] = (static_cast<int>(g.Gr_Ns[i]) * 8) / 5 + draw() % 35 - 17;
        g.Gr_Area[i] = static_cast<float>(5 + draw() % 40);
        g.Gr_Goodness[i] = 1.0 + i % 5;
        g.Reject_Flag[i] = i % 97 == 0 ? 1.0f : 0.0f;
        if (g.Reject_Flag[i] < 1) ++g.N_Accepted;
    }
    g.N_Crystals = ft::kMaxGrains;
}

}  // namespace ftbench
