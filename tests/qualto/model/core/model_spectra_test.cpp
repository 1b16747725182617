// The model spectra on the grid: placement with halves to even, gap filling, the
// shares and the common height. Expected values from
// tests/tools/qto_mixture_reference.py.
#include "qualto/model/core/model_spectra.h"
#include "qualto/model/core/component_cdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

namespace ft::qto {
namespace {

struct PlaceCase {
    const char* name;
    double mean, spread;
    short distr;
    std::vector<std::pair<int, double>> cells;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceComponent : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceComponent, CellsAsTheReference) {
    const PlaceCase& c = GetParam();
    SpectrumInputs in;
    in.axisMax = 100;  // g = 4 cells per Ma
    in.distrType = c.distr;
    SpeCurve work{};
    const SpeCurve d = placeComponent(c.mean, c.spread, in, work);
    for (const auto& [cell, value] : c.cells) EXPECT_NEAR(d[cell], value, 1e-17) << "cell " << cell;
    for (double v : work) EXPECT_EQ(v, 0.0);  // the work curve is left empty
}

INSTANTIATE_TEST_SUITE_P(
    Reference, PlaceComponent,
    ::testing::Values(
        // mu = 100.5: halves go to even cells; the odd cells are filled from the left.
        PlaceCase{"half_way",
                  25.125,
                  2.5,
                  kNormal,
                  {{96, 0.035206530735391976},
                   {97, 0.035206530735391976},
                   {98, 0.038138779443351076},
                   {99, 0.038138779443351076},
                   {100, 0.039695252559186975},
                   {101, 0.039695252559186975},
                   {102, 0.039104267241614116},
                   {103, 0.039104267241614116},
                   {104, 0.03682701199995254}}},
        // mu = 100.3: the peak at cell 100, cell 100 + j the density at distance j.
        PlaceCase{"off_centre",
                  25.075,
                  2.5,
                  kNormal,
                  {{99, 0.039695252559186975}, {100, 0.039894225840659096}, {101, 0.039695252559186975},
                   {103, 0.038138779443351076}}},
        // Laplace ends at its reach and the last value runs flat to cell 600.
        PlaceCase{"laplace_tail",
                  25.0,
                  2.5,
                  kLaplace,
                  {{100, 0.05},
                   {130, 0.0024893534183931974},
                   {160, 0.00012393760883331792},
                   {161, 0.00012393760883331792},
                   {600, 0.00012393760883331792}}},
        // Beyond the grid: the left tail reaches cell 600; cells 601.. stay 0.
        PlaceCase{"beyond_the_grid",
                  160.0,
                  10,
                  kNormal,
                  {{560, 0.001349774088412748}, {600, 0.006049267779464937}, {601, 0.0}, {605, 0.0}}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(PlaceComponent, NothingWithoutAnAxis) {
    SpectrumInputs in;
    in.axisMax = 0;
    SpeCurve work{};
    const SpeCurve d = placeComponent(20, 2, in, work);
    for (double v : d) EXPECT_EQ(v, 0.0);
}

TEST(ModelSpectra, UserCurvesOfTwoComponents) {
    auto s = std::make_unique<Model_Spectra>();
    SpectrumInputs in{2, kNormal, 60, 7};
    const Pu_Values pu{15, 3, 40, 40, 10, 0, 0, 0, 0};
    computeUserCurves(*s, in, pu);
    EXPECT_NEAR(s->Spe_Model_Scale, 10026.513651314697, 1e-9);
    const std::vector<std::tuple<int, double, double>> cells{
        {0, 0.002676318250034597, 0.08798218638057774}, {1, 0.002676318250034597, 0.08798218638057774},
        {100, 560.0, 10.934430666361513},               {267, 8.52878865703907e-06, 251.99999999999994},
        {400, 8.52878865703907e-06, 34.44681662437304}, {600, 8.52878865703907e-06, 0.0009628784132078232},
        {602, 8.52878865703907e-06, 0.0009628784132078232}, {603, 0.0, 0.0}};
    for (const auto& [cell, c1, c2] : cells) {
        EXPECT_NEAR(s->Spe_Pu_Curve_1[cell], c1, 1e-12 * std::max(1.0, c1)) << cell;
        EXPECT_NEAR(s->Spe_Pu_Curve_2[cell], c2, 1e-12 * std::max(1.0, c2)) << cell;
    }
    for (double v : s->Spe_Pu_Curve_3) EXPECT_EQ(v, 0.0);

    // The fitted curves on the same scale; then the common height brings the highest
    // total (570.934... at cell 100) to 200.
    computeSimplexCurves(*s, in, pu);
    EXPECT_EQ(s->Spe_Ps_Curve_1, s->Spe_Pu_Curve_1);
    ASSERT_TRUE(scaleToCommonHeight(*s));
    EXPECT_NEAR(s->Spe_Model_Max, 570.9344306663615, 1e-9);
    EXPECT_NEAR(s->Spe_Pu_Curve_1[100] + s->Spe_Pu_Curve_2[100], 200, 1e-12);
}

TEST(ModelSpectra, OneComponentIsCurveOneAtFullShare) {
    auto s = std::make_unique<Model_Spectra>();
    SpectrumInputs in{1, kNormal, 60, 7};
    computeUserCurves(*s, in, Pu_Values{15, 3, 40, 40, 10, 0, 0, 0, 0});
    EXPECT_NEAR(*std::max_element(s->Spe_Pu_Curve_1.begin() + 1, s->Spe_Pu_Curve_1.begin() + 601), 200 * 7, 1e-9);
    for (double v : s->Spe_Pu_Curve_2) EXPECT_EQ(v, 0.0);
}

// No grains or all shares 0: nothing to scale, nothing drawn, no inf or NaN.
TEST(ModelSpectra, ZeroTotalsScaleNothing) {
    auto s = std::make_unique<Model_Spectra>();
    SpectrumInputs in{2, kNormal, 60, 0};
    computeUserCurves(*s, in, Pu_Values{15, 3, 40, 40, 10, 0, 0, 0, 0});
    clearSimplexCurves(*s);
    EXPECT_FALSE(scaleToCommonHeight(*s));
    for (double v : s->Spe_Pu_Curve_1) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace ft::qto
