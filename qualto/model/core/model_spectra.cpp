/*
 * Draws component densities on the spectrum grid. placeComponent scatters one density into the
 * shared work curve, copies it out and fills the gaps. computeCurves turns each placed component
 * into a curve scaled by its share, and scaleToCommonHeight can later rescale all six curves. Only
 * the user pass sets Spe_Model_Scale and the fitted pass reuses it, so the user curves must be
 * computed first.
 */
#include "qualto/model/core/model_spectra.h"

#include <cmath>

#include "qualto/model/core/component_cdf.h"

namespace ft::qto {

namespace {

constexpr double kMaxReach = 4000;  // cells
constexpr double kTwoPi = 6.283186;

// Density at a distance of j cells: Laplace as exp(-j/sigma)/(2 sigma), normal as the Gaussian
// with the same 2 pi constant as the CDF.
double density(double j, double sigma, short distrType) {
    if (distrType == kLaplace) return std::exp(-j / sigma) / (2 * sigma);
    return std::exp(-(j * j) / (2 * sigma * sigma)) / (sigma * std::sqrt(kTwoPi));
}

// Nearest cell, a half to the even neighbour.
long cellOf(double position) {
    // Examples: 2.5 gives 2, 3.5 gives 4, and 2.6 gives 3.
    const double lower = std::floor(position);
    const double rest = position - lower;
    long cell = static_cast<long>(lower);
    if (rest > 0.5 || (rest == 0.5 && cell % 2 != 0)) ++cell;
    return cell;
}

void assign(SpeCurve& work, double position, double value) {
    const long cell = cellOf(position);
    if (cell >= 0 && cell <= kSpeLastCell) work[static_cast<size_t>(cell)] = value;
}

void fillCurve(SpeCurve& curve, const SpeCurve& d, double scale, double share, int n) {
    for (int c = 1; c <= kSpeModelCells; ++c) curve[static_cast<size_t>(c)] = d[static_cast<size_t>(c)] * scale * share / 100.0 * n;
    curve[0] = curve[1];
    curve[601] = curve[600];
    curve[602] = curve[600];
}

void computeCurves(std::array<SpeCurve*, 3> curves, Model_Spectra& s, const SpectrumInputs& in,
                   const Pu_Values& values, bool setsScale) {
    for (SpeCurve* c : curves) c->fill(0);
    const SpectrumComponents comps = spectrumComponents(in.compNumber, values);
    for (int k = 0; k < comps.count; ++k) {
        const MixtureComponent& c = comps.curves[static_cast<size_t>(k)];
        const SpeCurve d = placeComponent(c.mean, c.spread, in, s.Spe_Work_Curve);
        // Only the first user component sets the scale, so every other curve, fitted ones
        // included, shares curve 1's factor.
        if (setsScale && k == 0) {
            double peak = 0;
            for (int cell = 1; cell <= kSpeModelCells; ++cell)
                if (d[static_cast<size_t>(cell)] > peak) peak = d[static_cast<size_t>(cell)];
            // For example, a peak density of 0.05 per cell gives a scale of 4000.
            s.Spe_Model_Scale = peak > 0 ? kSpeCurveTop / peak : 0.0;
        }
        fillCurve(*curves[static_cast<size_t>(k)], d, s.Spe_Model_Scale, c.weight, in.nCrystals);
    }
}

}  // namespace

SpeCurve placeComponent(double mean, double spread, const SpectrumInputs& in, SpeCurve& work) {
    SpeCurve d{};
    if (!(in.axisMax > 0) || !std::isfinite(in.axisMax)) return d;
    const double g = kSpeAxisCells / in.axisMax;
    const double mu = mean * g;
    const double sigma = usableSpread(spread) * g;
    if (!std::isfinite(mu) || !std::isfinite(sigma)) return d;
    double reach = 6 * sigma;
    if (reach > kMaxReach) reach = kMaxReach;
    // j is compared with the double reach, so it runs to floor(reach). With sigma = 2.3 cells, j
    // goes up to 13.
    for (int j = 0; j <= reach; ++j) {
        if (mu + j > kSpeModelCells && mu - j < 1) break;  // off the grid on both sides
        const double f = density(j, sigma, in.distrType);
        // Assignment means a cell hit twice keeps the later value. With mu = 10.5, cell 10 gets
        // the j = 1 density, because 9.5 rounds to 10 after j = 0 did.
        if (mu - j >= 0 && mu - j <= kSpeLastCell) assign(work, mu - j, f);
        if (mu + j <= kSpeModelCells) assign(work, mu + j, f);
    }
    for (int c = 0; c <= kSpeModelCells; ++c) {
        d[static_cast<size_t>(c)] = work[static_cast<size_t>(c)];
        work[static_cast<size_t>(c)] = 0;
        // Filling runs left to right, so a run of empty cells repeats the last set value. Empty
        // cells before the first set one stay 0.
        if (c > 1 && d[static_cast<size_t>(c)] == 0) d[static_cast<size_t>(c)] = d[static_cast<size_t>(c - 1)];
    }
    // Clearing 601..605 as well leaves the whole work curve at 0 for the next component.
    for (int c = kSpeModelCells + 1; c <= kSpeLastCell; ++c) work[static_cast<size_t>(c)] = 0;
    return d;
}

SpectrumComponents spectrumComponents(short compNumber, const Pu_Values& v) {
    SpectrumComponents s;
    if (compNumber <= 1) {
        s.curves[0] = {v.Mean2, v.SD2, 100.0};
        s.count = 1;
    } else if (compNumber == 2) {
        s.curves[0] = {v.Mean1, v.SD1, v.Percent};
        s.curves[1] = {v.Mean2, v.SD2, 100.0 - v.Percent};
        s.count = 2;
    } else {
        s.curves[0] = {v.Mean1, v.SD1, v.Percent};
        s.curves[1] = {v.Mean2, v.SD2, v.Percent2};
        s.curves[2] = {v.Mean3, v.SD3, v.Percent3};
        s.count = 3;
    }
    return s;
}

void computeUserCurves(Model_Spectra& s, const SpectrumInputs& in, const Pu_Values& pu) {
    computeCurves({&s.Spe_Pu_Curve_1, &s.Spe_Pu_Curve_2, &s.Spe_Pu_Curve_3}, s, in, pu, true);
}

void computeSimplexCurves(Model_Spectra& s, const SpectrumInputs& in, const Pu_Values& ps) {
    computeCurves({&s.Spe_Ps_Curve_1, &s.Spe_Ps_Curve_2, &s.Spe_Ps_Curve_3}, s, in, ps, false);
}

void clearSimplexCurves(Model_Spectra& s) {
    s.Spe_Ps_Curve_1.fill(0);
    s.Spe_Ps_Curve_2.fill(0);
    s.Spe_Ps_Curve_3.fill(0);
}

bool scaleToCommonHeight(Model_Spectra& s) {
    double m = 0;
    for (size_t c = 1; c <= kSpeModelCells; ++c) {
        const double user = s.Spe_Pu_Curve_1[c] + s.Spe_Pu_Curve_2[c] + s.Spe_Pu_Curve_3[c];
        if (user > m) m = user;
        const double fitted = s.Spe_Ps_Curve_1[c] + s.Spe_Ps_Curve_2[c] + s.Spe_Ps_Curve_3[c];
        if (fitted > m) m = fitted;
    }
    s.Spe_Model_Max = m;
    // When m is 0 or not finite, the curves stay unscaled, but Spe_Model_Max still holds m.
    if (!(m > 0) || !std::isfinite(m)) return false;
    const double factor = kSpeCurveTop / m;
    for (SpeCurve* c : {&s.Spe_Pu_Curve_1, &s.Spe_Pu_Curve_2, &s.Spe_Pu_Curve_3, &s.Spe_Ps_Curve_1,
                        &s.Spe_Ps_Curve_2, &s.Spe_Ps_Curve_3})
        for (size_t cell = 0; cell <= kSpeModelCells; ++cell) (*c)[cell] *= factor;
    return true;
}

}  // namespace ft::qto
