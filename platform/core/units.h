#pragma once
// The units the programs hold their calibration and counting values in, and the
// factors that carry them to the units of the files and the age equation.

namespace ft {

// Rho_D is held in 1e5 tracks/cm2: tracks/cm2 per unit of Rho_D.
inline constexpr double kRhoDUnit = 100000;
// Grid squares times the square's area in um2, times this, is the counted area in the
// unit that gives track densities in 1e5 tracks/cm2.
inline constexpr double kAreaUnit = 0.001;
// um2 per cm2.
inline constexpr double kSquareCmToUm2 = 1e8;
// The fluence is entered in 1e16 n/cm2 and Lambda_F in 1e-16 per year.
inline constexpr double kFluenceUnit = 1E+16;
inline constexpr double kLambdaFUnit = 1E-16;
// Ages are computed in years and shown in Ma.
inline constexpr double kYearsPerMa = 1000000;

}  // namespace ft
