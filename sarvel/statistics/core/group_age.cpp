/*
 * Turns any CalcError from the checked age equation or error arithmetic into an empty optional, so
 * callers test for a value instead of catching.
 */
#include "sarvel/statistics/core/group_age.h"

#include "sarvel/sample/core/age_equation.h"
#include "sarvel/sample/core/checked_math.h"

namespace ft {

using namespace calc;

std::optional<double> groupAge(const Calibration_Record& cal, double ratio) {
    try {
        return ageEquationFor(cal).age(checked(ratio));
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

std::optional<double> groupAgeError(const Calibration_Record& cal, double age, double sumNs, double sumNi) {
    try {
        double rel = 0;
        if (ageMethodFor(cal.Glass_Index) == AgeMethod::Activation) {
            rel = checkedDiv(cal.Fluence_Err, cal.Fluence);
        } else {
            rel = checkedDiv(static_cast<double>(cal.Zeta_Err), cal.Zeta);
        }
        // Example: sums of 100 and 400 with a 5% zeta error give 0.01 + 0.0025 + 0.0025 = 0.015,
        // so the error is about 0.1225 times the age.
        const double terms = checked(checkedDiv(1.0, sumNs) + checkedDiv(1.0, sumNi) + rel * rel);
        return checked(age * checkedSqrt(terms));
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

}  // namespace ft
