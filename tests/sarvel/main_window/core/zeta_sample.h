#pragma once
// A small apatite sample (zeta method) whose values the reference scripts in
// tests/tools work out independently; shared by the result-copy and data-table tests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/grain_values.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/sample_presets.h"

namespace ft::testsample {

using Counts = testing_support::GrainRow;

// Six grains of apatite, zeta method; grain 2 has no spontaneous track (held as 1E-07).
inline const std::vector<Counts> kSixGrains{{12, 34, 20}, {1e-7, 17, 25}, {45, 88, 16},
                                     {20, 40, 30}, {33, 51, 22},   {8, 30, 18}};

inline std::unique_ptr<Adatok1> zetaSample(const std::vector<Counts>& grains, const std::vector<int>& rejected = {}) {
    auto s = testing_support::SampleBuilder()
                 .mineral("Apatite")
                 .glass("CN_5")
                 .zeta(350.5, 12.3f)
                 .rhoD(10.12, 2345)
                 .gridArea(100)
                 .geometryFactor(0.5)
                 .physicalConstants()
                 .apply(testing_support::labSettings)
                 .header({"Loc", "Code", "Petro", "Strat", "IRR-07", "Observer", "12.05.2003", "Micro"})
                 .dataFile("sample.apa")
                 .dataState(dataState::kSample)
                 .edit([](Adatok1& a) { a.flags.First_Stat_Run = true; })
                 .grains(grains)
                 .rejected(rejected)
                 .build();
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*s, port);
    EXPECT_TRUE(port.messages.empty()) << port.messages.front().text;
    return s;
}

}  // namespace ft::testsample
