#pragma once
// The four misfits between a model's cumulative probabilities F_1..F_N at the sorted
// ages a_1..a_N and the measured cumulative fractions. Every grain is one step, ties
// and rejected grains included.
#include "qualto/model/core/model_arrays.h"

namespace ft::qto {

// Sum of (i/N - F_i)^2: a plain sum, no mean, no root.
double rmsMisfit(int n, const CdfArray& f);

// Sum w_i |i/N - F_i| / sum w_i with w_i = 1/(e_i/a_i). A grain with age or error 0 has
// weight 0 (it drops out of both sums); the misfit is 0 when the weights sum to 0.
double w1Misfit(int n, const GrainArray<double>& ages, const GrainArray<double>& errors, const CdfArray& f);

// Weighted by the grain density: over i = 2..N-2 with the span T_i = a_(i+2) - a_(i-2)
// (a_0 = 0; a span of 0 counts as 0.01), sum |i/N - F_i|/T_i / sum 1/T_i. 0 for N <= 5
// and when the reciprocal spans sum to 0. lastSpan receives the last T_i.
double w2Misfit(int n, const GrainArray<double>& ages, const CdfArray& f, double& lastSpan);

// The Kolmogorov-Smirnov distance against (i - 1)/N.
double ksDistance(int n, const CdfArray& f);

// Its probability by the alternating series 2 sum (-1)^(j-1) exp(-2 lambda^2 j^2),
// lambda = D sqrt(N), summed to at most kKsMaxTerms terms and stopped after a term
// whose magnitude is at most 0.001 of the previous one's or 1e-8 of the sum so far. A
// series that does not stop (D near 0) stands for perfect agreement: 1.
inline constexpr int kKsMaxTerms = 10000;
double ksProbability(double d, int n);

// The number of terms ksProbability sums for D and N (kKsMaxTerms when it never stops).
int ksTermsSummed(double d, int n);

}  // namespace ft::qto
