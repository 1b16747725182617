#pragma once
// Samples for the X-Y plot and result panel tests: a state after start-up with a
// zeta calibration, grains given directly (plot tests) or computed through the
// recalculation chain (panel tests).
#include <string>
#include <vector>

#include "common/core/adatok1.h"
#include "common/core/grain_values.h"
#include "tests/main_window/core/main_window_names.h"
#include "common/core/startup.h"

namespace ft::test {

inline void startState(Adatok1& d) {
    ADATOK1::Main(d, "/nonexistent/program");
    d.settings.Glass_U[1] = 39.0;
    d.settings.Range_Ratio[1] = 0.52;
    Calibration_Record& c = d.calibration;
    c.Mineral_Name = "Apatite";
    c.Mineral_Index = 1;
    c.Glass_Name = "CN_1";
    c.Glass_Index = 1;
    c.Zeta = 350;
    c.Zeta_Err = 10;
    c.Rho_D = 10;
    c.Nd = 5000;
    c.Grid_Area = 100;
    c.Geom_Factor = 0.5;
    d.header.Locality = "Mecsek";
    d.header.Sample_Code = "MK-7";
    d.header.Petrography = "sandstone";
    d.header.Stratigraphy = "Triassic";
    d.header.Sample_Irr_Code = "IRR-12";
    d.files.Data_File_Name = "mk7.apa";
    d.flags.Data_State = 2;
}

// X-Y tests: the plotted arrays set directly (RhoI horizontal, RhoS vertical by
// default); everything else of the grain stays 0.
struct XYPoint {
    double rhoI, rhoS;
    float reject = 0;
};

inline void setPoints(Adatok1& d, const std::vector<XYPoint>& pts) {
    Grain_Record& g = d.grains;
    g.N_Crystals = static_cast<int>(pts.size());
    g.N_Accepted = 0;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        const XYPoint& p = pts[static_cast<std::size_t>(i - 1)];
        g.Gr_RhoI[i] = p.rhoI;
        g.Gr_RhoS[i] = p.rhoS;
        g.Reject_Flag[i] = p.reject;
        if (p.reject < 1) ++g.N_Accepted;
    }
}

// Panel tests: counts, areas and goodness of six grains, run through CalcBasicValues.
struct CountRow {
    double ns, ni;
    float area;
    double goodness;
};

inline const std::vector<CountRow>& sixGrains() {
    static const std::vector<CountRow> rows = {{30, 60, 50, 3}, {45, 70, 60, 4}, {12, 40, 30, 4},
                                               {60, 80, 70, 5}, {25, 50, 40, 3}, {38, 55, 45, 4}};
    return rows;
}

inline void loadCounts(Adatok1& d, MainRecordingPort& port, const std::vector<CountRow>& rows,
                       const std::vector<int>& deselected = {}) {
    Grain_Record& g = d.grains;
    g.N_Crystals = static_cast<int>(rows.size());
    for (int i = 1; i <= g.N_Crystals; ++i) {
        const CountRow& r = rows[static_cast<std::size_t>(i - 1)];
        g.Gr_Label[i] = i;
        g.Gr_Ns[i] = r.ns;
        g.Gr_Ni[i] = r.ni;
        g.Gr_Area[i] = r.area;
        g.Gr_Goodness[i] = r.goodness;
        g.Reject_Flag[i] = 0;
    }
    for (int i : deselected) g.Reject_Flag[i] = 1;
    g.N_Accepted = g.N_Crystals - static_cast<int>(deselected.size());
    ADATOK1::CalcBasicValues(d, port);
}

}  // namespace ft::test
