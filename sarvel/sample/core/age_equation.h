#pragma once
// The fission-track age equation shared by the grain values and the sample statistics:
// T(R) = ln(1 + g * F * R) / Lambda_D / 1e6 Ma, R the ratio of spontaneous to induced
// tracks (or densities), g the geometry factor and F the calibration factor of the
// method.
#include "sarvel/sample/core/sample_model.h"

namespace ft {

enum class AgeMethod { None, Zeta, Activation };

// Glass 1..6 means the zeta method, 7 the activation method; anything else (composite
// grain-age data, a closed sample) has no age equation.
AgeMethod ageMethodFor(short glassIndex);

struct AgeEquation {
    AgeMethod method = AgeMethod::None;
    double factor = 0;    // F: zeta method Lambda_D * Zeta * Rho_D * 1e5; activation K
    double geometry = 0;  // g
    double lambdaD = 0;   // 1/year

    // Throws CalcError where the logarithm or a division fails.
    double age(double ratio) const;
};

// Throws CalcError when the factor cannot be formed (activation method with no
// Lambda_F, overflow).
AgeEquation ageEquationFor(const Calibration_Record& cal);

}  // namespace ft
