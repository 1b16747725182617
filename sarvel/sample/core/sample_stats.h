#pragma once
// Whole-sample results over the accepted grains and the chi-square work values.
// Values a run does not recompute keep those of the previous run.
#include "grain_tools/core/chi_square_probability.h"
#include "grain_tools/core/round_scale.h"
#include "platform/core/value.h"

namespace ft {

// With the scale rounding's input, output and work values (Round_Max, Round_Min,
// Round_Work_1..3) as the plots use them.
struct Sample_Stats : Scale_Rounding {
    double Sum_Ns = 0, Sum_Ni = 0;
    double Sum_Area = 0;             // grid squares
    double Pooled_RhoS = 0;          // 1e5 tracks/cm2
    float Pooled_RhoI = 0;           // 1e5 tracks/cm2, kept in single precision
    double Mean_U = 0;               // ppm
    double U_Rel_SD = 0;             // percent
    double Unit_Ratio_Age = 0;       // Ma, age of Ns = Ni (zeta method only)
    double Sum_W_RhoS = 0, Sum_W_RhoI = 0;
    double Sum_Ns_Plus_Ni = 0;
    double Central_Sum_W = 0, Central_Sum_WD2 = 0, Central_Sum_WY = 0;
    double Age_Sq_Dev = 0, Age_SD = 0, Age_Sum_D3 = 0, Age_Sum_D4 = 0;
    double Goodness_Sum = 0;
};

// The text a failed chi-square shows in place of its two numbers.
inline constexpr const char* kChiFailed = "---";
// The text of a goodness mean that cannot be given.
inline constexpr const char* kGoodnessNotDefined = "n. d.";

struct Age_Statistics {
    double Pooled_Ratio = 0;
    double Ratio_Sum = 0;
    double Mean_Ratio = 0;
    double WMean_Ratio = 0;
    double Sum_W_Ratio = 0, Sum_W = 0;
    double Pooled_Age = 0, Pooled_Age_Err = 0;      // Ma
    double Mean_Age = 0;
    Value Mean_Age_Err;              // Ma; empty (not defined) with three grains or fewer
    double Central_Age = 0, Central_Age_Err = 0;
    double Weighted_Age_1 = 0, Weighted_Age_1_Err = 0;  // no error is computed
    double Weighted_Age_2 = 0;
    double Central_Eta = 0;          // central share of spontaneous tracks
    double Dispersion = 0;           // fraction
    Value Skewness, Kurtosis;        // empty (not defined) with three grains or fewer
    Value Chi_Square;                // number, or kChiFailed
    Value Chi_Prob;                  // percent, or kChiFailed
    Value Goodness_Mean;             // whole number, or kGoodnessNotDefined
};

// The mean-age error, skewness and kurtosis are not defined for three grains or fewer.
inline void clearAgeSpread(Age_Statistics& a) {
    a.Mean_Age_Err = Value();
    a.Skewness = Value();
    a.Kurtosis = Value();
}

}  // namespace ft
