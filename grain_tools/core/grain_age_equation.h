#pragma once
// The fission-track age equation of the external-detector method, in years:
//   t = ln(1 + g * F * R) / Lambda_D
// R the ratio of spontaneous to induced tracks (or densities), g the geometry factor
// and F the calibration factor of the method. Nothing is checked here: where the
// logarithm or a division fails the result is not finite, and the caller decides what
// that means.
#include "platform/core/units.h"

namespace ft {

// F of the zeta method: Lambda_D * Zeta * Rho_D, Rho_D in kRhoDUnit.
double zetaAgeFactor(double lambdaD, double zeta, double rhoD);

// F of the activation method: Lambda_D * (235U/238U) * sigma(235U) * fluence / Lambda_F,
// the fluence in kFluenceUnit and Lambda_F in kLambdaFUnit.
double activationAgeFactor(double lambdaD, double uIsoRatio, double u235Sigma, double fluence, double lambdaF);

// The age in years, the product formed as (g * F) * R.
double grainAgeYears(double geometry, double factor, double ratio, double lambdaD);

// The age in years of a product g * F * R the caller formed in an order of its own.
double grainAgeYearsOfProduct(double product, double lambdaD);

}  // namespace ft
