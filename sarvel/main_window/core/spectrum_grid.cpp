/*
 * Builds and processes the age spectrum's grid curves. addGrainCurve adds one grain's kernel at a
 * time into a shared curve. curveMaximum and scalingFactor then give the factor that scaleCurve
 * applies while it fills the running sum, and copyCurveEdges repeats the edge positions
 * afterwards. findPeaks and cumulativePercent read finished curves, and nearestEven turns each
 * fractional grid position into an array index.
 */
#include "sarvel/main_window/core/spectrum_grid.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/text_to_number.h"
#include "platform/core/vector_state.h"

namespace ft {

int nearestEven(double x) {
    // NaN maps to 0 and out-of-range values saturate, so the int cast below never sees an
    // unrepresentable value.
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    const double below = std::floor(x);
    const double rest = x - below;
    double r = below;
    if (rest > 0.5) {
        r = below + 1;
    } else if (rest == 0.5) {
        // Ties go to the even neighbour: 2.5 stays 2, 3.5 becomes 4, and -2.5 (below -3, which is
        // odd) becomes -2.
        r = std::fmod(below, 2.0) == 0 ? below : below + 1;
    }
    return static_cast<int>(r);
}

double axisMaximumFromCaption(const std::string& caption) { return textToNumber(caption); }

bool addGrainCurve(SpectrumCurve& target, const KernelGrain& grain, const KernelSettings& settings) {
    const double m = settings.axisMax;
    if (!(m > 0) || !std::isfinite(m)) return false;
    // k converts Ma to grid positions. Example: M 200, age 50, error 5 and factor 1 give k 2,
    // centre 100, sigma 10 and reach 60.
    const double k = kGridAxisEnd / m;
    const double centre = k * grain.age;
    const double sigma = k * (settings.stdevFactor * grain.error);
    // A zero or negative spread has no curve; skipping it keeps every value finite.
    if (!(sigma > 0) || !std::isfinite(sigma) || !std::isfinite(centre)) return false;
    if (settings.weighted && !std::isfinite(grain.weight)) return false;

    // One exp per step: keep the drawing done before from slowing each of them down.
    clearUpperVectorState();
    const double reach = std::min(kKernelSigmas * sigma, kKernelMaxSteps);
    const double norm = sigma * std::sqrt(kKernelTwoPi);
    SpectrumCurve own{};
    // j walks outward from the centre in whole positions, writing the same height on both sides.
    // Because positions are rounded, a fractional centre can make two steps land on one index, and
    // the later write stays.
    for (int j = 0; j <= reach; ++j) {
        const double down = centre - j;
        const double up = centre + j;
        // Once both sides have left the grid, no further step can land on it.
        if (up > kGridLast && down < 1) break;
        const double step = static_cast<double>(j);
        const double value = std::exp(-(step * step) / (2 * sigma * sigma)) / norm;
        if (down >= 0 && down <= kSpectrumLast) own[nearestEven(down)] = value;
        if (up <= kGridLast) {
            const int at = nearestEven(up);
            if (at >= 0) own[at] = value;  // a negative age's curve starts left of the grid
        }
    }
    // The grain's own curve is summed in, so separate grains add together while one grain's
    // rounding collisions do not.
    for (int l = 0; l <= kGridLast; ++l) target[l] += settings.weighted ? own[l] * grain.weight : own[l];
    return true;
}

double curveMaximum(const SpectrumCurve& curve, int first, int last) {
    double m = 0;
    // The range is clamped to 0..kSpectrumLast, and starting at 0 means a curve with no positive
    // value gives 0.
    for (int l = std::max(first, 0); l <= std::min(last, kSpectrumLast); ++l) m = std::max(m, curve[l]);
    return m;
}

std::vector<double> findPeaks(const SpectrumCurve& curve, double axisMax) {
    std::vector<double> ages;
    for (int l = 1; l <= kGridAxisEnd; ++l)
        if (curve[l - 1] < curve[l] && curve[l + 1] < curve[l]) ages.push_back(l * axisMax / kGridAxisEnd);
    return ages;
}

double scalingFactor(double maximum) {
    if (!(maximum > 0)) return 0;
    // Example: a maximum of 0.05 gives a factor of 4000, lifting the peak to 200.
    const double f = kPeakHeight / maximum;
    return std::isfinite(f) ? f : 0;
}

void scaleCurve(SpectrumCurve& curve, SpectrumCurve& cum, double factor, SpectrumCurve* raw) {
    for (int l = 1; l <= kGridLast; ++l) {
        if (raw) (*raw)[l] = curve[l];
        // Testing for 0 first keeps a zero factor giving 0 even where a value is infinite.
        curve[l] = factor == 0 ? 0 : factor * curve[l];
        // cum[0] is not written here and seeds the sum.
        cum[l] = cum[l - 1] + curve[l];
    }
}

void copyCurveEdges(SpectrumCurve& curve) {
    curve[0] = curve[1];
    curve[601] = curve[kGridLast];
    curve[602] = curve[kGridLast];
}

long long cumulativePercent(const SpectrumCurve& cum, int index) {
    const double total = cum[kGridLast];
    if (!(total > 0) || !std::isfinite(total)) return 0;
    const int i = std::clamp(index, 0, kGridLast);
    // Example: cum(i) 37.9 and a total of 200 give 18.95, floored to 18.
    const double p = std::floor(cum[i] / (total / 100));
    return std::isfinite(p) ? static_cast<long long>(p) : 0;
}

}  // namespace ft
