#pragma once
// The age spectrum's grid and its kernel: every curve is an array of positions 0..605
// where position l stands for the age l * S / 400 Ma, S the axis maximum the curve was
// computed with. 0..400 is the visible axis, 401..600 run on to 1.5 * S, 601 and 602
// repeat 600, 603..605 are spare.
#include <string>
#include <vector>

#include "sarvel/sample/core/plot_options.h"

namespace ft {

inline constexpr int kGridAxisEnd = 400;  // position of the axis maximum
inline constexpr int kGridLast = 600;     // last computed position (1.5 x the maximum)
inline constexpr double kPeakHeight = 200;  // a curve's highest visible value after scaling
inline constexpr double kSpectrumTop = 220; // top of the spectrum box, plot units
// The square root of this stands for sqrt(2 pi) in the kernel; the curves have always
// been computed with it, so the heights stay comparable with older results.
inline constexpr double kKernelTwoPi = 6.283186;
inline constexpr double kKernelSigmas = 6;     // a grain's curve reaches 6 standard deviations
inline constexpr double kKernelMaxSteps = 4000;

// The whole number nearest to x, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values beyond the int range are clamped.
int nearestEven(double x);

// The axis maximum as the window keeps it: the number at the start of the caption of
// lblSpe3 (dot decimal); a caption that does not start with a number gives 0.
double axisMaximumFromCaption(const std::string& caption);

// One grain's contribution to a curve.
struct KernelGrain {
    double age = 0;     // Ma
    double error = 0;   // 1 s, Ma
    double weight = 1;  // used when weighted
};
struct KernelSettings {
    double stdevFactor = 1;  // Spe_StDev
    bool weighted = false;   // Spe_Weighted = 1
    double axisMax = 0;      // M, Ma
};

// Adds the grain's normal curve to target positions 0..600: kernel values are stored
// into the grain's own curve at the nearest positions (the last write to a position
// wins), then that curve is added. A grain whose spread is not positive, or an axis
// maximum that is not positive, adds nothing (false).
bool addGrainCurve(SpectrumCurve& target, const KernelGrain& grain, const KernelSettings& settings);

// The largest value over positions first..last.
double curveMaximum(const SpectrumCurve& curve, int first = 1, int last = kGridAxisEnd);

// Ages (Ma) of the strict local maxima over positions 1..400, youngest first.
std::vector<double> findPeaks(const SpectrumCurve& curve, double axisMax);

// 200 / maximum, or 0 when the maximum is not positive (the curve then stays at 0).
double scalingFactor(double maximum);
// Scales positions 1..600 by factor and builds the running sum from cum[0]; raw, when
// given, receives the values before scaling.
void scaleCurve(SpectrumCurve& curve, SpectrumCurve& cum, double factor, SpectrumCurve* raw = nullptr);
// Position 0 repeats 1; 601 and 602 repeat 600.
void copyCurveEdges(SpectrumCurve& curve);

// Whole percent of the running sum up to position index: Int(cum(i) / (cum(600) / 100));
// 0 when the total is not positive or the index lies outside 0..600.
long long cumulativePercent(const SpectrumCurve& cum, int index);

}  // namespace ft
