#pragma once
// A small apatite sample (zeta method) whose values the reference scripts in
// tests/tools work out independently; shared by the result-copy and data-table tests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/core/adatok1.h"
#include "common/core/grain_values.h"
#include "tests/main_window/core/main_window_names.h"

namespace ft::testsample {

struct Counts {
    double ns, ni;
    float area;
};

// Six grains of apatite, zeta method; grain 2 has no spontaneous track (held as 1E-07).
inline const std::vector<Counts> kSixGrains{{12, 34, 20}, {1e-7, 17, 25}, {45, 88, 16},
                                     {20, 40, 30}, {33, 51, 22},   {8, 30, 18}};

inline std::unique_ptr<Adatok1> zetaSample(const std::vector<Counts>& grains, const std::vector<int>& rejected = {}) {
    auto s = std::make_unique<Adatok1>();
    Calibration_Record& c = s->calibration;
    c.Mineral_Name = "Apatite";
    c.Mineral_Index = 1;
    c.Glass_Name = "CN_5";
    c.Glass_Index = 3;
    c.Zeta = 350.5;
    c.Zeta_Err = 12.3f;
    c.Rho_D = 10.12;
    c.Nd = 2345;
    c.Grid_Area = 100;
    c.Geom_Factor = 0.5;
    c.Lambda_D = 1.55125e-10;
    c.U_Iso_Ratio = 0.0072527;
    c.U235_Sigma = 5.802e-22;
    s->settings.Glass_U = {0, 39.6, 37.0, 12.17, 15.0, 37.38, 0.823};
    s->settings.Range_Ratio = {0, 0.48, 0.52, 0.57};
    s->header = {"Loc", "Code", "Petro", "Strat", "IRR-07", "Observer", "12.05.2003", "Micro"};
    s->files.Data_File_Name = "sample.apa";
    s->flags.Data_State = 2;
    s->flags.First_Stat_Run = true;
    Grain_Record& g = s->grains;
    int i = 0;
    for (const Counts& k : grains) {
        ++i;
        g.Gr_Ns[i] = k.ns;
        g.Gr_Ni[i] = k.ni;
        g.Gr_Area[i] = k.area;
        if (k.ns < 1) ++g.N_Zero_Ns;
    }
    g.N_Crystals = i;
    for (int r : rejected) g.Reject_Flag[r] = 1;
    g.N_Accepted = g.N_Crystals - static_cast<int>(rejected.size());
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*s, port);
    EXPECT_TRUE(port.messages.empty()) << port.messages.front().text;
    return s;
}

}  // namespace ft::testsample
