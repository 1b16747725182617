#pragma once
// The grain accumulation series: for k = 1..N_Crystals (file order, rejected grains
// included) the pooled age of grains 1..k, its Poisson error, the standard deviation of
// their grain ages and whether their chi-square test passes at 5 %. Widget-free, so the
// window and the printed report draw the same values.
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"

namespace ft {

// A group passes the accumulation test above 5 %; steps 1..3 are never tested.
inline constexpr double kAccuPassPercent = 5;
inline constexpr int kAccuFirstTested = 4;

enum AccuPassFlag { kAccuFails = 0, kAccuPasses = 1, kAccuNotTested = 2 };

// Inputs and outputs of the accumulation chi-square, as the window and the print keep
// them.
struct Accu_Chi {
    int Accu_K = 0;                    // grains 1..k
    double Accu_Sum_Ns = 0;            // sums of Gr_Ns and Gr_Ni over grains 1..k, as held
    double Accu_Sum_Ni = 0;
    Value Accu_Chi_Square;             // number or "---"
    Value Accu_P;                      // percent, " --- " (k < 2) or "---"
    int Accu_Pass = kAccuNotTested;
};

// The flag of a tested step: passes above 5 %, fails at 5 % and below.
int accuPassFor(double probability);

namespace frmAccu {
// Chi-square of grains 1..Accu_K from Gr_Ns and Gr_Ni as held (a zero count as 1E-07).
// A failure leaves Accu_Pass as it was.
void Khi_AgeACCU(Accu_Chi& a, const Grain_Record& g, Chi_Square_Work& work);
}  // namespace frmAccu

struct AccuStep {
    int k = 0;
    // Whether the step has a pooled age and error (its Ni sum is above 0): a step
    // without is no point and no line ends at it.
    bool defined = false;
    double age = 0;          // Ma
    double poissonError = 0; // Ma
    double stdDev = 0;       // Ma, of the grain ages 1..k, divisor k
    int pass = kAccuNotTested;
    bool zeroTrack = false;  // grain k itself has no spontaneous track
};

struct AccuSeries {
    double sumNs = 0, sumNi = 0;  // over all grains
    bool hasPooledAge = false;    // the pooled age of all grains exists and is above 0
    double pooledAge = 0;         // Accu_Pooled_Age, Ma
    std::vector<AccuStep> steps;  // steps[k - 1] is step k
};

// The series of the loaded sample. Overwrites the shared chi-square work values.
AccuSeries accumulationSeries(const Adatok1& d, Chi_Square_Work& work);

// The scale question of the right mouse button and the scale it switches to (2 <-> 5).
inline constexpr const char* kAccuScaleTitle = "Vertical Scale";
std::string accuScaleQuestion(double accuScale);
double switchedAccuScale(double accuScale);

}  // namespace ft
