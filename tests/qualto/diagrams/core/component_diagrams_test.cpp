// The rhomb and triangle: constants from the pixel-rounded box sizes, the frame, the
// start states, the click inverses and the step back. Expected values from
// tests/tools/qto_diagram_reference.py.
#include "qualto/diagrams/core/component_diagrams.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "qualto/diagrams/core/rhomb_geometry.h"
#include "qualto/diagrams/core/triangle_geometry.h"
#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// Absolute tolerance in twips for the geometry checks; the reference values carry about fifteen
// significant digits, so 1e-9 allows only rounding in the last places.
constexpr double kTol = 1e-9;
// Design triangle shared by the cross and click tables; the background test gives its corners as
// (1300,1900), (3490,1900) and (2395,120), so 2190 is the base width and 1780 the height.
const Triangle_Geometry kDesignTriangle{1300, 1900, 2190, 1780};

// Builds the rhomb from the 4812 x 3012 design picture through setRhombConstants, so each test
// derives the same constants the same way.
Rhomb_Geometry designRhomb() {
    Rhomb_Geometry g;
    setRhombConstants(g, 4812, 3012);
    return g;
}

// The sizes come back 3 twips larger (4815 x 3015). X0 is half the width minus half the bar height
// times Tan60: 2407.5 - 1207.5 * 1.7320473 = 316.053, and halfWidth is the remaining 2091.447 up
// to the bar.
TEST(RhombGeometry, ConstantsFromTheSizesAsReadBack) {
    const Rhomb_Geometry g = designRhomb();
    EXPECT_EQ(g.Rhomb_W, 4815);
    EXPECT_EQ(g.Rhomb_H, 3015);
    EXPECT_EQ(g.Perc_W, 135);
    EXPECT_EQ(g.Perc_H, 2415);
    EXPECT_NEAR(g.Tan60, 1.732047269454573, 1e-15);
    EXPECT_NEAR(g.Tan30, 0.5773496795031555, 1e-15);
    EXPECT_NEAR(g.Rhomb_X0, 316.05292213360326, kTol);
    EXPECT_NEAR(halfWidth(g), 2091.4470778663967, kTol);
}

// Each of the twelve segments is checked at both ends; the extra i + 1 in the failure output names
// the segment counting from 1.
TEST(RhombGeometry, FrameTable) {
    const double expected[12][4] = {
        {2307.5, 281.5, 346.05292213360326, 1417.5},   {2347.5, 181.5, 256.05292213360326, 1387.5},
        {2407.5, 301.5, 316.05292213360326, 1507.5},   {2407.5, 2713.5, 316.05292213360326, 1507.5},
        {2407.5, 301.5, 2347.5, 181.5},                {316.05292213360326, 1507.5, 256.05292213360326, 1387.5},
        {2542.5, 301.5, 4633.947077866396, 1507.5},    {2622.5, 2723.5, 4613.947077866396, 1587.5},
        {2602.5, 2813.5, 4693.947077866396, 1627.5},   {2542.5, 2693.5, 4633.947077866396, 1507.5},
        {2542.5, 2693.5, 2602.5, 2813.5},              {4693.947077866396, 1627.5, 4633.947077866396, 1507.5}};
    const auto frame = rhombFrame(designRhomb());
    ASSERT_EQ(frame.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        ASSERT_EQ(frame[i].points.size(), 2u);
        EXPECT_NEAR(frame[i].points[0].x, expected[i][0], kTol) << i + 1;
        EXPECT_NEAR(frame[i].points[0].y, expected[i][1], kTol) << i + 1;
        EXPECT_NEAR(frame[i].points[1].x, expected[i][2], kTol) << i + 1;
        EXPECT_NEAR(frame[i].points[1].y, expected[i][3], kTol) << i + 1;
        // Only segments 1 and 8 are the thick stripes with a 10-wide pen and a colour; the others
        // must be 1-wide pens with no colour.
        const bool stripe = i == 0 || i == 7;
        EXPECT_EQ(frame[i].pen.width, stripe ? 10 : 1) << i + 1;
        EXPECT_EQ(frame[i].pen.color.has_value(), stripe) << i + 1;
    }
}

// valueX1 places v of max at X0 + v / max * halfWidth: 10 of 30 gives 316.053 + 697.149 =
// 1013.202, which valueAt1 must turn back into 10, while the bar's edge at W/2 reads as the full
// 30.
TEST(RhombGeometry, ClickInverseAndSideEnds) {
    const Rhomb_Geometry g = designRhomb();
    EXPECT_NEAR(valueAt1(g, 1013.2019480890689, 30), 10, 1e-12);
    EXPECT_NEAR(valueAt1(g, g.Rhomb_W / 2, 30), 30, 1e-12);
    // Component II's side starts at rightStart, 2542.5 in the frame (W/2 plus the 135-wide bar),
    // and valueAt2 must undo valueX2 to 1e-12.
    EXPECT_NEAR(valueX2(g, 0, 30), rightStart(g), 0);
    EXPECT_NEAR(valueAt2(g, valueX2(g, 12.5, 30), 30), 12.5, 1e-12);
    // The mean 0 lies at the left corner, the maximum at the top of the bar.
    EXPECT_NEAR(sideY1(g, valueX1(g, 0, 30)), g.Rhomb_H / 2, 1e-12);
    // (the bar is a whole number of pixels high: the side ends 1.5 twips above 0.1 H)
    EXPECT_NEAR(sideY1(g, valueX1(g, 30, 30)), g.Rhomb_H / 2 - g.Perc_H / 2, 0.01);
}

// One row of the start table: the scale maximum and the five captions the start state must write
// for it.
struct StartCase {
    double roundMax;
    const char *mean1, *sd1, *mean2, *sd2;
};
// gtest prints a failing row through this, showing its Round_Max instead of raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "Round_Max " << c.roundMax; }

class StartState : public ::testing::TestWithParam<StartCase> {};

// The expected points are the same in both rows, so Round_Max changes only the captions. For
// example, Rh_M1_X = X0 + 0.25 * halfWidth = 838.915 and Rh_M2_X = 2542.5 + 0.75 * 2091.447 =
// 4111.085.
TEST_P(StartState, TwoComponentTextsAndPoints) {
    auto d = std::make_unique<QtoData>();
    d->mixture.Comp_Number = 2;
    d->ages.Round_Max = GetParam().roundMax;
    FrmQtoState w;
    d->rhomb = designRhomb();
    RecordingQtoPort port;
    // The start state writes its mark points into d->rhomb, so the design constants are assigned
    // before the call.
    Qto_DATA::InitComponentPlot(*d, w, port);
    EXPECT_EQ(port.captions["txtPercent"], "50");
    EXPECT_EQ(port.captions["txtMean1"], GetParam().mean1);
    EXPECT_EQ(port.captions["txtSD1"], GetParam().sd1);
    EXPECT_EQ(port.captions["txtMean2"], GetParam().mean2);
    EXPECT_EQ(port.captions["txtSD2"], GetParam().sd2);
    const Rhomb_Geometry& g = d->rhomb;
    EXPECT_NEAR(g.Rh_M1_X, 838.9146916002023, kTol);
    EXPECT_NEAR(g.Rh_M1_Y, 1207.125, kTol);
    EXPECT_NEAR(g.Rh_M2_X, 4111.085308399797, kTol);
    EXPECT_NEAR(g.Rh_M2_Y, 1809.375, kTol);
    EXPECT_NEAR(g.Rh_SD1_X1, 891.2008685468621, kTol);
    EXPECT_NEAR(g.Rh_SD1_Y1, 1128.4366675233946, kTol);
    EXPECT_NEAR(g.Rh_SD1_X2, 786.6285146535425, kTol);
    EXPECT_NEAR(g.Rh_SD1_Y2, 1185.8133324766054, kTol);
    EXPECT_NEAR(g.Rh_SD2_X1, 4267.943839239777, kTol);
    EXPECT_NEAR(g.Rh_SD2_Y1, 1788.2522093031093, kTol);
    EXPECT_NEAR(g.Rh_SD2_X2, 3954.226777559818, kTol);
    EXPECT_NEAR(g.Rh_SD2_Y2, 1950.4977906968907, kTol);
    // At a 50 % share the mark is placed at exactly half the picture height, so exact equality is
    // expected.
    EXPECT_EQ(g.Rh_Perc_Y, 3015.0 / 2);
    // The start state calls none of the other diagrams.
    EXPECT_TRUE(port.callsStartingWith("Calc_Differences").empty());
}

// Both rows put the means at a quarter and at three quarters of Round_Max, each SD at a tenth of
// its mean: 30 gives 7.5/0.75 and 22.5/2.25, and 80 gives 20/2 and 60/6.
INSTANTIATE_TEST_SUITE_P(Reference, StartState,
                         ::testing::Values(StartCase{30, "7.5", "0.75", "22.5", "2.25"},
                                           StartCase{80, "20", "2", "60", "6"}));

// With one component the call must leave the port untouched: no caption written and no surface
// drawn.
TEST(StartState, OneComponentChangesNothing) {
    auto d = std::make_unique<QtoData>();
    d->mixture.Comp_Number = 1;
    d->ages.Round_Max = 30;
    FrmQtoState w;
    RecordingQtoPort port;
    Qto_DATA::InitComponentPlot(*d, w, port);
    EXPECT_TRUE(port.captions.empty());
    EXPECT_TRUE(port.surfaces.empty());
}

// Three components with Round_Max 80 put the means at a quarter, a half and three quarters (20,
// 40, 60), with equal shares shown as 33.3.
TEST(StartState, ThreeComponentsWriteTheBoxesAndDrawTheCross) {
    auto d = std::make_unique<QtoData>();
    d->mixture.Comp_Number = 3;
    d->ages.Round_Max = 80;
    d->triangle = kDesignTriangle;
    FrmQtoState w;
    RecordingQtoPort port;
    port.setCaption("lblTRI1mx", "80");
    Qto_DATA::InitComponentPlot(*d, w, port);
    EXPECT_EQ(port.captions["txtPercent3"], "33.3");
    EXPECT_EQ(port.captions["txtMean1"], "20");
    EXPECT_EQ(port.captions["txtMean2"], "40");
    EXPECT_EQ(port.captions["txtMean3"], "60");
    EXPECT_EQ(port.captions["txtSD3"], "4");
    // None of the three component redraw flags may still be set once the start state returns.
    EXPECT_FALSE(d->mixture.Comp1_Redraw || d->mixture.Comp2_Redraw || d->mixture.Comp3_Redraw);
    // The cross at (2394.475954, 1307.26) from the shares 33.3 and 33.3.
    const auto lines = port.surfaces["pictTRIO"].lines();
    ASSERT_GE(lines.size(), 3u);
    // The triangle picture is cleared first, then at least two more commands draw on it.
    EXPECT_EQ(lines[0], "cls");
}

// A Round_Max of 0 (no grains) writes the texts but leaves the marks out: no inf, no NaN.
TEST(StartState, ZeroRoundMaxDrawsNoMarks) {
    // Round_Max is left as QtoData constructs it; no rhomb value may divide by it.
    auto d = std::make_unique<QtoData>();
    d->mixture.Comp_Number = 2;
    FrmQtoState w;
    d->rhomb = designRhomb();
    RecordingQtoPort port;
    Qto_DATA::InitComponentPlot(*d, w, port);
    EXPECT_EQ(port.captions["txtMean1"], "0");
    // The drawing is checked as recorded text, where a division by a zero scale would show up as
    // nan or inf.
    const std::string drawn = port.surfaces["pictRhomb"].text();
    EXPECT_EQ(drawn.find("nan"), std::string::npos);
    EXPECT_EQ(drawn.find("inf"), std::string::npos);
}

// One cross placement: the two shares in percent and the point they should map to.
struct CrossCase {
    double p1, p2, x, y;
};
void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.p1 << "/" << c.p2; }
class TriangleCross : public ::testing::TestWithParam<CrossCase> {};

// The cross height depends only on the second share: y = 1900 - p2 / 100 * 1780, so 50 gives 1010
// and 33.3 gives 1307.26.
TEST_P(TriangleCross, FromTheTwoShares) {
    const Point p = trianglePoint(kDesignTriangle, GetParam().p1, GetParam().p2);
    EXPECT_NEAR(p.x, GetParam().x, 1e-9);
    EXPECT_NEAR(p.y, GetParam().y, 1e-9);
}

// Shares of 100/0 land on the left base corner and 0/0 on the right one (1300 + 2190 = 3490).
INSTANTIATE_TEST_SUITE_P(Reference, TriangleCross,
                         ::testing::Values(CrossCase{100, 0, 1300, 1900}, CrossCase{0, 100, 2390.138, 120},
                                           CrossCase{0, 0, 3490, 1900}, CrossCase{50, 50, 1845.069, 1010},
                                           CrossCase{33.3, 33.3, 2394.475954, 1307.2600000000002}));

// One click: its point, whether it lies inside the triangle, and the two shares the inverses give
// for it.
struct ClickCase {
    double x, y;
    bool inside;
    double p1, p2;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.x << "," << c.y; }
class TriangleClick : public ::testing::TestWithParam<ClickCase> {};

// The inverses are checked for outside points as well, so they must return shares whether or not
// the point is inside.
TEST_P(TriangleClick, InsideTestAndInverse) {
    const ClickCase& c = GetParam();
    const Triangle_Geometry t = kDesignTriangle;
    EXPECT_EQ(insideTriangle(t, c.x, c.y), c.inside);
    EXPECT_NEAR(clickPercent1(t, c.x, c.y), c.p1, 1e-12);
    // clickPercent2 reads only y, as (1900 - y) / 1780 * 100: y = 1890 gives 0.5618 and y = 130
    // gives 99.438.
    EXPECT_NEAR(clickPercent2(t, c.y), c.p2, 1e-12);
}

// On the base at x = 2000 the first share is (3490 - 2000) / 2190 * 100 = 68.04, the distance from
// the right corner over the base width.
INSTANTIATE_TEST_SUITE_P(Reference, TriangleClick,
                         ::testing::Values(ClickCase{2395, 1890, true, 49.71781817351598, 0.5617977528089888},
                                           ClickCase{2390, 130, true, 0.28212721461187584, 99.43820224719101},
                                           ClickCase{1900, 1000, true, 47.206375342465755, 50.561797752808985},
                                           ClickCase{1400, 1850, true, 94.02288082191781, 2.808988764044944},
                                           ClickCase{3400, 1850, true, 2.6986799086757998, 2.808988764044944},
                                           ClickCase{1000, 1000, false, 88.30226575342466, 50.561797752808985},
                                           // On the base line: outside.
                                           ClickCase{2000, 1900, false, 68.03652968036529, 0}));

// With 20 and 5 on a scale of 80 across 2535 x 135, the mean line stands at 20 / 80 * 2535 =
// 633.75 over the full height. The SD line runs from 15 / 80 to 25 / 80 of the width at 0.3 * 135
// = 40.5, with a 3-wide pen.
TEST(TriangleBars, MeanAndSdLinesOrNothingWithoutAScale) {
    const auto bar = componentBar(20, 5, 80, 2535, 135);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].points[0], (Point{633.75, 0}));
    EXPECT_EQ(bar[0].points[1], (Point{633.75, 135}));
    EXPECT_EQ(bar[1].points[0], (Point{475.3125, 40.5}));
    EXPECT_EQ(bar[1].points[1], (Point{792.1875, 40.5}));
    EXPECT_EQ(bar[1].pen.width, 3);
    // A zero scale must give no lines at all rather than positions divided by zero.
    EXPECT_TRUE(componentBar(20, 5, 0, 2535, 135).empty());
}

}  // namespace
}  // namespace ft::qto
