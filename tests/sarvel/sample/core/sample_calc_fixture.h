#pragma once
// Samples and calibrations shared by the grain-value and statistics tests. The
// expected numbers of those tests come from tests/tools/grain_stats_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "tests/support/sample_presets.h"

namespace ft::testing {

using GrainIn = testing_support::GrainRow;

inline Calibration_Record zetaCalibration() { return testing_support::zetaReference().calibrationRecord(); }

inline Calibration_Record activationCalibration() {
    return testing_support::activationReference().calibrationRecord();
}

inline std::unique_ptr<Adatok1> makeSample(const Calibration_Record& cal, const std::vector<GrainIn>& grains) {
    return testing_support::zetaReference().calibration(cal).grains(grains).build();
}

// Relative comparison for values worked out by the reference script.
inline ::testing::AssertionResult nearRel(double actual, double expected, double rel = 1e-11) {
    const double tol = rel * std::max(std::fabs(expected), 1e-300);
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << " expected " << expected << " (rel "
                                         << (actual - expected) / expected << ")";
}

inline std::vector<GrainIn> sample300() { return testing_support::grains300(); }

}  // namespace ft::testing
