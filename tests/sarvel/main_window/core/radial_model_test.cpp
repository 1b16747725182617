// Radial model: reference age, coordinates, extremes and scales, and the symbol each
// grain gets. Expected values from tests/tools/radial_length_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "sarvel/main_window/core/radial_model.h"

using namespace ft;

namespace {

// ns and ni are the grain's two track counts.
struct G {
    double ns, ni, age;
    bool rejected = false;
};

// Grain arrays are 1-based, so grain n of the list goes to index n + 1. RAD_X_Max starts at 1 and
// the point size at 2.
std::unique_ptr<Adatok1> sample(const std::vector<G>& grains, double meanAge) {
    auto a = std::make_unique<Adatok1>();
    a->grains.N_Crystals = static_cast<int>(grains.size());
    for (std::size_t n = 0; n < grains.size(); ++n) {
        a->grains.Gr_Ns[n + 1] = grains[n].ns;
        a->grains.Gr_Ni[n + 1] = grains[n].ni;
        a->grains.Gr_Age[n + 1] = grains[n].age;
        a->grains.Reject_Flag[n + 1] = grains[n].rejected ? 1.0f : 0.0f;
    }
    a->radial.RAD_Central_Calc = meanAge;
    a->radial.RAD_X_Max = 1;
    a->radOptions.RAD_Point_Size = 2;
    return a;
}

// x = 1 / √(1/50 + 1/100) = 1 / √0.03 = 5.7735, and y = ln(20/10) / √0.03 = 0.6931 / 0.17321 =
// 4.0019. With the automatic scale, the only grain sets RAD_X_Max, and its |y| above 1 becomes the
// range.
TEST(RadialModel, OneGrain) {
    auto a = sample({{50, 100, 20}}, 10);
    computeRadialModel(*a);
    const Radial_Model& m = a->radial;
    EXPECT_EQ(m.RAD_Central, 10);
    EXPECT_NEAR(m.RAD_X[1], 5.773502691896257, 1e-12);
    EXPECT_NEAR(m.RAD_Y[1], 4.001887112843144, 1e-12);
    EXPECT_NEAR(m.RAD_X_Max_Data, 5.773502691896257, 1e-12);
    EXPECT_NEAR(m.RAD_X_Max, 5.773502691896257, 1e-12);  // the most precise grain at x = 90
    EXPECT_NEAR(m.RAD_Y_Max_Data, 4.001887112843144, 1e-12);
    EXPECT_NEAR(m.RAD_Y_Min_Data, 4.001887112843144, 1e-12);
    EXPECT_NEAR(m.RAD_Y_Abs_Max, 4.001887112843144, 1e-12);
    EXPECT_NEAR(m.RAD_Y_Range, 4.001887112843144, 1e-12);
}

// The deselected grain 3 gives x = 1 / √(1/100 + 1/200) = 8.165 and y = ln 0.2 / 0.12247 = -13.14.
// These values take over the x maximum, the y minimum and the range.
TEST(RadialModel, ZeroTrackGrainsStayOutRejectedGrainsCount) {
    // Grain 2 has no spontaneous tracks (held as 1e-7) and an old stale coordinate; grain
    // 3 is deselected and is the youngest, so it sets the minimum.
    auto a = sample({{50, 100, 20}, {kZeroTrackNs, 400, 900}, {200, 100, 2, true}}, 10);
    a->radial.RAD_X[2] = 77;
    a->radial.RAD_Y[2] = 33;
    computeRadialModel(*a);
    const Radial_Model& m = a->radial;
    EXPECT_EQ(m.RAD_X[2], 77);  // kept from before
    EXPECT_EQ(m.RAD_Y[2], 33);
    const double s3 = std::sqrt(1.0 / 100 + 1.0 / 200);
    EXPECT_NEAR(m.RAD_X[3], 1 / s3, 1e-12);
    EXPECT_NEAR(m.RAD_Y[3], std::log(2.0 / 10) / s3, 1e-12);
    EXPECT_NEAR(m.RAD_X_Max_Data, 1 / s3, 1e-12);  // 8.165 > 5.774
    EXPECT_NEAR(m.RAD_Y_Min_Data, -13.1411, 1e-4);
    EXPECT_NEAR(m.RAD_Y_Abs_Max, 13.1411, 1e-4);
    EXPECT_NEAR(m.RAD_Y_Range, 13.1411, 1e-4);
}

// The y values are about 0.28 and -0.24. The recorded maximum and the range are nonetheless both
// 1.
TEST(RadialModel, SpreadWithinOneGivesRangeOne) {
    auto a = sample({{50, 100, 10.5}, {60, 90, 9.6}}, 10);
    computeRadialModel(*a);
    EXPECT_EQ(a->radial.RAD_Y_Max_Data, 1);
    EXPECT_EQ(a->radial.RAD_Y_Range, 1);
}

// In mode 1, computeRadialModel leaves the typed x maximum and y range as they are, while the
// automatic x maximum is still worked out into RAD_X_Max_Auto.
TEST(RadialModel, ManualScalesStay) {
    auto a = sample({{50, 100, 20}}, 10);
    a->radOptions.RAD_X_Scale_Mode = 1;
    a->radOptions.RAD_Y_Scale_Mode = 1;
    a->radial.RAD_X_Max = 10;  // 10 % typed
    a->radial.RAD_Y_Range = 3;
    computeRadialModel(*a);
    EXPECT_EQ(a->radial.RAD_X_Max, 10);
    EXPECT_EQ(a->radial.RAD_Y_Range, 3);
    EXPECT_NEAR(a->radial.RAD_X_Max_Auto, 5.773502691896257, 1e-12);
}

// With central mode 1 the given age of 40 replaces the mean 10, so y becomes ln(20/40) / √0.03.
// chooseRadialCentral returns the mean in mode 0. In mode 1 with a given age of 0, it returns the
// RAD_Central value already held.
TEST(RadialModel, GivenReferenceAgeHoldsOverRecalculations) {
    auto a = sample({{50, 100, 20}}, 10);
    a->radOptions.RAD_Central_Mode = 1;
    a->radOptions.RAD_Central_Given = 40;
    a->radial.RAD_Central = 10;  // what a recalculation leaves: the mean
    computeRadialModel(*a);
    EXPECT_EQ(a->radial.RAD_Central, 40);
    EXPECT_NEAR(a->radial.RAD_Y[1], std::log(0.5) / std::sqrt(0.03), 1e-12);
    a->radOptions.RAD_Central_Mode = 0;
    EXPECT_EQ(chooseRadialCentral(*a), 10);
    a->radOptions.RAD_Central_Mode = 1;
    a->radOptions.RAD_Central_Given = 0;  // none typed: the value in force stays
    a->radial.RAD_Central = 12;
    EXPECT_EQ(chooseRadialCentral(*a), 12);
}

// An age of 0 or -3, or ni = 0, leaves a grain without coordinates and its RAD_X at 0. A mean age
// of 0 does the same for every grain, yet the y range stays finite.
TEST(RadialModel, NonPositiveAgesAndReferenceGiveNoCoordinates) {
    auto a = sample({{50, 100, 0}, {50, 100, -3}, {50, 0, 20}}, 10);
    computeRadialModel(*a);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(hasRadialCoordinates(a->grains, i, 10)) << i;
        EXPECT_EQ(a->radial.RAD_X[i], 0);
    }
    EXPECT_EQ(a->radial.RAD_X_Max, 1);  // nothing to scale by: the start value
    EXPECT_EQ(a->radial.RAD_Y_Range, 1e9);  // the minimum's start value is the largest magnitude
    auto b = sample({{50, 100, 20}}, 0);  // mean age 0
    computeRadialModel(*b);
    EXPECT_FALSE(hasRadialCoordinates(b->grains, 1, 0));
    EXPECT_EQ(b->radial.RAD_X_Max, 1);
    EXPECT_TRUE(std::isfinite(b->radial.RAD_Y_Range));
}

// distinction sets XY_Distinction, symbol sets RAD_Symbol, and grain is the grain whose symbol is
// checked.
struct SymbolCase {
    const char* name;
    int distinction;
    int symbol;
    int first;        // N_Crystals_First
    int grain;        // 1..3
    RadialSymbol expected;
};
class RadialSymbols : public ::testing::TestWithParam<SymbolCase> {};

// Grain 1 has value 1.2 (below the cut of 1.5) and shape "E". Grain 2 has an empty value and shape
// "R". Grain 3 is deselected.
TEST_P(RadialSymbols, ByRejectionFileAndDistinction) {
    const SymbolCase c = GetParam();
    auto a = sample({{50, 100, 20}, {40, 90, 22}, {60, 80, 30, true}}, 20);
    a->radOptions.RAD_Symbol = c.symbol;
    a->second.N_Crystals_First = c.first;
    XY_Distinction_Rule& r = a->xyRule;
    r.XY_Distinction = c.distinction;
    r.XY_Cut_Value = 1.5;
    r.XY_Distinct_Data[1] = 1.2;
    r.XY_Distinct_Data[2] = std::string();  // this grain has no value
    r.XY_Distinct_Prop = "Shape    2";
    r.XY_Distinct_Value = "E";
    a->grains.Gr_Shape[1] = "E";
    a->grains.Gr_Shape[2] = "R";
    // Only the "value-high" case raises grain 2 to exactly the cut value, which is expected to
    // give the filled square.
    if (c.distinction == 1 && c.grain == 2 && std::string(c.name) == "value-high") r.XY_Distinct_Data[2] = 1.5;
    EXPECT_EQ(radialSymbolFor(*a, c.grain), c.expected) << c.name;
}

// A foreground symbol carries a default Rgb; any other symbol carries QBColor(qb).
RadialSymbol sym(RadialSymbolKind k, double half, bool fore, int qb, int width = 1) {
    return {k, half, fore, fore ? Rgb{} : QBColor(qb), width};
}

// A deselected grain gets the half-size-1, width-2, QBColor(12) diagonal cross whatever the symbol
// setting, with one file or two. With N_Crystals_First set to 1, the distinction setting gives
// way: grain 1 is a foreground cross and grain 2 an open square in QBColor(13). Distinction 3
// gives no symbol.
INSTANTIATE_TEST_SUITE_P(
    Table, RadialSymbols,
    ::testing::Values(
        SymbolCase{"cross", 0, 0, 0, 1, sym(RadialSymbolKind::Cross, 2, true, 0)},
        SymbolCase{"diagonal", 0, 1, 0, 1, sym(RadialSymbolKind::DiagonalCross, 2, true, 0)},
        SymbolCase{"square", 0, 2, 0, 1, sym(RadialSymbolKind::FilledSquare, 2, false, 6)},
        SymbolCase{"other-symbol", 0, 3, 0, 1, sym(RadialSymbolKind::None, 2, true, 0)},
        SymbolCase{"deselected", 0, 2, 0, 3, sym(RadialSymbolKind::DiagonalCross, 1, false, 12, 2)},
        SymbolCase{"deselected-two-files", 0, 0, 2, 3, sym(RadialSymbolKind::DiagonalCross, 1, false, 12, 2)},
        SymbolCase{"value-low", 1, 0, 0, 1, sym(RadialSymbolKind::Cross, 2, false, 3)},
        SymbolCase{"value-empty", 1, 0, 0, 2, sym(RadialSymbolKind::None, 0, true, 0)},
        SymbolCase{"value-high", 1, 0, 0, 2, sym(RadialSymbolKind::FilledSquare, 1.4, false, 6)},
        SymbolCase{"property-match", 2, 0, 0, 1, sym(RadialSymbolKind::FilledSquare, 1.4, false, 10)},
        SymbolCase{"property-other", 2, 0, 0, 2, sym(RadialSymbolKind::Cross, 2, false, 6)},
        SymbolCase{"first-file", 2, 2, 1, 1, sym(RadialSymbolKind::Cross, 2, true, 0)},
        SymbolCase{"second-file", 1, 2, 1, 2, sym(RadialSymbolKind::OpenSquare, 1.4, false, 13)},
        SymbolCase{"distinction-3", 3, 0, 0, 1, sym(RadialSymbolKind::None, 0, true, 0)}));

// For a property name the code does not map, the comparison uses whatever XY_Distinct_Tmp already
// holds. A "Colour" property instead reads Gr_Colour and writes it into XY_Distinct_Tmp.
TEST(RadialSymbols, PropertyNameBeyondTheFiveKnownKeepsTheScratchValue) {
    auto a = sample({{50, 100, 20}}, 20);
    a->xyRule.XY_Distinction = 2;
    a->xyRule.XY_Distinct_Prop = "Dpar";
    a->xyRule.XY_Distinct_Value = "E";
    a->xyRule.XY_Distinct_Tmp = "E";  // left by an earlier test
    EXPECT_EQ(radialSymbolFor(*a, 1).kind, RadialSymbolKind::FilledSquare);
    a->xyRule.XY_Distinct_Prop = "Colour    3";
    a->grains.Gr_Colour[1] = "red";
    EXPECT_EQ(radialSymbolFor(*a, 1).kind, RadialSymbolKind::Cross);
    EXPECT_EQ(a->xyRule.XY_Distinct_Tmp, Value("red"));
}

// Each segment is offset from the centre by the half size. For example, the cross with half size 2
// at (10, 20) gives a horizontal stroke from x 8 to 12 and a vertical stroke from y 18 to 22. The
// open square is a single corner-to-corner box segment.
TEST(RadialSymbols, Segments) {
    const Point p{10, 20};
    EXPECT_EQ(symbolSegments({RadialSymbolKind::Cross, 2}, p),
              (std::vector<Segment>{{8, 20, 12, 20}, {10, 18, 10, 22}}));
    EXPECT_EQ(symbolSegments({RadialSymbolKind::DiagonalCross, 1}, p),
              (std::vector<Segment>{{9, 19, 11, 21}, {9, 21, 11, 19}}));
    EXPECT_EQ(symbolSegments({RadialSymbolKind::OpenSquare, 1.5}, p), (std::vector<Segment>{{8.5, 18.5, 11.5, 21.5}}));
    EXPECT_TRUE(symbolSegments({RadialSymbolKind::None, 2}, p).empty());
}

}  // namespace
