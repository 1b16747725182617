#pragma once
// Samples many tests share: the calibrations and settings whose grain values and
// statistics tests/tools/grain_stats_reference.py works out independently, its
// 300-grain sample (which the benchmarks time as well), and the first file of the
// combine-files tests.
#include <vector>

#include "tests/support/sample_builder.h"

namespace ft::testing_support {

// A lab's settings file: uranium of the glasses, range ratios and activation constants.
inline SampleBuilder& labSettings(SampleBuilder& b) {
    return b.glassUranium({0, 39.6, 37.0, 12.17, 15.0, 37.38, 0.823})
        .rangeRatios({0, 0.48, 0.52, 0.57})
        .activationConstants({0, 0.62, 0.9, 1.3});
}

// A loaded apatite sample of the zeta method (CN_5 glass, zeta 350 +- 10.3, RhoD 12.345
// from 5000 tracks, grid square 65.4 um2); grains still to be given.
inline SampleBuilder zetaReference() {
    SampleBuilder b;
    b.mineral("Apatite").glass("CN_5").zeta(350.0, 10.3f).rhoD(12.345, 5000).gridArea(65.4).geometryFactor(0.5)
        .physicalConstants().dataState(dataState::kSample);
    labSettings(b);
    return b;
}

// The same sample of another mineral by the activation method: fluence 1.2 +- 0.03,
// lambda F 0.846, grid square 50 um2, no Nd.
inline SampleBuilder activationReference() {
    SampleBuilder b = zetaReference();
    b.mineral("Other").activation(1.2, 0.03, 0.846).gridArea(50).calibrationEdit([](Calibration_Record& c) {
        c.Nd = 0;
    });
    return b;
}

// 300 grains: a linear congruential generator gives the counts and areas; grains 97,
// 194 and 291 are rejected; goodness 1 + i mod 5.
inline std::vector<GrainRow> grains300() {
    std::vector<GrainRow> out;
    unsigned long long state = 12345;
    auto draw = [&state]() {
        state = (state * 1103515245ULL + 12345ULL) % 2147483648ULL;
        return static_cast<int>(state >> 16);
    };
    for (int i = 1; i <= kMaxGrains; ++i) {
        const int ns = 10 + draw() % 40;
        const int ni = (ns * 8) / 5 + draw() % 35 - 17;
        const float area = static_cast<float>(5 + draw() % 40) + static_cast<float>(i % 2) * 0.25f;
        out.push_back({static_cast<double>(ns), static_cast<double>(ni), area, i % 97 == 0 ? 1.0f : 0.0f,
                       Value(static_cast<double>(1 + i % 5))});
    }
    return out;
}

// The loaded first file of the combine-files tests: apatite against CN_2, zeta 300 +- 10,
// RhoD 1 from 5000 tracks, grid square 64 um2.
inline SampleBuilder& firstFileCalibration(SampleBuilder& b) {
    return b.mineral("Apatite").glass("CN_2").zeta(300, 10).rhoD(1, 5000).gridArea(64).geometryFactor(0.5);
}
// Its settings: round uranium contents of the glasses, range ratios 1.
inline SampleBuilder& firstFileSettings(SampleBuilder& b) {
    return b.glassUranium({0, 39, 50, 12, 1, 2, 3}).rangeRatios({0, 1, 1, 1});
}

}  // namespace ft::testing_support
