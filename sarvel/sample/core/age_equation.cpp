/*
 * Builds the fission-track age equation from a calibration record. The glass index picks the
 * method, and the method's factor is formed through checked arithmetic, so a failed step throws
 * CalcError instead of storing a non-finite factor. AgeEquation::age then evaluates the equation
 * for a given ratio, with the stored values, in Ma.
 */
#include "sarvel/sample/core/age_equation.h"

#include "sarvel/sample/core/checked_math.h"
#include "grain_tools/core/grain_age_equation.h"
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
        eq.factor = checked(zetaAgeFactor(cal.Lambda_D, cal.Zeta, cal.Rho_D));
        break;
    case AgeMethod::Activation:
        checked(cal.Lambda_F);  // an infinite Lambda_F fails too, rather than giving a factor of 0
        eq.factor = checked(
            activationAgeFactor(cal.Lambda_D, cal.U_Iso_Ratio, cal.U235_Sigma, cal.Fluence, cal.Lambda_F));
        break;
    case AgeMethod::None:
        // Without a method the factor stays 0, and only the geometry and Lambda_D are copied.
        break;
    }
    return eq;
}

double AgeEquation::age(double ratio) const {
    // Any failing step leaves the result non-finite.
    return checked(grainAgeYears(geometry, factor, ratio, lambdaD) / kYearsPerMa);
}

}  // namespace ft
