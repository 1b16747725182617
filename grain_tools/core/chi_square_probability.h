#pragma once
// The probability of a chi-square value, which every chi-square test of both programs
// shares with its work values.
#include <optional>

namespace ft {

// Work values of the probability, shared by every user of it (each use overwrites them).
struct Chi_Square_Work {
    double Chi_Fs = 0, Chi_Fi = 0;   // shares of spontaneous and induced tracks
    int Chi_Nu = 0;                  // degrees of freedom, then the running series index
    int Chi_Nu0 = 0;                 // the degrees of freedom
    double Chi_R = 0;                // double factorial of the degrees of freedom
    double Chi_K = 0, Chi_J = 0, Chi_L = 0, Chi_M = 0;
    // Their logarithms: Chi_R, Chi_K, Chi_L and Chi_M above may saturate.
    double Chi_Ln_R = 0, Chi_Ln_K = 0, Chi_Ln_L = 0, Chi_Ln_M = 0;
    bool operator==(const Chi_Square_Work&) const = default;
};

// Probability in percent that a chi-square of at least c arises with nu degrees of
// freedom: the upper tail Q(nu/2, c/2) of the chi-square distribution. Where the power
// series of the lower tail that the statistics windows have always used stays within the
// double range, its result is kept (its pi of 3.1415927 and its stop at the first term
// below 1E-05 included); beyond, the exact tail is given. Never below 0 or above 100; a
// chi-square of 0 gives 100. The cost does not grow with c. Fills the work values as the
// series leaves them (beyond its range the sum and term stay 1 and the index at nu).
// nullopt for a negative or non-finite c or negative degrees of freedom.
std::optional<double> chiSquareProbability(Chi_Square_Work& work, double c, int nu);

}  // namespace ft
