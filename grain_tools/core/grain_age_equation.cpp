#include "grain_tools/core/grain_age_equation.h"

#include <cmath>

namespace ft {

double zetaAgeFactor(double lambdaD, double zeta, double rhoD) { return lambdaD * zeta * rhoD * kRhoDUnit; }

double activationAgeFactor(double lambdaD, double uIsoRatio, double u235Sigma, double fluence, double lambdaF) {
    return lambdaD * uIsoRatio * u235Sigma * fluence * kFluenceUnit / (lambdaF * kLambdaFUnit);
}

double grainAgeYears(double geometry, double factor, double ratio, double lambdaD) {
    return grainAgeYearsOfProduct(geometry * factor * ratio, lambdaD);
}

double grainAgeYearsOfProduct(double product, double lambdaD) { return std::log(1 + product) / lambdaD; }

}  // namespace ft
