#include "sarvel/sample/core/age_equation.h"

#include "sarvel/sample/core/checked_math.h"
#include "platform/core/units.h"

namespace ft {

using namespace calc;

AgeMethod ageMethodFor(short glassIndex) {
    if (glassIndex >= kFirstZetaGlass && glassIndex <= kLastZetaGlass) return AgeMethod::Zeta;
    if (glassIndex == kActivationGlass) return AgeMethod::Activation;
    return AgeMethod::None;
}

AgeEquation ageEquationFor(const Calibration_Record& cal) {
    AgeEquation eq;
    eq.method = ageMethodFor(cal.Glass_Index);
    eq.geometry = cal.Geom_Factor;
    eq.lambdaD = cal.Lambda_D;
    switch (eq.method) {
    case AgeMethod::Zeta:
        eq.factor = checked(cal.Lambda_D * cal.Zeta * cal.Rho_D * kRhoDUnit);
        break;
    case AgeMethod::Activation:
        eq.factor = checkedDiv(
            checked(cal.Lambda_D * cal.U_Iso_Ratio * cal.U235_Sigma * cal.Fluence * kFluenceUnit),
            checked(cal.Lambda_F * kLambdaFUnit));
        break;
    case AgeMethod::None:
        break;
    }
    return eq;
}

double AgeEquation::age(double ratio) const {
    const double x = checked(1.0 + checked(geometry * factor * ratio));
    return checkedDiv(checkedDiv(checkedLog(x), lambdaD), kYearsPerMa);
}

}  // namespace ft
