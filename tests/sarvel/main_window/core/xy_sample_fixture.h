#pragma once
// Samples for the X-Y plot and result panel tests: a state after start-up with a
// zeta calibration, grains given directly (plot tests) or computed through the
// recalculation chain (panel tests).
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/grain_values.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/startup.h"
#include "tests/support/sample_builder.h"

namespace ft::test {

inline void startState(Adatok1& d) {
    testing_support::SampleBuilder()
        .startUp()
        .mineral("Apatite")
        .glass("CN_1")
        .zeta(350, 10)
        .rhoD(10, 5000)
        .gridArea(100)
        .geometryFactor(0.5)
        .edit([](Adatok1& a) {
            a.settings.Glass_U[1] = 39.0;
            a.settings.Range_Ratio[1] = 0.52;
        })
        .header({"Mecsek", "MK-7", "sandstone", "Triassic", "IRR-12", "", "", ""})
        .dataFile("mk7.apa")
        .dataState(dataState::kSample)
        .applyTo(d);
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
    testing_support::SampleBuilder b;
    for (const CountRow& r : rows) b.grain({r.ns, r.ni, r.area, 0, Value(r.goodness)});
    b.rejected(deselected).applyTo(d);
    ADATOK1::CalcBasicValues(d, port);
}

}  // namespace ft::test
