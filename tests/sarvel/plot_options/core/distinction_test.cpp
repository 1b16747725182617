// The distinction of grains as the dialog stores it and the plots read it: value below,
// at and above the cut, the property match, the three rest modes with their legend, a
// reopened dialog that finds the stored value's count from the grains, and golden
// recordings of the X-Y plot with each kind of distinction.
#include "sarvel/plot_options/core/distinction.h"

#include <gtest/gtest.h>

#include "sarvel/main_window/core/xy_plot.h"
#include "sarvel/main_window/core/xy_plot_model.h"
#include "tests/sarvel/plot_options/core/xy_options_fixture.h"
#include "tests/support/golden_file.h"

namespace ft {
namespace {

using test::XYDialog;
constexpr CalendarDate kDay{2024, 3, 5};

std::vector<XYGrainClass> classes(XYDialog& t) {
    ADATOK1::XYplot(t.d, t.main, kDay);
    std::vector<XYGrainClass> c;
    for (int i = 1; i <= t.d.grains.N_Crystals; ++i) c.push_back(classifyXYGrain(t.d, i));
    return c;
}

std::vector<float> flags(const Adatok1& d) {
    return std::vector<float>(d.grains.Reject_Flag.begin() + 1, d.grains.Reject_Flag.begin() + 1 + d.grains.N_Crystals);
}

TEST(DistinctItems, LayoutOfItems) {
    EXPECT_EQ(distinctItem("E", 5).text, "E    5");
    EXPECT_EQ(distinctItem("Shape", 12).text, "Shape    12");
    EXPECT_EQ(distinctItem("long value", 123).text, "long value    123");
    EXPECT_EQ(propertyByPrefix("Colour    3"), "Colour");
    EXPECT_EQ(propertyByPrefix("Goodn"), "Goodness");
    EXPECT_EQ(propertyByPrefix(""), std::nullopt);
    EXPECT_EQ(propertyByPrefix("Colo"), std::nullopt);
}

TEST(DistinctValues, FirstOccurrenceExactTextCounts) {
    const std::vector<std::string> values = {"", "b", "", "a", "b", "B", "a", "b"};
    EXPECT_EQ(distinctValues(values),
              (std::vector<DistinctItem>{{"b    3", "b", 3}, {"a    2", "a", 2}, {"B    1", "B", 1}}));
    EXPECT_EQ(valueCount(values, "b"), 3);
    EXPECT_EQ(valueCount(values, "x"), 0);
    EXPECT_TRUE(distinctValues({""}).empty());
}

struct CutCase {
    const char* cut;
    std::vector<int> below;  // grains below the cut; the rest are at or above it
};
class ValueDistinction : public ::testing::TestWithParam<CutCase> {};

TEST_P(ValueDistinction, BelowAtAndAboveTheCut) {
    XYDialog t;
    t.open();
    t.mode(kDistinctionByValue);
    t.v.cutText = GetParam().cut;
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t.d.xyRule.XY_Distinction, 1);
    EXPECT_EQ(t.d.xyRule.XY_Distinct_Par, "Ns");
    std::vector<XYGrainClass> expected(10, XYGrainClass::AtOrAboveCut);
    for (int g : GetParam().below) expected[static_cast<std::size_t>(g - 1)] = XYGrainClass::BelowCut;
    EXPECT_EQ(classes(t), expected);
    // A distinction by value deselects nothing.
    EXPECT_EQ(t.d.grains.N_Accepted, 10);
}

// Ns is 5, 10, ... 50: a cut on a grain's value puts that grain at or above it.
INSTANTIATE_TEST_SUITE_P(Cuts, ValueDistinction, ::testing::Values(
    CutCase{"25", {1, 2, 3, 4}},
    CutCase{"24.99", {1, 2, 3, 4}},
    CutCase{"25.01", {1, 2, 3, 4, 5}},
    CutCase{"5", {}},
    CutCase{"50.5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}));

struct RestCase {
    const char* name;
    int rest;
    std::vector<float> flags;
    int accepted;
    const char* legend;
};
class PropertyDistinction : public ::testing::TestWithParam<RestCase> {};

TEST_P(PropertyDistinction, RestModes) {
    const RestCase& c = GetParam();
    XYDialog t;
    t.d.grains.Reject_Flag[3] = 1;  // an earlier selection
    t.d.grains.N_Accepted = 9;
    t.open();
    t.mode(kDistinctionByProperty);
    t.chooseProperty("Shape    7");
    t.chooseValue("E    4");
    t.v.rest = c.rest;
    ASSERT_TRUE(t.ok()) << (t.dlg.messages.empty() ? "" : t.dlg.messages[0].text);
    EXPECT_EQ(t.d.xyRule.XY_Distinct_Prop, "Shape    7");
    EXPECT_EQ(t.d.xyRule.XY_Distinct_Value, "E");
    EXPECT_EQ(t.d.xyOptions.XY_Rest_Mode, c.rest);
    EXPECT_EQ(flags(t.d), c.flags);
    EXPECT_EQ(t.d.grains.N_Accepted, c.accepted);
    EXPECT_EQ(t.main.caption("lblXYwarn3"), c.legend);
    const bool marks = *c.legend != 0;
    EXPECT_EQ(t.main.visible["Line3"], marks);
    EXPECT_EQ(t.main.visible["Line4"], marks);

    // The plot: the shape E is the population, accepted grains of other shapes the rest.
    std::vector<XYGrainClass> expected;
    for (std::size_t i = 0; i < 10; ++i) {
        const bool e = i == 0 || i == 3 || i == 4 || i == 7;
        expected.push_back(c.flags[i] == 1 ? XYGrainClass::Deselected
                                           : (e ? XYGrainClass::Population : XYGrainClass::Rest));
    }
    EXPECT_EQ(classes(t), expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, PropertyDistinction, ::testing::Values(
    RestCase{"DeselectTheRest", 0, {0, 1, 1, 0, 0, 1, 1, 0, 1, 1}, 4, "     6 crystals rejected:  2  3  6  7  9  10"},
    RestCase{"PlotTheRest", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, ""},
    RestCase{"DeselectThePopulation", 2, {1, 0, 0, 1, 1, 0, 0, 1, 0, 0}, 6,
             "     4 crystals rejected:  1  4  5  8"}),
    [](const ::testing::TestParamInfo<RestCase>& c) { return std::string(c.param.name); });

// The reopened dialog shows the stored value without its count; its count comes from
// the grains, so "Deselect the rest" works without choosing the value again.
TEST(PropertyDistinction, ReopenedDialogCountsTheStoredValue) {
    XYDialog t;
    t.open();
    t.mode(kDistinctionByProperty);
    t.chooseProperty("Shape    7");
    t.chooseValue("S    3");
    t.v.rest = 1;
    ASSERT_TRUE(t.ok());

    XYOptionsView again;
    t.v = again;
    t.open();
    EXPECT_EQ(t.v.distinction, 2);
    EXPECT_EQ(t.v.propText, "Shape    7");
    EXPECT_EQ(t.v.paraText, "S");
    EXPECT_EQ(t.v.paraIndex, -1);
    t.v.rest = 0;
    ASSERT_TRUE(t.ok()) << t.dlg.messages[0].text;
    EXPECT_EQ(t.d.xyRule.XY_Distinct_Value, "S");
    EXPECT_EQ(flags(t.d), (std::vector<float>{1, 0, 1, 1, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(t.d.grains.N_Accepted, 3);
}

// A value that ends in digits loses nothing: the count travels with the item.
TEST(PropertyDistinction, ValueEndingInDigitsIsKeptWhole) {
    XYDialog t;
    for (int i = 1; i <= 5; ++i) t.d.grains.Gr_Comment[i] = Value("batch 12");
    t.open();
    t.mode(kDistinctionByProperty);
    t.chooseProperty("Comment    5");
    EXPECT_EQ(t.v.paraText, "batch 12    5");
    t.v.rest = 0;
    ASSERT_TRUE(t.ok());
    EXPECT_EQ(t.d.xyRule.XY_Distinct_Value, "batch 12");
    EXPECT_EQ(t.d.grains.N_Accepted, 5);
}

// ---- golden recordings ----------------------------------------------------------

TEST(DistinctionGolden, ValueDistinctionOnTheXYPlot) {
    XYDialog t;
    t.open();
    t.mode(kDistinctionByValue);
    t.v.cutText = "25";
    ASSERT_TRUE(t.ok());
    t.main.surfaces["pictXY"].clearRecording();
    ADATOK1::XYplot(t.d, t.main, kDay);
    EXPECT_TRUE(t.main.messages.empty());
    testing_support::expectGolden(t.main.surfaces["pictXY"].text(), "xy_plot_value_distinction.txt");
}

TEST(DistinctionGolden, PropertyDistinctionOnTheXYPlot) {
    XYDialog t;
    t.open();
    t.mode(kDistinctionByProperty);
    t.chooseProperty("Shape    7");
    t.chooseValue("E    4");
    t.v.rest = kRestPlotOther;
    ASSERT_TRUE(t.ok());
    t.main.surfaces["pictXY"].clearRecording();
    ADATOK1::XYplot(t.d, t.main, kDay);
    EXPECT_TRUE(t.main.messages.empty());
    testing_support::expectGolden(t.main.surfaces["pictXY"].text(), "xy_plot_property_distinction.txt");
}

}  // namespace
}  // namespace ft
