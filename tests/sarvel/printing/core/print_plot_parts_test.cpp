// The X-Y plot with its legend, the radial plot, the accumulation plot and the length
// histogram: golden recordings of their variants and values worked out by hand from
// the page's geometry (tests/tools/print_page_reference.py for the longer ones).
#include "tests/sarvel/printing/core/print_fixture.h"

#include <algorithm>

namespace ft::printtest {
namespace {

using testing_support::expectGolden;

// The X-Y box: x 4406.4..7711.2 (36 % of the width on), y 1821.6..5126.4 (side 3304.8).
constexpr double kXL = 4406.4, kXT = 1821.6, kXS = 3304.8, kXB = kXT + kXS;
// The horizontal title and maximum under the box: 0.8 % of the height below it.
constexpr double kUnder = kXB + 0.8 * 158.4;
// The notes 2 % of the width right of the box.
constexpr double kNotes = kXL + kXS + 244.8;

class XYPrintTest : public PrintFixture {
protected:
    // Four grains on axes of maximum 1 (both captions "1"): values, crosses 1/40 and
    // symbols 1/80 of the axis.
    void fourGrains() {
        XY_Plot_Data& d = a().xyData;
        Grain_Record& g = a().grains;
        g.N_Crystals = 4;
        g.N_Accepted = 3;
        g.N_Zero_Ns = 1;
        g.Reject_Flag.fill(0);
        g.Reject_Flag[3] = 1;
        const double vx[5] = {0, 0.5, 0.2, 0.8, 1.2}, vy[5] = {0, 0.25, 0.4, 0.8, 0.5};
        for (int i = 1; i <= 4; ++i) {
            d.XY_Val_X[i] = vx[i];
            d.XY_Val_Y[i] = vy[i];
            d.XY_Err_X[i] = 0.025f;
            d.XY_Err_Y[i] = 0.025f;
        }
        d.XY_Unit_X = d.XY_Unit_Y = 0.0125f;
        d.XY_N_Outside = 1;
        d.XY_Sum_X = 2;
        d.XY_Sum_Y = 1;
        d.XY_Regr_A = 0;
        d.XY_Regr_B = 1;
        port.captions["lblX"] = "1";
        port.captions["lblY"] = "1";
        port.captions["lblXrizsa"] = "RhoI";
        port.captions["lblYrizsa"] = "RhoS";
        port.surface("pictXY")->setScale({0, 1, 1, -1});
    }
};

TEST_F(XYPrintTest, PlainMarksNotesAndLines) {
    fourGrains();
    a().xyRule.XY_Distinction = 0;
    frmPrint::C_Print_XY(w());
    expectGolden(rec.text(), "printing/xy_plain.txt");
    EXPECT_TRUE(near(placesOf("RhoS").at(0), kXL - 734.4, 2296.8));
    EXPECT_TRUE(near(placesOf("RhoI").at(0), kXL + 1468.8, kUnder));
    EXPECT_TRUE(near(placesOf("1").at(0), kXL - 269.28 - 180, 712.8 + 6.4 * 158.4)) << "lblY, 300 twips wide";
    EXPECT_TRUE(hasLine(kXL, kXT, kXL + kXS, kXB, "box"));
    EXPECT_TRUE(hasLine(kXL - 50, kXT, kXL, kXT));
    // Grain 1 at (0.5, 0.25): cross arms 0.7 x 3304.8 / 40 = 57.834.
    const double x1 = kXL + 0.5 * kXS;
    EXPECT_TRUE(hasLine(x1 - 57.834, 4300.2, x1 + 57.834, 4300.2, "line", "fore"));
    // Grain 3 deselected: a light red X of half size 0.7 x 3304.8 / 80 = 28.917.
    const double x3 = kXL + 0.8 * kXS, y3 = kXB - 0.8 * kXS;
    EXPECT_TRUE(hasLine(x3 - 28.917, y3 - 28.917, x3 + 28.917, y3 + 28.917, "line", "qb12"));
    // Grain 4 beyond the horizontal maximum: no mark at all.
    EXPECT_EQ(calls("line").size(), 1u + 22 + 2 + 2 + 2 + 1 + 1);
    EXPECT_TRUE(near(placesOf("1 crystal with zero tracks !").at(0), kNotes, 1821.6));
    EXPECT_TRUE(near(placesOf("1 crystal outside the plot !").at(0), kNotes, 2059.2));
    EXPECT_TRUE(near(placesOf("1 crystals rejected:  3").at(0), kNotes, 2296.8));
    // Origin line of slope 1/2 leaves through the right edge; regression y = x from the
    // first sample above 0 (1/500 of the side, 6.6096) to the right edge.
    EXPECT_TRUE(hasLine(kXL, kXB, kXL + kXS, kXB - kXS / 2, "line"));
    EXPECT_TRUE(hasLine(kXL + 6.6096, kXB - 6.6096, kXL + kXS, kXT, "line"));
}

TEST_F(XYPrintTest, DistinctionByValueAndLegend) {
    fourGrains();
    a().xyOptions.XY_Origin_Line = 0;
    a().xyOptions.XY_Regr_Line = 0;
    XY_Distinction_Rule& r = a().xyRule;
    r.XY_Distinction = 1;
    r.XY_Distinct_Par = "Ns";
    r.XY_Cut_Value = 0.45;
    r.XY_Distinct_Data[1] = 0.45;  // at the cut: brown box
    r.XY_Distinct_Data[2] = 0.1;   // below: cyan cross
    r.XY_Distinct_Data[3] = Value("");
    frmPrint::C_Print_XY(w());
    frmPrint::I_Print_DISTINCTION_LEGEND(w());
    expectGolden(rec.text(), "printing/xy_value_legend.txt");
    const double x1 = kXL + 0.5 * kXS;
    EXPECT_TRUE(hasLine(x1 - 28.917, 4300.2 - 28.917, x1 + 28.917, 4300.2 + 28.917, "fill", "qb6"));
    const double x2 = kXL + 0.2 * kXS, y2 = kXB - 0.4 * kXS;
    EXPECT_TRUE(hasLine(x2 - 57.834, y2, x2 + 57.834, y2, "line", "qb3"));
    // Legend under the bar box (left 5508, bottom 10749.6).
    EXPECT_TRUE(near(placesOf("Distinction according to value: Ns").at(0), 5997.6, 11383.2));
    EXPECT_TRUE(near(placesOf("    < 0.45 < ").at(0), 6487.2, 11700));
    EXPECT_TRUE(hasLine(6487.2, 11810.88, 6585.12, 11810.88, "line", "fore"));
    EXPECT_TRUE(hasLine(7466.4, 11763.36, 7564.32, 11858.4, "fill", "fore"));
}

TEST_F(XYPrintTest, DistinctionByPropertyAndLegend) {
    fourGrains();
    a().xyOptions.XY_Origin_Line = 1;
    a().xyData.XY_Sum_X = 1;
    a().xyData.XY_Sum_Y = 2;  // steeper: leaves through the top edge
    XY_Distinction_Rule& r = a().xyRule;
    r.XY_Distinction = 2;
    r.XY_Distinct_Prop = "Shape    2";
    r.XY_Distinct_Value = "round";
    a().grains.Gr_Shape[1] = Value("round");
    a().grains.Gr_Shape[2] = Value("Round");
    frmPrint::C_Print_XY(w());
    frmPrint::I_Print_DISTINCTION_LEGEND(w());
    expectGolden(rec.text(), "printing/xy_property_legend.txt");
    const double x1 = kXL + 0.5 * kXS;
    EXPECT_TRUE(hasLine(x1 - 28.917, 4300.2 - 28.917, x1 + 28.917, 4300.2 + 28.917, "fill", "qb2"));
    const double x2 = kXL + 0.2 * kXS, y2 = kXB - 0.4 * kXS;
    EXPECT_TRUE(hasLine(x2 - 57.834, y2, x2 + 57.834, y2, "line", "qb6")) << "case counts";
    EXPECT_TRUE(hasLine(kXL, kXB, kXL + kXS / 2, kXT, "line"));
    EXPECT_DOUBLE_EQ(w().xy.XY_Line_End_X, kXL + kXS / 2);
    EXPECT_TRUE(printed("Distinction according to property: Shape    2"));
    EXPECT_TRUE(near(placesOf("    = round").at(0), 6487.2, 11700));
}

TEST_F(XYPrintTest, SecondSampleGrainsAndLongRejectionList) {
    fourGrains();
    a().second.N_Crystals_First = 1;
    Grain_Record& g = a().grains;
    g.N_Crystals = 40;
    for (int i = 5; i <= 40; ++i) g.Reject_Flag[i] = 1;
    g.N_Accepted = 3;
    frmPrint::C_Print_XY(w());
    const double x2 = kXL + 0.2 * kXS, y2 = kXB - 0.4 * kXS;
    EXPECT_TRUE(hasLine(x2 - 0.6 * 57.834, y2 - 0.6 * 57.834, x2 + 0.6 * 57.834, y2 + 0.6 * 57.834, "box", "fore"));
    // "37 crystals rejected:  3  5  6 ..." cut at 55 characters, 56 where the 55th is no
    // blank, 57 where the 56th is none either.
    const std::vector<Point> first = placesOf("37 crystals rejected:  3  5  6  7  8  9  10  11  12  13 ");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(near(first[0], kNotes, 2296.8));
    EXPECT_TRUE(near(placesOf(" 14  15  16  17  18  19  20  21  22  23  24  25  26  27 ").at(0), kNotes,
                     712.8 + 11.3 * 158.4));
    EXPECT_TRUE(printed(" 28  29  30  31  32  33  34  35  36  37  38  39  40"));
    EXPECT_TRUE(near(placesOf("").at(0), kNotes, 712.8 + (10 + 1.3 * 3) * 158.4)) << "empty passes follow";
}

// ---- Radial plot -------------------------------------------------------------------

class RadialPrintTest : public PrintFixture {
protected:
    void scales() {
        Radial_Model& m = a().radial;
        m.RAD_X_Max = 20;
        m.RAD_Y_Range = 2;
        m.RAD_Central = 100;
        port.captions["lblRADcentVal"] = "100.0";
        for (int k = 0; k < 5; ++k) port.captions["lblRY(" + std::to_string(k) + ")"] = k == 2 ? "0" : "-1";
        port.labelSizes["lblRY(1)"] = {4, 4};
        port.labelSizes["lblRY(2)"] = {2, 4};
        for (int k = 0; k < 10; ++k) {
            port.labelSizes["lblRX(" + std::to_string(k) + ")"] = {4, 4};
            port.labelSizes["lblRAD(" + std::to_string(k) + ")"] = {6, 4.0 + k};
        }
    }
};

TEST_F(RadialPrintTest, AutomaticLabelsAndScales) {
    scales();
    a().cursors.RAD_Cut_X = 45;
    a().cursors.RAD_Cut_Y = 10;
    a().radOptions.RAD_Age_Label_Mode = 0;
    a().settings.RAD_Age_Line = 1;
    frmPrint::F_Print_RADIAL(w());
    expectGolden(rec.text(), "printing/radial_auto.txt");
    // The box (x 612..4896 twips, from 6177.6 down) spans x -10..120 and y 110..-20
    // (tests/tools/print_page_reference.py).
    const std::vector<RecordedCall> sc = calls("scale");
    ASSERT_EQ(sc.size(), 1u);
    EXPECT_NEAR(sc[0].num(1), -28.571428571, 1e-6);
    EXPECT_NEAR(sc[0].num(2), 297.462184874, 1e-6);
    EXPECT_NEAR(sc[0].num(3), 371.428571429, 1e-6);
    EXPECT_NEAR(sc[0].num(4), -480.672268908, 1e-6);
    EXPECT_TRUE(printed("Horizontal value: 100.0  Ma"));
    // The scale of standardised estimates for a range of 2: every label and tick.
    EXPECT_TRUE(near(placesOf("0").at(0), -4, 51));
    EXPECT_TRUE(near(placesOf("-1").at(0), -5, 28));
    EXPECT_TRUE(near(placesOf("-2").at(0), -5, 5.5));
    EXPECT_TRUE(hasLine(-1, 95, 0, 95));
    // Relative errors for a maximum of 20: ticks at 45, 30, 22.5 ...; labels 10, 15, 30.
    // A label stands more than 8 units and its own printed width apart from the one
    // before: " 10 " is 4 characters of 80 twips (the recording's fixed metrics), 21.33
    // pixels of 816, 9.71 units of 371.43; so 70 % (8.57 units left of 30 %) is skipped.
    EXPECT_TRUE(hasLine(22.5, 0, 22.5, -3));
    EXPECT_FALSE(hasLine(90, 0, 90, -3));
    for (const char* e : {" 10 ", " 15 ", " 30 "}) EXPECT_TRUE(printed(e)) << e;
    EXPECT_FALSE(printed(" 20 "));
    EXPECT_FALSE(printed(" 70 "));
    EXPECT_EQ(a().radial.RAD_Err_Label_Count, 3);
    const double labelWidth = 320.0 / 15 * (371.428571429 / 816);
    EXPECT_TRUE(near(placesOf(" 10 ").at(0), 45 - labelWidth / 2, -4, 1e-6));
    EXPECT_TRUE(near(placesOf(" 30 ").at(0), 15 - labelWidth / 2, -4, 1e-6));
    // The cursor ray from the arc to the centre, in blue.
    const double len = std::hypot(45.0, 10.0);
    EXPECT_TRUE(hasLine(100 * 45 / len, 50 + 100 * 10 / len, 0, 50, "line", "qb1"));
    // The age of 100 Ma (the centre line): its label at 3 + 103, 50 + half its height.
    EXPECT_TRUE(hasLine(103, 50, 0, 50, "line", "qb8")) << "a dotted grey age line";
    EXPECT_LE(a().radial.RAD_Age_Label_Count, 10);
}

// The relative-error scale of a 40-grain and a 300-grain sample, after the screen's
// radial plot labelled its own scale: each printed number is centred under its own tick
// by its printed width (characters of 80 twips at 8 points, the recording's fixed
// metrics, in the units of the box), and no number runs into the one beside it.
class RadialPrintSample : public PrintFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RadialPrintSample, RelativeErrorLabelsUnderTheirOwnTicks) {
    const std::vector<testing_support::GrainRow> all = testing_support::grains300();
    load({all.begin(), all.begin() + GetParam()});
    frmPrint::F_Print_RADIAL(w());
    const double xMax = a().radial.RAD_X_Max;
    ASSERT_GT(xMax, 0);
    const std::vector<RecordedCall> sc = calls("scale");
    ASSERT_EQ(sc.size(), 1u);
    const double unitsPerPixel = std::fabs(sc[0].num(3)) / 816;
    struct Label {
        double x;
        int percent;
        double width;
    };
    std::vector<Label> labels;
    double x = 0, y = 0;
    for (const std::string& line : rec.lines()) {
        const std::vector<std::string> ws = testing_support::words(line);
        if (ws.size() == 3 && ws[0] == "currentxy") {
            x = std::stod(ws[1]);
            y = std::stod(ws[2]);
        } else if (ws.size() >= 2 && ws[0] == "print" && y == -4) {
            const std::string text = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
            if (text.find_first_not_of(" 0123456789") != std::string::npos) continue;
            labels.push_back({x, std::stoi(text), static_cast<double>(text.size()) * 80 / 15 * unitsPerPixel});
        }
    }
    ASSERT_GE(labels.size(), 2u) << "X max " << xMax;
    std::sort(labels.begin(), labels.end(), [](const Label& p, const Label& q) { return p.x < q.x; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Label& l = labels[i];
        const double tick = 100.0 / l.percent * 90 / xMax;
        EXPECT_TRUE(hasLine(tick, 0, tick, -3)) << l.percent;
        EXPECT_NEAR(l.x + l.width / 2, tick, 1e-6) << l.percent << " % of X max " << xMax;
        if (i + 1 < labels.size()) {
            EXPECT_LT(l.x + l.width, labels[i + 1].x) << l.percent << " runs into the next";
        }
    }
    EXPECT_EQ(a().radial.RAD_Err_Label_Count, static_cast<int>(labels.size()));
}

INSTANTIATE_TEST_SUITE_P(Samples, RadialPrintSample, ::testing::Values(40, 300),
                         [](const auto& p) { return std::to_string(p.param) + "grains"; });

TEST_F(RadialPrintTest, ManualLabelsTakeTheLastExistingLabelHeight) {
    scales();
    a().radOptions.RAD_Age_Label_Mode = 1;
    a().radOptions.RAD_Age_Labels = {"100 Ma", "abc", "-5", "", "0", "", "", ""};
    a().radial.RAD_Age_Label_Count = 10;  // ten automatic labels before: lblRAD(9) is the last
    a().settings.RAD_Age_Line = 0;
    frmPrint::F_Print_RADIAL(w());
    expectGolden(rec.text(), "printing/radial_manual.txt");
    EXPECT_TRUE(near(placesOf("100 Ma").at(0), 106, 50 + 13.0 / 2));
    EXPECT_TRUE(hasLine(100, 50, 103, 50, "line", "fore"));
    EXPECT_FALSE(printed("abc"));
}

TEST_F(RadialPrintTest, GrainSymbolsByCase) {
    scales();
    a().radOptions.RAD_Symbol = 2;
    Radial_Model& m = a().radial;
    Grain_Record& g = a().grains;
    // Grain 1 at precision 10, estimate 1: x 45, y 72.5; grain 2 rejected at the same
    // place; grain 3 with no spontaneous track; grain 4 right of the frame.
    for (int i = 1; i <= 4; ++i) {
        m.RAD_X[i] = 10;
        m.RAD_Y[i] = 1;
    }
    m.RAD_X[4] = 30;
    g.N_Crystals = 4;
    g.Reject_Flag.fill(0);
    g.Reject_Flag[2] = 1;
    g.Gr_Ns[3] = 1e-7;
    a().settings.RAD_Labels = 1;
    frmPrint::F_Print_RADIAL(w());
    EXPECT_TRUE(hasLine(43, 70.5, 47, 74.5, "box", "fore")) << "a square of half size 2";
    EXPECT_TRUE(hasLine(44, 71.5, 46, 73.5, "line", "qb12")) << "a rejected grain's small diagonal cross";
    EXPECT_EQ(placesOf(" 1 ").size(), 1u);
    EXPECT_TRUE(near(placesOf(" 2 ").at(0), 42, 79.5));
    EXPECT_FALSE(printed(" 3 "));
    EXPECT_FALSE(printed(" 4 "));
}

// ---- Accumulation and length ---------------------------------------------------------

TEST_F(PrintFixture, AccumulationOfTheFixtureSample) {
    frmPrint::H_Print_ACCU(w());
    expectGolden(rec.text(), "printing/accumulation.txt");
    // tests/tools/print_page_reference.py: P = 112.10 Ma at half height, step k at
    // x = 612 + 4284 k / 9.
    EXPECT_TRUE(near(placesOf("112.1").at(0), 612 + 4284 + 122.4, 11484));
    EXPECT_TRUE(hasLine(1088 - 36.72, 11947.896440 + 36.72, 1088 + 36.72, 11947.896440 - 36.72, "line", "fore"));
    // Steps 1 to 3 are not tested; the pooled-age line joins steps 7 and 8.
    EXPECT_TRUE(hasLine(3944, 11540.500911, 4420, 11563.2, "line", "fore"));
    // The Poisson band of step 8 (green) and its standard-deviation band (light grey).
    EXPECT_TRUE(hasLine(3944, 11540.500911 - 116.415964, 4420, 11563.2 - 109.175402));
    EXPECT_TRUE(hasLine(3944, 11540.500911 - 592.872746, 4420, 11563.2 - 554.909634));
    EXPECT_TRUE(near(placesOf(" 8 ").at(0), 4420 - 0.2 * 612, 12751.2 + 158.4));
    EXPECT_TRUE(printed("Grain accumulation"));
    EXPECT_TRUE(printed("Chi pass/fail (5%)"));
    // Grain 4 has no spontaneous track: from step 4 on it is the taller light-red mark.
    const std::vector<std::string> lines = rec.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "forecolor qb12"), lines.end());
}

TEST_F(PrintFixture, LengthHistogram) {
    Length_Plot& lp = a().lengthPlot;
    lp.Len_Classes = 20;
    lp.Len_Hist.fill(0);
    lp.Len_Hist[12] = 7;
    lp.Len_Hist[14] = 3;
    lp.Len_Max_Count = 7;
    lp.Len_Mean = "12.4";
    lp.Len_SD = "1.2";
    lp.Len_SE = "0.3";
    a().lengths.N_Lengths = 10;
    a().files.Len_File_Name = "mk7.len";
    frmPrint::G_Print_LEN(w());
    expectGolden(rec.text(), "printing/length.txt");
    // Box x 7956..11016, y 3088.8..5148; axes from (8415, 4839.12).
    EXPECT_TRUE(near(placesOf("12.4 \xC2\xB1 1.2 \xC2\xB5m").at(0), 8537.4, 3168));
    EXPECT_TRUE(near(placesOf("n: 10").at(0), 8537.4, 3088.8 + 554.4));
    EXPECT_TRUE(near(placesOf("mk7.len").at(0), 8078.4, 5148 - 237.6));
    EXPECT_TRUE(hasLine(9065.25, 4839.12, 9065.25, 4919.12)) << "the long tick at 5 um";
    EXPECT_TRUE(near(placesOf(" 7 ").at(0), 8170.2, 3272.148));
    // Class 12 (11..12 um) reaches the top of the count axis.
    EXPECT_TRUE(hasLine(8415 + 0.85 * 3060 * 11 / 20, 4839.12, 8415 + 0.85 * 3060 * 12 / 20, 4839.12 - 1487.772, "fill", "qb8"));
}

}  // namespace
}  // namespace ft::printtest
