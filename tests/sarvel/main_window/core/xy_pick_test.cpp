// X-Y plot interaction: typed axis maxima, the grain pick, the grain-check values and
// the optional parameters offered for the axes.
#include <gtest/gtest.h>

#include <memory>

#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/main_window/core/xy_pick.h"

using namespace ft;

namespace {

// A port that looks like a window with a sample open: the enabled second File item stands for the
// open sample. The axis captions 40 and 25 match the plot scale of left 0, top 25, width 40,
// height -25.
MainRecordingPort openSamplePort() {
    MainRecordingPort port;
    port.enabled["mnuFileItem(2)"] = true;
    port.captions["lblX"] = "40";
    port.captions["lblY"] = "25";
    port.surfaces["pictXY"].setScale({0, 25, 40, -25});
    return port;
}

TEST(XYAxisEntry, StartsOnlyWithASampleOpen) {
    MainRecordingPort closed;
    // With no sample open, startXYAxisEntry touches no control at all.
    startXYAxisEntry(closed, XYAxis::Horizontal);
    EXPECT_TRUE(closed.visible.empty());
    EXPECT_TRUE(closed.enabled.empty());

    MainRecordingPort port = openSamplePort();
    // While an entry runs, every picture and the other labels are disabled. The axis label gives
    // way to the hint and the input box, which starts with the current caption and takes the
    // focus.
    startXYAxisEntry(port, XYAxis::Vertical);
    for (const char* c : {"pictXY", "pictSPE", "pictBAR", "pictRAD", "lblX", "lblSpe1", "lblSpe3"})
        EXPECT_FALSE(port.enabled[c]) << c;
    EXPECT_FALSE(port.visible["lblY"]);
    EXPECT_TRUE(port.visible["lblXNew"]);
    EXPECT_TRUE(port.visible["txtYMaxInp"]);
    EXPECT_EQ(port.captions["txtYMaxInp"], "25");
    EXPECT_EQ(port.focused, "txtYMaxInp");
}

// The hint covers the place of "Geometry factor:" and its value: they give way while
// the entry is under way and come back after it when the window showed them.
TEST(XYAxisEntry, GeometryFactorGivesWayToTheHint) {
    // Runs once with the geometry factor shown and once hidden, so the restore after the entry is
    // checked to bring back only what was visible before.
    for (const bool shown : {true, false}) {
        MainRecordingPort port = openSamplePort();
        port.captions["lblGeomF"] = shown ? "1" : "";
        port.visible["lblGeomFac"] = port.visible["lblGeomF"] = shown;
        startXYAxisEntry(port, XYAxis::Horizontal);
        EXPECT_FALSE(port.visible["lblGeomFac"]);
        EXPECT_FALSE(port.visible["lblGeomF"]);
        ASSERT_TRUE(finishXYAxisEntry(port, XYAxis::Horizontal, "50"));
        EXPECT_EQ(port.visible["lblGeomFac"], shown) << shown;
        EXPECT_EQ(port.visible["lblGeomF"], shown) << shown;
    }
}

// One typed maximum, with either the message expected when it is refused or the value the plot
// scale should take.
struct EntryCase {
    XYAxis axis;
    const char* typed;
    const char* message;  // nullptr: accepted
    double value;
};
class XYAxisEntryEnter : public ::testing::TestWithParam<EntryCase> {};

TEST_P(XYAxisEntryEnter, AcceptsUpTo30000) {
    const EntryCase c = GetParam();
    MainRecordingPort port = openSamplePort();
    startXYAxisEntry(port, c.axis);
    port.surfaces["pictXY"].clearRecording();
    const bool horizontal = c.axis == XYAxis::Horizontal;
    const char* box = horizontal ? "txtXMaxInp" : "txtYMaxInp";
    const char* label = horizontal ? "lblX" : "lblY";
    port.captions[box] = c.typed;
    const bool ok = finishXYAxisEntry(port, c.axis, c.typed);
    // A refused value leaves the entry under way. There is one exclamation message with an empty
    // title, and the box is emptied and focused again. The picture stays disabled, nothing is
    // drawn and no host call is made.
    if (c.message) {
        EXPECT_FALSE(ok);
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].text, c.message);
        EXPECT_EQ(port.messages[0].title, std::optional<std::string>(""));
        EXPECT_EQ(port.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(port.captions[box], "");
        EXPECT_EQ(port.focused, box);
        EXPECT_TRUE(port.visible[box]);  // still under way
        EXPECT_FALSE(port.enabled["pictXY"]);
        EXPECT_TRUE(port.calls.empty());
        EXPECT_EQ(port.surfaces["pictXY"].text(), "");
        return;
    }
    // An accepted value ends the entry, re-enables the controls and rescales the picture, then
    // clears it and asks the host for XYplot. A horizontal maximum becomes the width, with the top
    // kept at 25. A vertical one becomes the top, with the height set to its negative and the
    // width kept at 40.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(port.messages.empty());
    for (const char* p : {"pictXY", "pictSPE", "pictBAR", "pictRAD", "lblSpe1", "lblSpe3"}) EXPECT_TRUE(port.enabled[p]);
    EXPECT_TRUE(port.enabled[horizontal ? "lblY" : "lblX"]);
    EXPECT_TRUE(port.visible[label]);
    EXPECT_FALSE(port.visible["lblXNew"]);
    EXPECT_FALSE(port.visible[box]);
    const ScaleRect s = port.surfaces["pictXY"].scale();
    if (horizontal) {
        EXPECT_EQ(s.width, c.value);
        EXPECT_EQ(s.top, 25);
    } else {
        EXPECT_EQ(s.top, c.value);
        EXPECT_EQ(s.height, -c.value);
        EXPECT_EQ(s.width, 40);
    }
    EXPECT_NE(port.surfaces["pictXY"].text().find("cls"), std::string::npos);
    EXPECT_EQ(port.calls, (std::vector<std::string>{"XYplot"}));
}

// The number is read from the start of the text, so "12abc" gives 12. The value 30000 itself
// passes while 30000.01 is too large. Zero, negative, non-numeric and empty input all get the
// not-positive message.
INSTANTIATE_TEST_SUITE_P(
    Table, XYAxisEntryEnter,
    ::testing::Values(EntryCase{XYAxis::Horizontal, "30000", nullptr, 30000},
                      EntryCase{XYAxis::Vertical, "12abc", nullptr, 12},
                      EntryCase{XYAxis::Horizontal, "0.5", nullptr, 0.5},
                      EntryCase{XYAxis::Horizontal, "30000.01", kXMaxTooLarge, 0},
                      EntryCase{XYAxis::Vertical, "40000", kYMaxTooLarge, 0},
                      EntryCase{XYAxis::Vertical, "0", kNotPositive, 0},
                      EntryCase{XYAxis::Horizontal, "-3", kNotPositive, 0},
                      EntryCase{XYAxis::Horizontal, "abc", kNotPositive, 0},
                      EntryCase{XYAxis::Vertical, "", kNotPositive, 0}));

// Each axis has its own message text; the two differ in one word.
TEST(XYAxisEntryEnter, MessagesReadAsTheUserSeesThem) {
    EXPECT_STREQ(kXMaxTooLarge, "The entered value is more than 30000. Enter a smaller number, please.");
    EXPECT_STREQ(kYMaxTooLarge, "The entered value is more than 30000. Set a smaller number, please.");
}

// Five grains for picking. Grain 2 has no horizontal value, grains 3 and 4 share a place, grain
// 5's horizontal value is numeric text, and grain 3 is deselected.
std::unique_ptr<Adatok1> pickSample() {
    auto a = std::make_unique<Adatok1>();
    a->grains.N_Crystals = 5;
    XY_Plot_Data& d = a->xyData;
    d.XY_Val_X[1] = 10.0;
    d.XY_Val_Y[1] = 10.0;
    d.XY_Val_X[2] = std::string();  // no value on this axis
    d.XY_Val_Y[2] = 20.0;
    d.XY_Val_X[3] = 20.0;
    d.XY_Val_Y[3] = 20.0;
    d.XY_Val_X[4] = 20.0;  // the same place as grain 3
    d.XY_Val_Y[4] = 20.0;
    d.XY_Val_X[5] = "31.5";  // a value kept as text
    d.XY_Val_Y[5] = 5.0;
    a->grains.Reject_Flag[3] = 1;  // deselected grains can be picked
    return a;
}

struct PickCase {
    double x, y;
    int expected;
};
class XYPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(XYPick, FirstGrainWithinThreePercent) {
    auto a = pickSample();
    // Axis maxima 40 and 25: tolerances 1.2 and 0.75.
    EXPECT_EQ(pickXYGrain(*a, GetParam().x, GetParam().y, 40, 25), GetParam().expected)
        << GetParam().x << "," << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Clicks, XYPick,
                         ::testing::Values(PickCase{10, 10, 1}, PickCase{11.19, 10.74, 1}, PickCase{11.2, 10, 0},
                                           PickCase{10, 10.75, 0}, PickCase{8.81, 9.26, 1}, PickCase{0, 20, 0},
                                           PickCase{20.5, 19.5, 3}, PickCase{31, 5.5, 5}, PickCase{30, 5, 0}));

TEST(XYPick, MouseDownShowsTheGrainOrTheOptions) {
    auto a = pickSample();
    a->grains.Gr_Ns[3] = 25;
    a->grains.Gr_Ni[3] = 40;
    MainRecordingPort port = openSamplePort();
    // The left button picks grain 3 and shows the check window with its number and Ns, without
    // opening the options.
    EXPECT_EQ(pictXY_MouseDown(*a, port, 1, 20.3, 20.2), 3);
    EXPECT_TRUE(port.visible["frmXYCheck"]);
    EXPECT_EQ(port.captions["frmXYCheck.lblXYcheck(0)"], "3");
    EXPECT_EQ(port.captions["frmXYCheck.lblXYcheck(1)"], "25");
    EXPECT_FALSE(port.visible.count("frmXYOptions"));

    // The right button returns 0 and shows the options window only while a sample is open; on the
    // closed port it shows nothing.
    EXPECT_EQ(pictXY_MouseDown(*a, port, 2, 20.3, 20.2), 0);
    EXPECT_TRUE(port.visible["frmXYOptions"]);

    MainRecordingPort closed;  // no sample: the right button does nothing
    EXPECT_EQ(pictXY_MouseDown(*a, closed, 2, 1, 1), 0);
    EXPECT_FALSE(closed.visible.count("frmXYOptions"));
    EXPECT_EQ(pictXY_MouseDown(*a, port, 4, 20.3, 20.2), 0);  // middle button
}

TEST(CrystalCheck, FifteenValues) {
    Adatok1 a;
    Grain_Record& g = a.grains;
    g.N_Crystals = 7;
    g.Gr_Ns[7] = kZeroTrackNs;
    g.Gr_Ni[7] = 48;
    g.Gr_Area[7] = 12.25f;
    g.Gr_U[7] = 31.04;
    g.Gr_Age[7] = 5.06;
    g.Gr_Age_Err[7] = 0.349;
    g.Gr_Cl[7] = 0.12;
    g.Gr_F[7] = "n.d.";
    g.Gr_Dpar[7] = 1.85;
    g.Gr_Length[7] = std::string();
    g.Gr_Shape[7] = "E";
    g.Gr_Goodness[7] = 80.0;
    g.Gr_Comment[7] = "inclusion";
    g.Gr_Zoning[7] = "Z";
    g.Gr_Colour[7] = "pink";
    // crystalCheckTexts gives the 15 texts of one grain. kZeroTrackNs reads as "0". Area and U get
    // one decimal (12.25 gives "12.3", 31.04 gives "31.0"). Age and error share one padded text
    // with a plus-minus sign. Text values such as "n.d." appear as given, an empty length as "",
    // and the shape code as its name.
    const auto t = crystalCheckTexts(a, 7);
    const std::array<std::string, 15> expected{
        "7",   "0",    "48",   "12.3", "31.0", "  5.1  \xC2\xB1  0.3 Ma  ", "0.12", "n.d.", "1.85", "",
        "Euhedral", "80", "inclusion", "Z", "pink"};
    EXPECT_EQ(t, expected);

    // Shape codes are recognised only in capitals: "e" and the empty code both give an empty text.
    for (auto [code, name] : {std::pair{"S", "Subhedral"}, {"A", "Ahedral"}, {"R", "Rounded"}, {"e", ""}, {"", ""}}) {
        g.Gr_Shape[7] = code;
        EXPECT_EQ(crystalCheckTexts(a, 7)[10], name) << code;
    }
}

// A parameter is offered on both axes only when at least two grains, deselected ones included,
// hold a usable value. Chlorine has one such grain and fluorine two, numeric text included. Dpar
// has none, since a zero and "n.d." do not count. Length has two.
TEST(SetXYParamChoices, TwoGrainsWithAValueMakeAParameterAvailable) {
    Adatok1 a;
    Grain_Record& g = a.grains;
    g.N_Crystals = 4;
    g.Gr_Cl[1] = 0.3;       // chlorine: one grain only
    g.Gr_F[1] = 0.1;        // fluorine: two grains, one of them deselected
    g.Gr_F[3] = "0.2";
    g.Reject_Flag[3] = 1;
    g.Gr_Dpar[1] = 0.0;     // Dpar: zeros and text do not count
    g.Gr_Dpar[2] = "n.d.";
    g.Gr_Length[2] = 13.1;
    g.Gr_Length[4] = 12.0;
    g.Gr_Shape[4] = "S";
    a.xyOptions.XY_Vert_Par = 5;  // chlorine chosen before
    a.xyOptions.XY_Hor_Par = 8;
    a.xyOptions.XY_Plot_Count = 3;
    MainRecordingPort port;
    ADATOK1::SetXYParamChoices(a, port);
    for (const char* arr : {"optVER", "optHOR"}) {
        const std::string base = std::string("frmXYOptions.") + arr;
        EXPECT_FALSE(port.enabled[base + "(5)"]);
        EXPECT_TRUE(port.enabled[base + "(6)"]);
        EXPECT_FALSE(port.enabled[base + "(7)"]);
        EXPECT_TRUE(port.enabled[base + "(8)"]);
    }
    // The chosen vertical parameter 5 is not offered, so both axes fall back to 3 and 4 and the
    // plot count goes to 0, even though the horizontal choice 8 is offered.
    EXPECT_EQ(a.xyOptions.XY_Vert_Par, 3);
    EXPECT_EQ(a.xyOptions.XY_Hor_Par, 4);
    EXPECT_EQ(a.xyOptions.XY_Plot_Count, 0);
    EXPECT_FALSE(port.visible.count("lblVan_e(0)"));  // never hidden here, only shown
    // For this data, labels 1, 3 and 4 are shown and labels 0 and 2 are left unwritten.
    EXPECT_TRUE(port.visible["lblVan_e(1)"]);
    EXPECT_FALSE(port.visible.count("lblVan_e(2)"));
    EXPECT_TRUE(port.visible["lblVan_e(3)"]);
    EXPECT_TRUE(port.visible["lblVan_e(4)"]);
}

// With Dpar on two grains, both chosen axes (7 and 9) are kept, the plot count stays at 2, and
// lblVan_e(4) is not written.
TEST(SetXYParamChoices, AvailableChoiceKeepsTheAxes) {
    Adatok1 a;
    a.grains.N_Crystals = 2;
    a.grains.Gr_Dpar[1] = 1.5;
    a.grains.Gr_Dpar[2] = 2.0;
    a.xyOptions.XY_Vert_Par = 7;
    a.xyOptions.XY_Hor_Par = 9;
    a.xyOptions.XY_Plot_Count = 2;
    MainRecordingPort port;
    ADATOK1::SetXYParamChoices(a, port);
    EXPECT_EQ(a.xyOptions.XY_Vert_Par, 7);
    EXPECT_EQ(a.xyOptions.XY_Hor_Par, 9);
    EXPECT_EQ(a.xyOptions.XY_Plot_Count, 2);
    EXPECT_FALSE(port.visible.count("lblVan_e(4)"));
}

}  // namespace
