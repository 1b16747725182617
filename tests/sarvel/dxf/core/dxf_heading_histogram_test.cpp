/*
 * Tests the export procedures for the sample heading and the age histogram against entity lists
 * built with the fixture's helpers. DxfHeading fills the header fields, leaving some empty, and
 * checks the heading texts, their colours and y steps. It also checks that empty fields are
 * replaced by "." in the state itself. DxfHistogram sets up a three-class histogram through the
 * state and the recording port's captions, rectangles and surface scales. It then checks the
 * frame, ticks, labels, bars, second-sample outlines, mirroring, long count axes, a logarithmic
 * axis and the error on an empty histogram. e() writes the drawing head once, so entities() holds
 * only what the procedure under test added.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dxf_fixture.h"

namespace ft::dxftest {
namespace {

class DxfHeading : public DxfTest {
protected:
    void SetUp() override {
        a.files.Data_File_Name = "sample.apa";
        a.header.Locality = "";
        a.header.Sample_Code = "KB-7";
        a.header.Petrography = "granite";
        a.header.Stratigraphy = "";
        a.calibration.Mineral_Name = "Apatite";
        a.grains.N_Accepted = 25;
    }
};

// Every heading text stands at x 150 with height 4; only the colour, y and text vary.
Lines headingLine(const std::string& colour, const std::string& y, const std::string& text) {
    return TEXT(colour, " 150 ", y, " 4 ", text);
}

// The seven texts step down by 5.6 from y 250: file name, locality, sample code, petrography,
// stratigraphy, mineral, and the accepted count followed by " crystals".
TEST_F(DxfHeading, SampleLinesWithDotsForEmptyHeaderTexts) {
    DXF_export::DXF_Heading(e());
    const Lines expected = headingLine(c7, " 250 ", "sample.apa") + headingLine(c7, " 244.4 ", ".") +
                           headingLine(c7, " 238.8 ", "KB-7") + headingLine(c7, " 233.2 ", "granite") +
                           headingLine(c7, " 227.6 ", ".") + headingLine(c7, " 222 ", "Apatite") +
                           headingLine(c7, " 216.4 ", "25 crystals");
    EXPECT_EQ(entities(), expected);
    // Kept as the heading left them: a later save writes "." too.
    EXPECT_EQ(a.header.Locality, ".");
    EXPECT_EQ(a.header.Stratigraphy, ".");
    EXPECT_EQ(a.header.Sample_Code, "KB-7");
}

TEST_F(DxfHeading, SecondSampleFromLineEightInMagenta) {
    a.second.N_Crystals_First = 25;
    a.files.Second_File_Name = "other.zir";
    a.second.Locality_2 = "Alps";
    a.second.Sample_Code_2 = "";
    a.second.Petrography_2 = "gneiss";
    a.second.Stratigraphy_2 = "Permian";
    a.second.Mineral_Name_2 = "Zircon";
    a.second.N_Crystals_2 = 12;
    DXF_export::DXF_Heading(e());
    const Lines got = entities();
    // There are 14 TEXT entities of 14 lines each: the first sample's seven, then the second's.
    ASSERT_EQ(got.size(), 14u * 14u);
    // The second sample starts at slot 8, y = 250 − 5.6 × 8 = 205.2, leaving slot 7 empty, and is
    // drawn in colour 6.
    const Lines second(got.begin() + 7 * 14, got.end());
    const Lines expected = headingLine(c6, " 205.2 ", "other.zir") + headingLine(c6, " 199.6 ", "Alps") +
                           headingLine(c6, " 194 ", ".") + headingLine(c6, " 188.4 ", "gneiss") +
                           headingLine(c6, " 182.8 ", "Permian") + headingLine(c6, " 177.2 ", "Zircon") +
                           headingLine(c6, " 171.6 ", "12 crystals");
    EXPECT_EQ(second, expected);
    EXPECT_EQ(a.second.Sample_Code_2, ".");
}

// Histogram: 3 classes of 10 Ma on an axis of 30 Ma, counts 1, 2, 0; the count label's
// width is 110 twips (2 units).
class DxfHistogram : public DxfTest {
protected:
    // A bar's height is 0.9 H × count / Bar_Max_Count. Count 1 gives 0.9 × 76.923 / 2 = 34.615
    // (h1) and count 2 gives 69.231 (h2).
    void SetUp() override {
        a.calibration.Mineral_Name = "Zircon";
        a.settings.Bar_Width = 10;
        a.bars.Bar_Counts[1] = 1;
        a.bars.Bar_Counts[2] = 2;
        a.bars.Bar_Max_Count = 2;
        port.captions["lblSpe3"] = "30";
        port.rects["lblBARside"] = {6000, 6440, 110, 228};
        port.surfaces["pictBAR"].setScale({0, 100, 400, -100});
    }
    const std::string H = " 76.9230769230769 ";
    const std::string h1 = " 34.6153846153846 ", h2 = " 69.2307692307692 ";
    // Each 10-unit class is a third of the 150 to 283.333 axis, so it is 44.444 wide.
    const std::string x0 = " 150 ", x10 = " 194.444444444444 ", x20 = " 238.888888888889 ",
                      x30 = " 283.333333333333 ";
};

TEST_F(DxfHistogram, FrameIsTheBoxBelowTheSpectrum) {
    DXF_export::DXF_BAR_frame(e());
    // The frame is one closed POLYLINE of five vertices that ends where it starts.
    EXPECT_EQ(entities(), POLYLINE(c7, {{x0, " 0 "}, {x0, H}, {x30, H}, {x30, " 0 "}, {x0, " 0 "}}));
}

TEST_F(DxfHistogram, CountAxisTopLabelAndOneBarPerClass) {
    DXF_export::DXF_BAR_plot(e());
    // Ticks run from x 150 back to 148.5, one for each count from 0 to 2. Only the top count is
    // labelled, at x 144 and y = h2 − 2 = 67.23. Each SOLID lists its top corners first and then
    // its bottom corners, so the empty third class becomes a zero-height solid on the axis.
    const Lines expected = LINE(x0, " 0 ", " 148.5 ", " 0 ", c7) + LINE(x0, h1, " 148.5 ", h1, c7) +
                           LINE(x0, h2, " 148.5 ", h2, c7) +
                           TEXT(c7, " 144 ", " 67.2307692307692 ", " 4 ", " 2 ") +
                           SOLID(c5, {x0, h1}, {x10, h1}, {x0, " 0 "}, {x10, " 0 "}) +
                           SOLID(c5, {x10, h2}, {x20, h2}, {x10, " 0 "}, {x20, " 0 "}) +
                           SOLID(c5, {x20, " 0 "}, {x30, " 0 "}, {x20, " 0 "}, {x30, " 0 "});
    EXPECT_EQ(entities(), expected);
    // The procedure also records the bar colour it used, 5 for zircon, in the layout.
    EXPECT_EQ(e().layout.DXF_Bar_Colour, 5);
}

TEST_F(DxfHistogram, SecondSampleOutlinesOnlyWhereItHasGrains) {
    a.calibration.Mineral_Name = "Apatite";
    a.bars.Bar_Counts_2[2] = 1;
    DXF_export::DXF_BAR_plot(e());
    const Lines got = entities();
    // The second sample's count of 1 in class 2 gives a colour-6 outline of height h1. It is drawn
    // after all the bars, and classes without its grains get no outline.
    const Lines outline = POLYLINE(c6, {{x10, " 0 "}, {x10, h1}, {x20, h1}, {x20, " 0 "}, {x10, " 0 "}});
    ASSERT_GE(got.size(), outline.size());
    EXPECT_EQ(Lines(got.end() - static_cast<long>(outline.size()), got.end()), outline);
    EXPECT_EQ((kinds(got)), (Lines{"LINE", "LINE", "LINE", "TEXT", "SOLID", "SOLID", "SOLID", "POLYLINE"}));
    const auto solid = std::find(got.begin(), got.end(), "SOLID");
    ASSERT_NE(solid, got.end());
    // solid + 4 is the value line after the " 62" code, that is, the bar colour.
    EXPECT_EQ(*(solid + 4), c3);  // green bars for apatite
}

// With Spe_Old_Side 1 the x axis is mirrored, so the first class runs from x30 leftwards to
// 238.889.
TEST_F(DxfHistogram, OldAgesLeftMirrorTheBars) {
    a.settings.Spe_Old_Side = 1;
    DXF_export::DXF_BAR_plot(e());
    const Lines got = entities();
    const Lines firstBar = SOLID(c5, {x30, h1}, {" 238.888888888889 ", h1}, {x30, " 0 "}, {" 238.888888888889 ", " 0 "});
    const std::size_t at = 3 * 14 + 14;  // after three ticks and the label
    ASSERT_GE(got.size(), at + firstBar.size());
    EXPECT_EQ(Lines(got.begin() + static_cast<long>(at), got.begin() + static_cast<long>(at + firstBar.size())),
              firstBar);
}

TEST_F(DxfHistogram, TwentyFiveCountsHaveLongTicksAndLabelsAtTenAndTwenty) {
    a.bars.Bar_Max_Count = 25;
    DXF_export::DXF_BAR_plot(e());
    const Lines k = kinds(entities());
    // Counts 0 to 25 give 26 ticks plus two more LINEs, and only 10 and 20 get labels.
    EXPECT_EQ(std::count(k.begin(), k.end(), "LINE"), 26 + 2);
    EXPECT_EQ(std::count(k.begin(), k.end(), "TEXT"), 2);
    // The label 10 stands at y(10) - 2 = 0.9 H 10 / 25 - 2.
    const Lines got = entities();
    const auto text = std::find(got.begin(), got.end(), "TEXT");
    ASSERT_NE(text, got.end());
    // text − 1 is the "  0" line in front of the word TEXT. The label's y is 0.9 × 76.923 × 10 /
    // 25 − 2 = 25.692, and a two-digit label starts at x 140 instead of 144.
    EXPECT_EQ(Lines(text - 1, text + 13),
              TEXT(c7, " 140 ", " 25.6923076923077 ", " 4 ", " 10 "));
}

TEST_F(DxfHistogram, LogarithmicAxisFromOneMaStartsAtTheLeftEdge) {
    a.settings.Spe_Log = 1;
    a.settings.Bar_Width = 2;
    a.speOptions.Spe_Log_Min = 1;
    port.captions["lblSpe3"] = "100";
    // Clearing the counts leaves only index 1, the first class, which here spans 0 to 2.
    a.bars.Bar_Counts = {};
    a.bars.Bar_Counts[1] = 2;
    port.surfaces["pictSPscale"].setScale({0, 0, 401, 100});
    DXF_export::DXF_BAR_plot(e());
    const Lines got = entities();
    const auto solid = std::find(got.begin(), got.end(), "SOLID");
    ASSERT_NE(solid, got.end());
    // The class 0..2 Ma ends at 2 Ma: lg 2 / lg 100 * 401 strip units, W / 400 each.
    EXPECT_EQ(Lines(solid - 1, solid + 21),
              SOLID(c5, {x0, h2}, {" 170.118838043543 ", h2}, {x0, " 0 "}, {" 170.118838043543 ", " 0 "}));
}

TEST_F(DxfHistogram, AnEmptyHistogramEndsTheDrawing) {
    a.bars.Bar_Max_Count = 0;
    // A zero Bar_Max_Count makes the procedure throw dxf::DxfError.
    EXPECT_THROW(DXF_export::DXF_BAR_plot(e()), dxf::DxfError);
}

}  // namespace
}  // namespace ft::dxftest
