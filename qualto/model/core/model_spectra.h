#pragma once
// The age densities of the user's and the fitted model on the spectrum grid: cell c at
// the age c * A / 400 for the axis maximum A, computed out to cell 600 (1.5 A). One
// curve per component, each its share times its density, all six on one height factor
// taken from the first user curve.
#include <array>

#include "qualto/model/core/mixture.h"

namespace ft::qto {

inline constexpr int kSpeLastCell = 605;     // cells 0..605
inline constexpr int kSpeModelCells = 600;   // the model reaches cell 600
inline constexpr int kSpeAxisCells = 400;    // cell 400 is the axis maximum
inline constexpr double kSpeCurveTop = 200;  // the highest total is drawn this high
using SpeCurve = std::array<double, kSpeLastCell + 1>;

struct Model_Spectra {
    SpeCurve Spe_Pu_Curve_1{}, Spe_Pu_Curve_2{}, Spe_Pu_Curve_3{};
    SpeCurve Spe_Ps_Curve_1{}, Spe_Ps_Curve_2{}, Spe_Ps_Curve_3{};
    double Spe_Model_Scale = 0;  // 200 / the first user curve's peak density; 0 when it has none
    double Spe_Model_Max = 0;    // the largest model total
    SpeCurve Spe_Work_Curve{};   // one component before gap filling; 0 between uses
    bool operator==(const Model_Spectra&) const = default;
};

// What the curves depend on besides the parameters.
struct SpectrumInputs {
    short compNumber = 2;
    short distrType = 0;
    double axisMax = 0;  // A, Ma, the leading number of lblMax
    int nCrystals = 0;   // every grain, rejected ones included
};

// One component on the grid: mu = m g, sigma = s g cells (g = 400/A; a spread of 0
// counts as 0.1); cell round(mu -+ j) (halves to even) takes the density at the
// distance j for j up to 6 sigma (at most 4000), assigned, not added; then every cell
// 2..600 that stayed 0 takes its left neighbour's value. Cells 601..605 stay 0. A grid
// factor that cannot be formed (A not above 0) leaves all cells 0.
SpeCurve placeComponent(double mean, double spread, const SpectrumInputs& in, SpeCurve& work);

// The curves' components in curve order (1 component I, 2 II, 3 III; one component:
// curve 1 is II) as mean, spread and share in percent; count curves are used.
struct SpectrumComponents {
    std::array<MixtureComponent, 3> curves{};  // weight holds the share in percent here
    int count = 0;
};
SpectrumComponents spectrumComponents(short compNumber, const Pu_Values& values);

// The user curves and Spe_Model_Scale (200 over the peak of curve 1's density in cells
// 1..600; 0 when that peak is 0). Cells 1..600 = D * scale * share/100 * N; cell 0 as
// cell 1, cells 601 and 602 as cell 600. Unused curves stay 0.
void computeUserCurves(Model_Spectra& s, const SpectrumInputs& in, const Pu_Values& pu);
// The fitted curves, on the scale the user curves left.
void computeSimplexCurves(Model_Spectra& s, const SpectrumInputs& in, const Pu_Values& ps);
// Sets all three fitted curves to 0 (no fit shown, or "Ps lines" off).
void clearSimplexCurves(Model_Spectra& s);

// The common height: the largest user or fitted total over cells 1..600 becomes
// Spe_Model_Max and every cell 0..600 of the six curves is multiplied by 200 / it. A
// maximum of 0 scales nothing; false then (there is nothing to draw).
bool scaleToCommonHeight(Model_Spectra& s);

}  // namespace ft::qto
