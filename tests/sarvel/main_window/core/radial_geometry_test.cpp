// Radial plot geometry: positions, scales, age rays and label placement. Expected
// values from tests/tools/radial_length_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sarvel/main_window/core/radial_geometry.h"

using namespace ft;
using namespace ft::radial;

namespace {

// Every geometry result is compared to within 1e-9 plot units, except where a test gives its own
// tolerance.
constexpr double kTol = 1e-9;

// The expected point follows x = 90 · 5.7735 / 10 = 51.9615 and y = 50 + 4 · 90 / (2 · 2) = 140,
// which is above the 0..100 frame and so counts as outside.
TEST(RadialPosition, MapsPrecisionAndStandardisedValue) {
    const Point p = position(5.7735, 4.0, 10, 2);
    EXPECT_NEAR(p.x, 51.9615, kTol);
    EXPECT_NEAR(p.y, 140.0, kTol);
    EXPECT_TRUE(isOutside(p));
    EXPECT_FALSE(isOutside(position(10, 0, 10, 1)));                  // (90, 50)
    EXPECT_TRUE(isOutside(Point{100.5, 50}));
    EXPECT_FALSE(isOutside(Point{100, 0}));                           // the edges belong to the plot
    EXPECT_TRUE(isOutside(Point{50, -0.01}));
}

// The frame line end 86.60254 is 100 · √3 / 2, and the first frame line is the vertical axis x = 0
// from y 0 to 100.
TEST(RadialFrame, LinesEndOnTheArc) {
    const auto lines = frameLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(frameLineEnd(), 86.60254037844386, kTol);
    EXPECT_EQ(lines[0], (Segment{0, 0, 0, 100}));
    // The arc's ends (radius 100 around (0, 50) at 0.525 and 5.755 rad) reach just past
    // the top and bottom lines: y 100.12 and -0.40.
    EXPECT_NEAR(50 + 100 * std::sin(kArcEnd), 100.1213004673798, 1e-9);
    // The lower end of the arc, kArcStart, falls just below y = 0.
    EXPECT_NEAR(50 + 100 * std::sin(kArcStart), -0.39667798797047027, 1e-9);
}

// range is the standardised y range; u is the plot units per standardised step that the ticks must
// use; oneShown and twoShown give whether the ±1 and ±2 labels stay visible.
struct YTickCase {
    double range;
    double u;
    bool oneShown, twoShown;
};
class RadialYTicks : public ::testing::TestWithParam<YTickCase> {};

// Each tick is a one-unit stroke left of x = 0 at y = 50 + value · u. Its label is right-aligned
// at x = -2 and centred on the tick.
TEST_P(RadialYTicks, LabelsHiddenWhereTheyCrowdOrLeaveTheFrame) {
    const YTickCase c = GetParam();
    const auto ticks = yTicks(c.range);
    ASSERT_EQ(ticks.size(), 5u);
    for (const YTick& t : ticks) {
        // Across the cases u equals 45 / range, for example 45 / 3 = 15.
        EXPECT_NEAR(t.y, 50 + t.value * c.u, kTol);
        EXPECT_EQ(t.tick, (Segment{-1, t.y, 0, t.y}));
        EXPECT_EQ(t.label, (TextAnchor{std::to_string(t.value), {-2, t.y}, HAlign::Right, VAlign::Middle}));
        // Only the ±1 and ±2 labels can be hidden; the 0 label is expected to be shown in every
        // case.
        const bool expected = std::abs(t.value) == 1 ? c.oneShown : std::abs(t.value) == 2 ? c.twoShown : true;
        EXPECT_EQ(t.labelShown, expected) << "value " << t.value;
    }
}

// The cases pin both limits. The ±2 labels are hidden at 2u = 90 but shown at exactly 48. The ±1
// labels are shown at exactly u = 8 but hidden at 4.5.
INSTANTIATE_TEST_SUITE_P(Ranges, RadialYTicks,
                         ::testing::Values(YTickCase{1, 45, true, false},     // 2u = 90 > 48
                                           YTickCase{3, 15, true, true},      // 2u = 30
                                           YTickCase{90.0 / 48, 24, true, true},  // 2u = 48 exactly
                                           YTickCase{90.0 / 16, 8, true, true},   // u = 8 exactly
                                           YTickCase{10, 4.5, false, true}));

// The expected x follows 90 · (100 / percent) / xMax, so with xMax 10, 5 % gives 180 and 10 %
// gives exactly 90. A tick is drawn only when x < 90, so the 10 % tick is not drawn. Each tick
// hangs 3 units below the axis, and xMax 0 or NaN gives no ticks at all.
TEST(RadialErrorScale, TicksFromRightToLeftDrawnInsideNinety) {
    const auto ticks = errorTicks(10);
    const int percents[] = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80};
    const double xs[] = {180, 90, 60, 45, 30, 22.5, 18, 15, 12.857142857142858, 11.25};
    ASSERT_EQ(ticks.size(), 10u);
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(ticks[k].percent, percents[k]);
        EXPECT_NEAR(ticks[k].x, xs[k], kTol);
        EXPECT_EQ(ticks[k].drawn, xs[k] < 90) << percents[k];
        EXPECT_EQ(ticks[k].tick, (Segment{xs[k], 0, xs[k], -3}));
    }
    EXPECT_TRUE(errorTicks(0).empty());
    EXPECT_TRUE(errorTicks(std::nan("")).empty());
}

// left is x minus half the width, for example 60 - 3 / 2 = 58.5. The label index counts placed
// labels, not ticks.
struct ErrorLabelCase {
    double xMax, width;
    std::vector<std::tuple<int, int, double, double>> expected;  // index, percent, x, left
};
class RadialErrorLabels : public ::testing::TestWithParam<ErrorLabelCase> {};

TEST_P(RadialErrorLabels, EachNeedsMoreThanTwoWidthsToThePrevious) {
    const ErrorLabelCase c = GetParam();
    const auto labels = placeErrorLabels(errorTicks(c.xMax), [&](int, const std::string&) { return c.width; });
    ASSERT_EQ(labels.size(), c.expected.size());
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const auto [index, percent, x, left] = c.expected[k];
        EXPECT_EQ(labels[k].index, index);
        EXPECT_EQ(labels[k].percent, percent);
        EXPECT_NEAR(labels[k].x, x, kTol);
        EXPECT_NEAR(labels[k].left, left, kTol);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, RadialErrorLabels,
    ::testing::Values(ErrorLabelCase{10, 3, {{0, 15, 60, 58.5}, {1, 20, 45, 43.5}, {2, 30, 30, 28.5},
                                              {3, 40, 22.5, 21}, {4, 60, 15, 13.5}}},
                      ErrorLabelCase{25, 4, {{0, 5, 72, 70}, {1, 10, 36, 34}, {2, 15, 24, 22}, {3, 30, 12, 10}}}));

// The callback receives the index the label would take and its percent text. With xMax 25 every
// tick is drawn, so the first three requests are for 5, 10 and 15 %.
TEST(RadialErrorLabels, WidthIsAskedForTheNextFreeLabelWithItsNumber) {
    std::vector<std::pair<int, std::string>> asked;
    placeErrorLabels(errorTicks(25), [&](int index, const std::string& text) {
        asked.emplace_back(index, text);
        return 4.0;
    });
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[0], (std::pair<int, std::string>{0, "5"}));
    EXPECT_EQ(asked[1], (std::pair<int, std::string>{1, "10"}));
    EXPECT_EQ(asked[2], (std::pair<int, std::string>{2, "15"}));
}

// p100 and p103 are the ray's points at distance 100 (on the arc) and 103 from the arc centre (0,
// 50).
struct RayCase {
    double age, central, xMax, yRange;
    Point p100, p103;
};
class RadialAgeRay : public ::testing::TestWithParam<RayCase> {};

// When age equals central, the ray is horizontal. For age 200, the plot-unit slope is ln 2 · (45 /
// 2) / (90 / 10) ≈ 1.733, which is about 60°, giving (49.98, 136.61) at radius 100.
TEST_P(RadialAgeRay, PointsAtRadius100And103) {
    const RayCase c = GetParam();
    const auto ray = ageRay(c.age, c.central, c.xMax, c.yRange);
    ASSERT_TRUE(ray);
    const Point a = onRay(*ray, 100), b = onRay(*ray, 103);
    EXPECT_NEAR(a.x, c.p100.x, 1e-9);
    EXPECT_NEAR(a.y, c.p100.y, 1e-9);
    EXPECT_NEAR(b.x, c.p103.x, 1e-9);
    EXPECT_NEAR(b.y, c.p103.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, RadialAgeRay,
    ::testing::Values(RayCase{100, 100, 10, 2, {100, 50}, {103, 50}},
                      RayCase{200, 100, 10, 2, {49.98231353258217, 136.61274925743123},
                              {51.48178293855963, 139.21113173515417}},
                      RayCase{50, 100, 8, 3, {73.43936138396226, -17.87238171388853},
                              {75.64254222548114, -19.908553165305193}}));

// Each of age, central and xMax must be positive and finite for a ray to exist.
TEST(RadialAgeRay, NoRayWithoutPositiveValues) {
    EXPECT_FALSE(ageRay(0, 100, 10, 2));
    EXPECT_FALSE(ageRay(-5, 100, 10, 2));
    EXPECT_FALSE(ageRay(50, 0, 10, 2));
    EXPECT_FALSE(ageRay(50, 100, 0, 2));
    EXPECT_FALSE(ageRay(std::nan(""), 100, 10, 2));
    EXPECT_FALSE(ageRay(std::numeric_limits<double>::infinity(), 100, 10, 2));
}

// Index 30 holds 200 and index 31 holds 250, so the step widens from that point on.
TEST(RadialAgeLabels, CandidatesAreFortySixUpTo950) {
    const auto& c = autoAgeCandidates();
    ASSERT_EQ(c.size(), 46u);
    EXPECT_EQ(c.front(), 1);
    EXPECT_EQ(c[30], 200);
    EXPECT_EQ(c[31], 250);
    EXPECT_EQ(c.back(), 950);
}

// height is the label height returned by the callback. left and top are the label box corner in
// plot units.
struct AutoCase {
    double central, xMax, yRange, height;
    std::vector<std::tuple<int, int, double, double>> expected;  // index, age, left, top
};
class RadialAutoAgeLabels : public ::testing::TestWithParam<AutoCase> {};

TEST_P(RadialAutoAgeLabels, YoungToOldWithGaps) {
    const AutoCase c = GetParam();
    const auto labels = placeAutoAgeLabels(c.central, c.xMax, c.yRange, [&](int, const std::string&) { return c.height; });
    ASSERT_EQ(labels.size(), c.expected.size());
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const auto [index, age, left, top] = c.expected[k];
        EXPECT_EQ(labels[k].index, index);
        EXPECT_EQ(labels[k].text, std::to_string(age));
        EXPECT_NEAR(labels[k].left, left, 1e-9);
        EXPECT_NEAR(labels[k].top, top, 1e-9);
    }
}

// At the reference age the label sits 3 beyond the radius-103 point, at left 106, with top 50 +
// height / 2, giving 52 for height 4 and 53 for height 6. With yRange 1, only the reference age
// itself is placed.
INSTANTIATE_TEST_SUITE_P(
    Scales, RadialAutoAgeLabels,
    ::testing::Values(AutoCase{100, 10, 2, 4,
                               {{0, 90, 102.60270827971743, 25.764518236832195}, {1, 100, 106, 52},
                                {2, 120, 96.7232649442011, 94.71942893109741}}},
                      AutoCase{30, 20, 5, 6,
                               {{0, 25, 99.76739601946677, 17.714435421667325}, {1, 30, 106, 53},
                                {2, 35, 101.42837241966133, 83.34560104556266},
                                {3, 40, 92.2772974538355, 104.36695590882698}}},
                      AutoCase{100, 10, 1, 4, {{0, 100, 106, 52}}}));

// A standardised range of 100 with xMax 2 flattens the rays. Even so, the result stops at ten
// labels, with indices running from 0 to 9 and ages rising.
TEST(RadialAutoAgeLabels, NeverMoreThanTen) {
    // A wide standardised range spreads many candidates over the arc.
    const auto labels = placeAutoAgeLabels(50, 2, 100, [](int, const std::string&) { return 0.1; });
    EXPECT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels.back().index, 9);
    for (std::size_t k = 1; k < labels.size(); ++k) EXPECT_GT(labels[k].age, labels[k - 1].age);
}

TEST(RadialManualAgeLabels, OnlyPositiveNumbersOnTheArc) {
    std::array<std::string, 8> typed{"100", "abc", "0", "-5", "200x", "", "1000", "50"};
    // Reference 100 Ma, xMax 10, yRange 2: 200 Ma meets the arc at y 136.6 (outside),
    // 1000 Ma further out; 50 Ma at y = 100 - 36.6 = 13.4; slot 7 is never used.
    typed[7] = "60";
    // Of all the slots, only "100" yields a label. It sits at the same place, (106, 52), as the
    // reference label in the automatic case.
    const auto labels = placeManualAgeLabels(typed, 100, 10, 2, [](int, const std::string&) { return 4.0; });
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].index, 0);
    EXPECT_EQ(labels[0].text, "100");
    EXPECT_NEAR(labels[0].left, 106, 1e-12);
    EXPECT_NEAR(labels[0].top, 52, 1e-12);

    // "90 Ma" is read as 90. Its label keeps the typed text but is placed exactly where the
    // automatic 90 label lands with the same height 4.
    typed = {"90 Ma", "120", "", "", "", "", "", ""};
    const auto two = placeManualAgeLabels(typed, 100, 10, 2, [](int, const std::string&) { return 4.0; });
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].text, "90 Ma");  // shown as typed
    EXPECT_NEAR(two[0].left, 102.60270827971743, 1e-9);
    EXPECT_EQ(two[1].index, 1);
}

// Mode 0 gives a foreground tick from the arc point to the label point. Modes 1 and 2 give a ray
// from the label point back to the arc centre (0, 50) in QBColor(8), dotted or solid. Any other
// mode gives no mark.
TEST(RadialAgeMarks, ByAgeLineMode) {
    AgeLabel l;
    l.arc = {100, 50};
    l.label = {103, 50};
    const auto tick = ageMark(l, 0);
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->kind, AgeMarkKind::Tick);
    EXPECT_EQ(tick->line, (Segment{100, 50, 103, 50}));
    EXPECT_EQ(tick->pen, Pen{});  // the foreground colour
    const auto dotted = ageMark(l, 1);
    ASSERT_TRUE(dotted);
    EXPECT_EQ(dotted->kind, AgeMarkKind::DottedRay);
    EXPECT_EQ(dotted->line, (Segment{103, 50, 0, 50}));
    EXPECT_EQ(dotted->pen, (Pen{QBColor(8), 1, LineStyle::Dotted}));
    EXPECT_EQ(ageMark(l, 2)->kind, AgeMarkKind::SolidRay);
    EXPECT_EQ(ageMark(l, 2)->pen, (Pen{QBColor(8), 1, LineStyle::Solid}));
    EXPECT_FALSE(ageMark(l, 3));
    EXPECT_FALSE(ageMark(l, -1));
}

}  // namespace
