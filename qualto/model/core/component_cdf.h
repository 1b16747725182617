#pragma once
// The cumulative probability of one component of the mixture at an age: the normal
// distribution by the rational approximation of Abramowitz and Stegun 26.2.16 (with its
// own constants, so that fits and tables match the published program values), or the
// Laplace distribution whose spread is the scale of its exponential tails.
namespace ft::qto {

inline constexpr short kNormal = 0;   // Distr_Type "Gaussian"
inline constexpr short kLaplace = 1;  // Distr_Type "Laplace"

// A spread of 0 is evaluated as this (Ma), wherever a component is built.
inline constexpr double kZeroSpreadStandIn = 0.1;

// The spread as a component uses it: 0 becomes kZeroSpreadStandIn.
double usableSpread(double spread);

// Normal: z = (x - m)/s, t = 1/(1 + 0.33267|z|), Q = phi(z)(0.4361836t - 0.1201676t^2
// + 0.937298t^3); 1 - Q above the mean (strictly), Q otherwise, so the mean itself gets
// a little less than one half.
double normalCdf(double x, double mean, double spread);
// Laplace: 1/2 (1 + sgn(x - m)(1 - exp(-|x - m|/s))); exactly one half at the mean.
double laplaceCdf(double x, double mean, double spread);
// Either of them by Distr_Type, with the zero-spread rule applied first.
double componentCdf(double x, double mean, double spread, short distrType);

}  // namespace ft::qto
