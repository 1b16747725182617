#pragma once
// Rounding of plot limits: a maximum up and a minimum down to 1, 2, 5 or 10 times a
// power of ten (Qualto's age axis rounds its maximum up in finer steps), and the plain
// decimal text the scales show.
#include <array>
#include <span>
#include <string>

namespace ft {

// Input and output of the rounding, then its work values.
struct Scale_Rounding {
    double Round_Max = 0, Round_Min = 0;
    int Round_Work_1 = 0;            // decimal exponent
    int Round_Work_2 = 0;            // chosen step: 0, 1, 2, 5 or 10
    double Round_Work_3 = 0;         // value divided by the power of ten
    bool operator==(const Scale_Rounding&) const = default;
};

// The steps a maximum is rounded up to, each times a power of ten, ascending.
inline constexpr std::array<int, 4> kStepsOneTwoFive = {1, 2, 5, 10};
inline constexpr std::array<int, 7> kStepsOneToEight = {1, 2, 3, 4, 5, 8, 10};

// Rounds Round_Max up and Round_Min (after taking 80 % of it) down; the work values are
// left as the minimum's.
void RoundScaleMax(Scale_Rounding& r);
// The same with the maximum rounded up to the smallest of the given steps (ascending,
// ending in 10) above it: always strictly up, 0 when none is.
void RoundScaleMax(Scale_Rounding& r, std::span<const int> maxSteps);

// A number in plain decimal notation (no exponent), up to 15 significant digits, dot
// decimal, a leading zero below 1: 1E-11 is "0.00000000001", 2E+10 "20000000000".
std::string plainDecimal(double value);

}  // namespace ft
