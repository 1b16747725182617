#pragma once
// The benchmarks time the tests' 300-grain apatite sample (zeta method).
#include "sarvel/sample/core/adatok1.h"
#include "tests/support/sample_presets.h"

namespace ftbench {

// Puts the calibration, the lab settings and grains 1..300 into d; three grains are
// deselected.
inline void fillSample300(ft::Adatok1& d) {
    using namespace ft::testing_support;
    zetaReference().grains(grains300()).applyTo(d);
}

}  // namespace ftbench
