/*
 * Tests the radial plot export procedures: frame and arc, captions, vertical and horizontal
 * scales, points and age labels, each compared with entity lists from the fixture. DxfRadial sets
 * X max 10, Y range 2 and central value 100. grain() places a grain into both the state and the
 * recording port, which supplies the label sizes the procedures read. Parameterised suites cover
 * three vertical ranges and two real samples. The sample suite builds its state from a preset and
 * runs the basic values and the radial model. It then parses the drawn scale back into numbers to
 * check label centring and spacing with a local Arial width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "sarvel/sample/core/grain_values.h"
#include "dxf_fixture.h"
#include "sarvel/main_window/core/radial_model.h"
#include "tests/support/sample_presets.h"

namespace ft::dxftest {
namespace {

class DxfRadial : public DxfTest {
protected:
    // With these values a point (X, Y) is drawn at x = 90 X / 10 and y = 50 + 45 Y / 2. For
    // example, grain (5, 1) lands at (45, 72.5).
    void SetUp() override {
        a.radial.RAD_X_Max = 10;
        a.radial.RAD_Y_Range = 2;
        a.radial.RAD_Central = 100;
        a.radOptions.RAD_Font_Size = 10;  // grain numbers 5 units high
        a.radOptions.RAD_Point_Size = 2;
        a.settings.RAD_Labels = 1;
    }
    // Grain indices start at 1, and N_Crystals is raised to the highest index given.
    void grain(int i, double ns, double x, double y, float rejected = 0) {
        a.grains.N_Crystals = std::max(a.grains.N_Crystals, i);
        a.grains.Gr_Ns[i] = ns;
        a.radial.RAD_X[i] = x;
        a.radial.RAD_Y[i] = y;
        a.grains.Reject_Flag[i] = rejected;
        // The screen's radial plot made the number labels beyond the two designed ones.
        const std::string label = "lblRL(" + std::to_string(i) + ")";
        // The port holds only lblRL(1) and lblRL(2) until others are loaded, so higher indices are
        // loaded before their size is set.
        if (i > 2) port.loadControl(label);
        port.labelSizes[label] = {5, 4};  // 2 units left of the point
    }
};

TEST_F(DxfRadial, FrameLinesAndTheArcWithItsAngleFactor) {
    DXF_export::DXF_RADIAL_frame(e());
    const Lines got = entities();
    // The vertical axis is the only continuous line. The two horizontal edges end at x 86.60254,
    // which is 100 × √3 / 2.
    const Lines lines = LINE("0", "0", "0", "100", c7, true) + LINE("0", "0", "86.60254", "0") +
                        LINE("0", "100", "86.60254", "100") + LINE("0", "100", "0.0001", "100");
    ASSERT_GT(got.size(), lines.size());
    EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<long>(lines.size())), lines);
    const Lines arc(got.begin() + static_cast<long>(lines.size()), got.end());
    // The arc is a 14-line POLYLINE header, 61 VERTEX entities of 8 lines for every degree from 60
    // to 120, and a 2-line SEQEND.
    ASSERT_EQ(arc.size(), 14u + 61 * 8 + 2);
    EXPECT_EQ(Lines(arc.begin(), arc.begin() + 14),
              (Lines{"  0", "POLYLINE", "  8", "LAYER1", "  6", "CONTINUOUS", " 62", c7, " 66", "     1", " 40",
                     "0.0061", " 41", "0.0061"}));
    // k = 60, 90 and 120 degrees with 3.14159 / 180 per degree.
    EXPECT_EQ(arc[14 + 5], " 86.6024961519134 ");
    EXPECT_EQ(arc[14 + 7], " 100.00007660252 ");
    // Vertices lie at x = 100 sin k and y = 50 + 100 cos k, so 90 degrees gives (100, 50). The
    // rounded pi leaves small offsets in the last digits.
    EXPECT_EQ(arc[14 + 30 * 8 + 5], " 99.999999999912 ");
    EXPECT_EQ(arc[14 + 30 * 8 + 7], " 50.0001326794897 ");
    EXPECT_EQ(arc[14 + 60 * 8 + 5], " 86.6026288313015 ");
    EXPECT_EQ(arc[14 + 60 * 8 + 7], " 0.000153205156408376 ");
    EXPECT_EQ(Lines(arc.end() - 2, arc.end()), (Lines{"  0", "SEQEND"}));
}

TEST_F(DxfRadial, CaptionsWithTheOutsideWarningOnlyWhenTheScreenShowsIt) {
    a.radial.RAD_Central = 45.34;
    DXF_export::DXF_RADIAL_captions(e());
    // No port visibility is set, so no warning is drawn, and 45.34 is written with one decimal.
    EXPECT_EQ(entities(), TEXT(c7, "25", "-15", "3.5", "Rel. error [%]") +
                              TEXT(c7, "0", "105", "3.5", "Central value: 45.3 Ma"));
}

TEST_F(DxfRadial, OutsideWarningAndACentralValueBelowOne) {
    // A central value below 1 is written without a leading zero (".8"). The warning is drawn in
    // colour 1 at height 4.2 between the two captions.
    a.radial.RAD_Central = 0.8;
    port.visible["lblRADout"] = true;
    DXF_export::DXF_RADIAL_captions(e());
    EXPECT_EQ(entities(), TEXT(c7, "25", "-15", "3.5", "Rel. error [%]") +
                              TEXT(c1, "70", "-15", "4.2", "Points outside!") +
                              TEXT(c7, "0", "105", "3.5", "Central value: .8 Ma"));
}

// One vertical-scale case: a Y range and the entities it should produce.
struct VertCase {
    double range;
    Lines expected;
};
class DxfRadialVertScale : public DxfTest, public ::testing::WithParamInterface<VertCase> {};

// Tick y = 50 + 45 v / range. Range 1 gives 45 units per unit, range 10 gives 4.5, and range 12
// gives 3.75. The ±2 labels of range 12 would sit 7.5 from 0, closer than 8, so only 0 is labelled
// there. Labels stand 2 below their tick, at x −8 when negative and −6 otherwise.
TEST_P(DxfRadialVertScale, TicksInsideTheFrameLabelsAtLeastEightApart) {
    a.radial.RAD_X_Max = 10;
    a.radial.RAD_Y_Range = GetParam().range;
    DXF_export::DXF_RADIAL_vertScale(e());
    EXPECT_EQ(entities(), GetParam().expected);
}

// A tick is an uncoloured LINE from x −1 to the axis at x 0.
Lines tick(const std::string& y) { return LINE("-1", y, "0", y); }

INSTANTIATE_TEST_SUITE_P(
    Ranges, DxfRadialVertScale,
    ::testing::Values(VertCase{1, tick(" 5 ") + TEXT(c7, "-8", " 3 ", " 4 ", "-1 ") + tick(" 50 ") +
                                      TEXT(c7, "-6", " 48 ", " 4 ", " 0 ") + tick(" 95 ") +
                                      TEXT(c7, "-6", " 93 ", " 4 ", " 1 ")},
                      VertCase{10, tick(" 41 ") + TEXT(c7, "-8", " 39 ", " 4 ", "-2 ") + tick(" 45.5 ") +
                                       tick(" 50 ") + TEXT(c7, "-6", " 48 ", " 4 ", " 0 ") + tick(" 54.5 ") +
                                       tick(" 59 ") + TEXT(c7, "-6", " 57 ", " 4 ", " 2 ")},
                      VertCase{12, tick(" 42.5 ") + tick(" 46.25 ") + tick(" 50 ") +
                                       TEXT(c7, "-6", " 48 ", " 4 ", " 0 ") + tick(" 53.75 ") + tick(" 57.5 ")}));

TEST_F(DxfRadial, PointsCrossRejectedSquareAndNumbers) {
    // A cross spans ±2 around the point (RAD_Point_Size 2). A rejected grain becomes a colour-1
    // SOLID of ±1. Each number is drawn in colour 2 at x − 2 and y + 3.5.
    grain(1, 10, 5, 1);          // (45, 72.5)
    grain(2, 10, 8, -2, 1);      // rejected, (72, 5)
    grain(3, kZeroTrackNs, 4, 0);  // no tracks: nothing
    grain(4, 10, 5, 3);          // y 117.5: outside, nothing
    DXF_export::DXF_RADIAL_points(e());
    const Lines expected = LINE(" 43 ", " 72.5 ", " 47 ", " 72.5 ", c7) + LINE(" 45 ", " 70.5 ", " 45 ", " 74.5 ", c7) +
                           TEXT(c2, " 43 ", " 76 ", " 5 ", " 1 ") +
                           SOLID(c1, {" 71 ", " 6 "}, {" 73 ", " 6 "}, {" 71 ", " 4 "}, {" 73 ", " 4 "}) +
                           TEXT(c2, " 70 ", " 8.5 ", " 5 ", " 2 ");
    EXPECT_EQ(entities(), expected);
    // RAD_Pt_X and RAD_Pt_Y keep the last grain's computed point even though that grain was
    // outside and drew nothing.
    EXPECT_EQ(a.radial.RAD_Pt_X, 45);  // the last grain's point
    EXPECT_EQ(a.radial.RAD_Pt_Y, 117.5);
}

// Grain 2 lies beyond N_Crystals_First 1. Despite its distinction value of 1.0, it is drawn as a
// colour-6 outline of ±1.4 around (45, 72.5). RAD_Labels 0 drops the numbers.
TEST_F(DxfRadial, SecondSampleOverridesTheDistinction) {
    a.xyRule.XY_Distinction = 1;
    a.xyRule.XY_Cut_Value = 5;
    a.second.N_Crystals_First = 1;
    a.settings.RAD_Labels = 0;
    grain(1, 10, 5, 1);
    grain(2, 10, 5, 1);
    a.xyRule.XY_Distinct_Data[1] = 9.0;
    a.xyRule.XY_Distinct_Data[2] = 1.0;
    DXF_export::DXF_RADIAL_points(e());
    const Lines expected = LINE(" 43 ", " 72.5 ", " 47 ", " 72.5 ", c7) + LINE(" 45 ", " 70.5 ", " 45 ", " 74.5 ", c7) +
                           POLYLINE(c6, {{" 43.6 ", " 73.9 "}, {" 46.4 ", " 73.9 "}, {" 46.4 ", " 71.1 "},
                                         {" 43.6 ", " 71.1 "}, {" 43.6 ", " 73.9 "}});
    EXPECT_EQ(entities(), expected);
}

// With cut value 5, a value below the cut gives a colour-4 cross and a value at the cut gives a
// colour-2 SOLID of ±1. The empty value gives no mark, only the grain number.
TEST_F(DxfRadial, DistinctionByValueWithoutAValueGivesANumberOnly) {
    a.xyRule.XY_Distinction = 1;
    a.xyRule.XY_Cut_Value = 5;
    grain(1, 10, 5, 1);
    grain(2, 10, 5, 1);
    grain(3, 10, 5, 1);
    a.xyRule.XY_Distinct_Data[1] = 2.0;  // below: cyan cross
    a.xyRule.XY_Distinct_Data[2] = 5.0;  // at the cut: yellow square
    a.xyRule.XY_Distinct_Data[3] = "";
    DXF_export::DXF_RADIAL_points(e());
    const Lines expected = LINE(" 43 ", " 72.5 ", " 47 ", " 72.5 ", c4) + LINE(" 45 ", " 70.5 ", " 45 ", " 74.5 ", c4) +
                           TEXT(c2, " 43 ", " 76 ", " 5 ", " 1 ") +
                           SOLID(c2, {" 44 ", " 73.5 "}, {" 46 ", " 73.5 "}, {" 44 ", " 71.5 "}, {" 46 ", " 71.5 "}) +
                           TEXT(c2, " 43 ", " 76 ", " 5 ", " 2 ") + TEXT(c2, " 43 ", " 76 ", " 5 ", " 3 ");
    EXPECT_EQ(entities(), expected);
}

// Labels more than 6 units and their own drawn width apart: " 10 " is 9.318 units wide
// at height 4 in Arial (1668 / 716 * 4), so 20, 40 ... 70 % stay unlabelled; each label
// starts half its width left of its tick.
TEST_F(DxfRadial, RelativeErrorTicksAndLabelsMoreThanSixApart) {
    // A tick for p % stands at 100 / p × 90 / 20, so 10 % is at 45 and 80 % at 5.625. The 5 % tick
    // would fall at 90 and is not drawn.
    a.radial.RAD_X_Max = 20;
    // The ten lblRX sizes are read from the port; giving them all the same value keeps placement
    // driven by the drawn text.
    for (int k = 0; k <= 9; ++k) port.labelSizes["lblRX(" + std::to_string(k) + ")"] = {5, 4};
    DXF_export::DXF_RADIAL_horScale(e());
    const auto t = [](const std::string& x) { return LINE(x, "0", x, "-3", c7); };
    const auto l = [](const std::string& x, const std::string& r) { return TEXT(c7, x, "-8 ", " 4 ", r); };
    const Lines expected = t(" 45 ") + l(" 40.340782122905 ", " 10 ") + t(" 30 ") + l(" 25.340782122905 ", " 15 ") +
                           t(" 22.5 ") + t(" 15 ") + l(" 10.340782122905 ", " 30 ") + t(" 11.25 ") + t(" 9 ") +
                           t(" 7.5 ") + t(" 6.42857142857143 ") + t(" 5.625 ") + l(" 0.965782122905028 ", " 80 ");
    EXPECT_EQ(entities(), expected);
    // The labels kept are 10, 15, 30 and 80, which makes four.
    EXPECT_EQ(a.radial.RAD_Err_Label_Count, 4);
}

TEST_F(DxfRadial, AutomaticAgeLabelsWithTicks) {
    DXF_export::DXF_RADIAL_ageScale(e());
    // Each tick runs 3 units outward from the arc along its radius, and the text starts 3 past the
    // tick's end and 2 below it. For example, 100 ticks from (100, 50) to (103, 50) and is written
    // at (106, 48).
    const Lines expected =
        TEXT(c7, " 102.602708279717 ", " 21.7645182368322 ", " 4 ", " 90 ") +
        LINE(" 96.7016585239975 ", " 24.5286584823614 ", " 99.6027082797174 ", " 23.7645182368322 ", c7) +
        TEXT(c7, " 106 ", " 48 ", " 4 ", " 100 ") + LINE(" 100 ", " 50 ", " 103 ", " 50 ", c7) +
        TEXT(c7, " 96.7232649442011 ", " 90.7194289310974 ", " 4 ", " 120 ") +
        LINE(" 90.9934611108749 ", " 91.475173719512 ", " 93.7232649442011 ", " 92.7194289310974 ", c7);
    EXPECT_EQ(entities(), expected);
    EXPECT_EQ(a.radial.RAD_Age_Label_Count, 3);
}

TEST_F(DxfRadial, ManualLabelsKeepTheTypedText) {
    a.radOptions.RAD_Age_Label_Mode = 1;
    a.radOptions.RAD_Age_Labels = {"100", "", "abc", "-5", "1e2", "", "", ""};
    a.settings.RAD_Age_Line = 1;
    DXF_export::DXF_RADIAL_ageScale(e());
    // Manual labels are drawn only for entries that read as positive numbers, so the empty, "abc"
    // and "-5" entries are skipped. "1e2" lands where "100" does but keeps its typed text.
    // RAD_Age_Line 1 adds a colour-2 line from each tick's end to x 0.
    const Lines expected = TEXT(c7, " 106 ", " 48 ", " 4 ", "100") + LINE(" 103 ", " 50 ", "0", "50", c2) +
                           TEXT(c7, " 106 ", " 48 ", " 4 ", "1e2") + LINE(" 103 ", " 50 ", "0", "50", c2);
    EXPECT_EQ(entities(), expected);
}

TEST_F(DxfRadial, NoReferenceAgeEndsTheDrawing) {
    a.radial.RAD_Central = 0;
    // A zero central value makes the age scale throw dxf::DxfError.
    EXPECT_THROW(DXF_export::DXF_RADIAL_ageScale(e()), dxf::DxfError);
}

// ---- The relative-error scale of real samples -------------------------------------

// Width of a text drawn in Arial at a capital height h: digits 556 and blanks 278
// thousandths of the em, the capitals 716 thousandths high.
double arialTextWidth(const std::string& text, double h) {
    // Only digits and blanks are measured. " 10 " gives (278 + 556 + 556 + 278) / 716 × 4 = 9.318.
    double em = 0;
    for (char c : text) em += c == ' ' ? 278 : 556;
    return em / 716 * h;
}

struct DrawnText {
    double x, y, h;
    std::string text;
};

// The TEXT entities and the x of the vertical LINEs from y 0 to -3 (the ticks).
void readScale(const Lines& l, std::vector<DrawnText>& texts, std::vector<double>& ticks) {
    // Each entity's group codes are gathered into a map until the next "  0". Only TEXT entities
    // and vertical LINEs from y 0 to −3 are kept.
    for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
        if (l[i] != "  0" || (l[i + 1] != "TEXT" && l[i + 1] != "LINE")) continue;
        std::map<std::string, std::string> g;
        std::size_t j = i + 2;
        // A group code that appears twice in one entity keeps its last value.
        for (; j + 1 < l.size() && l[j] != "  0"; j += 2) g[l[j]] = l[j + 1];
        if (l[i + 1] == "TEXT")
            texts.push_back({std::stod(g[" 10"]), std::stod(g[" 20"]), std::stod(g[" 40"]), g["  1"]});
        else if (std::stod(g[" 20"]) == 0 && std::stod(g[" 21"]) == -3 && g[" 10"] == g[" 11"])
            ticks.push_back(std::stod(g[" 10"]));
    }
}

class DxfRadialSample : public DxfTest, public ::testing::WithParamInterface<int> {};

// Each number stands centred under its own tick, measured by the number as drawn (the
// screen's label of the same index may be hidden and empty, as here), and no number
// runs into the one beside it.
TEST_P(DxfRadialSample, RelativeErrorLabelsUnderTheirOwnTicks) {
    // The first GetParam() rows of the 300-grain preset are calibrated with the zeta reference.
    const std::vector<testing_support::GrainRow> all = testing_support::grains300();
    const std::vector<testing_support::GrainRow> rows(all.begin(), all.begin() + GetParam());
    a = *testing_support::zetaReference().grains(rows).build();
    // CalcBasicValues runs before computeRadialModel, and the model sets the RAD_X_Max checked
    // below.
    ADATOK1::CalcBasicValues(a, port);
    computeRadialModel(a);
    const double xMax = a.radial.RAD_X_Max;
    ASSERT_GT(xMax, 0);
    DXF_export::DXF_RADIAL_horScale(e());
    std::vector<DrawnText> texts;
    std::vector<double> ticks;
    readScale(entities(), texts, ticks);
    // The ticks of 5, 10, 15, 20, 30 ... 80 % that fall left of x 90.
    std::map<int, double> tickOf;
    // The expected ticks are computed here from the same percent list with the formula x = 100 / p
    // × 90 / X max. A tick at or beyond x 90 is left out.
    for (int percent : {5, 10, 15, 20, 30, 40, 50, 60, 70, 80}) {
        const double x = 100.0 / percent * 90 / xMax;
        if (x < 90) tickOf[percent] = x;
    }
    ASSERT_EQ(ticks.size(), tickOf.size());
    ASSERT_GE(texts.size(), 2u) << "X max " << xMax;
    // Sorting by x lets each label be compared with its right-hand neighbour for overlap.
    std::sort(texts.begin(), texts.end(), [](const DrawnText& p, const DrawnText& q) { return p.x < q.x; });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        EXPECT_EQ(t.y, -8);
        const int percent = std::stoi(t.text);
        ASSERT_TRUE(tickOf.count(percent)) << t.text;
        const double width = arialTextWidth(t.text, t.h);
        // A label's centre, its x plus half its own drawn width, must match its tick to within
        // 1e-9.
        EXPECT_NEAR(t.x + width / 2, tickOf[percent], 1e-9) << t.text << " of X max " << xMax;
        if (i + 1 < texts.size()) {
            EXPECT_LT(t.x + width, texts[i + 1].x) << t.text << " runs into" << texts[i + 1].text;
        }
    }
}

// 40 and 300 grains give different X max values, and the test names end in "grains".
INSTANTIATE_TEST_SUITE_P(Samples, DxfRadialSample, ::testing::Values(40, 300),
                         [](const auto& p) { return std::to_string(p.param) + "grains"; });

}  // namespace
}  // namespace ft::dxftest
