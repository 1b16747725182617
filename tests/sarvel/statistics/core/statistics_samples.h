#pragma once
// Samples of the statistics windows' tests; expected values come from
// tests/tools/statistics_reference.py.
#include <memory>

#include "sarvel/sample/core/grain_values.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/sarvel/sample/core/sample_calc_fixture.h"

namespace ft::testing {

// Eight grains: a zero-track grain, two grains of one ratio (5 and 4), grain 8 rejected.
inline std::unique_ptr<Adatok1> exampleA() {
    auto d = makeSample(zetaCalibration(), {{12, 30, 20}, {0, 15, 10}, {25, 40, 30}, {10, 20, 15}, {5, 10, 12},
                                            {40, 35, 25}, {18, 60, 30}, {30, 22, 20, 1}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    return d;
}

// A composite grain-age file: ages as read, no calibration.
inline std::unique_ptr<Adatok1> compositeB() {
    auto d = makeSample(Calibration_Record{}, {{15, 30, 1}, {22, 40, 1}, {9, 12, 1}, {30, 62, 1}, {8, 25, 1}});
    d->flags.Data_State = 6;
    const double ages[] = {61.25, 67.5, 93.3, 55.04, 38.95};
    const double errs[] = {18.02, 17.8, 41.7, 11.0, 15.1};
    for (int i = 1; i <= 5; ++i) {
        d->grains.Gr_Age[i] = ages[i - 1];
        d->grains.Gr_Age_Err[i] = errs[i - 1];
    }
    return d;
}

}  // namespace ft::testing
