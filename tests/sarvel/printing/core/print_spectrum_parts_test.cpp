// The spectrum box and the bar box: age axis, sample curves with the fixed spectrum and
// tick, the second sample's and the chi-square group's curves, the cursor lines and the
// bar histogram. Arrays are set by hand so that the heights can be worked out: the box
// spans x 5508..11016 (13.77 twips per plot unit) and y 6256.8..8704.8 (2448 high).
#include "tests/sarvel/printing/core/print_fixture.h"

namespace ft::printtest {
namespace {

using testing_support::expectGolden;

constexpr double kB = kSpT + kSpH;  // 8704.8
constexpr double kBarB = kBarT + kBarH;  // 10749.6

class SpectrumPrintTest : public PrintFixture {
protected:
    // A ramp reaching 220 (the box top) at the axis maximum, and a running sum of 1 per
    // grid position (600 in all).
    void ramps() {
        Spectrum_Model& s = a().spectrum;
        for (int i = 0; i <= kSpectrumLast; ++i) {
            s.Spe_Curve[i] = 220.0 * i / 400;
            s.Spe_Cum[i] = std::min(i, 600);
            s.Spe_Curve_2[i] = 110.0 * i / 400;
            s.Spe_Cum_2[i] = std::min(i, 600);
            s.Chi_Curve[i] = 55.0 * i / 400;
            s.Chi_Cum[i] = std::min(i, 600);
        }
        s.Spe_Scale_Max = 200;
    }
    void axis(int log, int side, const char* max = "200", const char* min = "0") {
        a().settings.Spe_Log = log;
        a().settings.Spe_Old_Side = side;
        port.captions["lblSpe3"] = max;
        port.captions["lblSpe1"] = min;
        if (log == 1) a().speOptions.Spe_Log_Min = std::stod(min);
        port.surface("pictSPscale")->setScale({side ? 400.0 : 0.0, 0, side && log ? -400.0 : side ? -401.0 : 401.0, 100});
        port.surface("pictSPE")->setScale({side ? 400.0 : 0.0, 220, side ? -400.0 : 400.0, -220});
    }
};

TEST_F(SpectrumPrintTest, LinearAxis) {
    axis(0, 0);
    frmPrint::D0_print_SP_scale(w());
    expectGolden(rec.text(), "printing/axis_linear.txt");
    // Labels half a page percent under the bar box, centred by the screen labels (300 wide).
    EXPECT_TRUE(near(placesOf("0").at(0), 5358, kBarB + 79.2));
    EXPECT_TRUE(near(placesOf("200").at(0), 10866, kBarB + 79.2));
    EXPECT_TRUE(near(placesOf("100").at(0), 8112, kBarB + 79.2));
    EXPECT_EQ(calls("line").size(), 22u);
    EXPECT_TRUE(hasLine(5508 + 550.8, kB, 5508 + 550.8, kB + 50));
    EXPECT_TRUE(hasLine(11016, kBarB, 11016, kBarB + 50));
}

TEST_F(SpectrumPrintTest, LogarithmicAxisBothSides) {
    axis(1, 0, "200", "10");
    frmPrint::D0_print_SP_scale(w());
    expectGolden(rec.text(), "printing/axis_log_right.txt");
    // tests/tools/print_page_reference.py: 20 Ma at 6785.617276, 100 Ma at 9752.152724,
    // the maximum 1/400 of the width beyond the box (11029.77).
    EXPECT_TRUE(hasLine(6785.617276, kB, 6785.617276, kB + 50));
    EXPECT_TRUE(hasLine(9752.152724, kB, 9752.152724, kB + 90));
    EXPECT_TRUE(hasLine(11029.77, kBarB, 11029.77, kBarB + 50));
    EXPECT_FALSE(hasLine(9741.568802, kB, 9741.568802, kB + 50));
    // Ticks 10..90 by 10, 100 and 200, each on both boxes, the decade ones twice.
    EXPECT_EQ(calls("line").size(), 2u * (9 + 2) + 2u * 2);

    axis(1, 1, "200", "10");
    rec.clearRecording();
    frmPrint::D0_print_SP_scale(w());
    expectGolden(rec.text(), "printing/axis_log_left.txt");
    EXPECT_TRUE(hasLine(9741.568802, kB, 9741.568802, kB + 50));
    EXPECT_TRUE(hasLine(5508, kBarB, 5508, kBarB + 50)) << "the maximum on the left end";
    EXPECT_TRUE(near(placesOf("200").at(0), 5508 - 244.8, kBarB + 79.2));
    EXPECT_TRUE(near(placesOf("10").at(0), 11016 - 244.8, kBarB + 79.2));
}

TEST_F(SpectrumPrintTest, SampleCurvesWithFixedSpectrumAndTick) {
    ramps();
    axis(0, 0);
    a().settings.Spe_Mode = 2;
    a().speOptions.Spe_StDev = 1.5;
    a().speOptions.Spe_Weighted = 1;
    a().spectrum.Spe_N_Outside = 3;
    a().stats.Unit_Ratio_Age = 50;
    Fixed_Spectrum& f = a().fixedSpectrum;
    f.Fix_N = 8;
    f.Fix_Scale_Max = 400;
    f.Fix_Curve = a().spectrum.Spe_Curve;
    f.Fix_Cum = a().spectrum.Spe_Cum;
    port.visible["lblInfo(0)"] = true;
    port.captions["lblInfo(1)"] = "old.apa";
    port.captions["lblInfo(2)"] = "St. dev.: 1";
    port.captions["lblInfo(3)"] = "Crystals: 8   W.";
    port.captions["lblSP(4)"] = "St. dev.: 1.5";
    port.captions["lblSP(2)"] = "3 data outside!  % false!";
    frmPrint::D1_Print_SP(w());
    expectGolden(rec.text(), "printing/spectrum_linear.txt");
    EXPECT_TRUE(near(placesOf("St. dev.: 1.5").at(0), 9669.6, 6050.88));
    EXPECT_TRUE(near(placesOf("W").at(0), 9424.8, 6050.88));
    EXPECT_TRUE(near(placesOf("3 data outside!").at(0), 5508, 6050.88));
    EXPECT_TRUE(printed("Fixed spectrum:  old.apa    St. dev.: 1    Crystals: 8   W."));
    // The tick at 50 Ma of 200: plot unit 100, from the box top 5 % of its height down.
    EXPECT_TRUE(hasLine(6885, kSpT, 6885, kSpT + 122.4, "line"));
    // The ramp ends at the box top; the running sum at 400 / 600 of the height.
    EXPECT_TRUE(hasLine(11016 - 13.77, kSpT + 2448.0 / 400, 11016, kSpT));
    EXPECT_TRUE(hasLine(11016 - 13.77, kB - 2448 * 399.0 / 600, 11016, kB - 1632));
    // The fixed curve (made for 400 Ma) is stretched twice and stops past the old end:
    // its last line ends at plot unit 402.
    EXPECT_TRUE(hasLine(5508 + 400 * 13.77, kB - 2448 * 200.0 / 400 * 220 / 220, 5508 + 402 * 13.77,
                        kB - 2448 * 201.0 / 400));
    EXPECT_FALSE(hasLine(5508 + 402 * 13.77, kB - 2448 * 201.0 / 400, 5508 + 404 * 13.77, kB - 2448 * 202.0 / 400));
    // Printing leaves the main window's outside label as it was.
    EXPECT_EQ(port.caption("lblSP(2)"), "3 data outside!  % false!");
}

TEST_F(SpectrumPrintTest, SampleCurvesMirroredAndLogarithmic) {
    ramps();
    axis(0, 1);
    a().settings.Spe_Mode = 0;
    frmPrint::D1_Print_SP(w());
    expectGolden(rec.text(), "printing/spectrum_linear_left.txt");
    EXPECT_TRUE(hasLine(11016, kB, 11016 - 13.77, kB - 2448.0 / 400)) << "young end on the right";
    EXPECT_FALSE(printed("W")) << "the curves were computed unweighted";

    axis(1, 0, "200", "10");
    a().settings.Spe_Mode = 1;
    rec.clearRecording();
    frmPrint::D1_Print_SP(w());
    expectGolden(rec.text(), "printing/spectrum_log.txt");
    // Column 0 reads grid position 20 (10 Ma of 200), column 400 position 400.
    EXPECT_TRUE(hasLine(5508, kB - 2448 * 20.0 / 600, 5508 + 13.77, calls("line").at(0).num(4)));
    EXPECT_NEAR(calls("line").back().num(4), kB - 2448 * 400.0 / 600, 1e-6);
}

TEST_F(SpectrumPrintTest, SecondSampleAndChiSquareGroup) {
    ramps();
    axis(0, 0);
    a().settings.Spe_Mode = 2;
    frmPrint::D2_Print_SP_SECOND(w());
    expectGolden(rec.text(), "printing/spectrum_second.txt");
    EXPECT_EQ(rec.lines().front(), "forecolor qb13");
    EXPECT_TRUE(hasLine(11016 - 13.77, kB - 2448 * 109.725 / 220, 11016, kB - 1224));

    rec.clearRecording();
    port.captions["lblSP(3)"] = "12";
    frmPrint::D3_Print_SP_CHI_SQUARE(w());
    expectGolden(rec.text(), "printing/spectrum_chi_square.txt");
    EXPECT_TRUE(near(placesOf("12 cryst.").at(0), 5508 + 36.72, kSpT + 15.84));
    EXPECT_TRUE(hasLine(11016 - 13.77, kB - 2448 * 54.8625 / 220, 11016, kB - 612));
}

TEST_F(SpectrumPrintTest, PeakLines) {
    ramps();
    axis(0, 0, "400");
    Spectrum_Cursors& c = a().cursors;
    c.Spe_Cut_X = {0, 123.9, 300};
    c.Spe_Cut_Idx = 200;
    c.Spe_Cut_Idx_Prev = 599;
    frmPrint::PrintSpectrumPeaks(w());
    expectGolden(rec.text(), "printing/peaks_linear.txt");
    const double x = 5508 + 123.9 * 13.77;
    EXPECT_TRUE(hasLine(x, kB, x, kSpT + 396));
    EXPECT_TRUE(near(placesOf("123Ma").at(0), x, kSpT)) << "cut down, not rounded";
    EXPECT_TRUE(near(placesOf("33%").at(0), x, kSpT + 158.4));
    EXPECT_TRUE(printed("300Ma"));
    EXPECT_TRUE(printed("99%")) << "599 of 600 is cut down to 99";

    axis(1, 0, "200", "10");
    c.Spe_Cut_X = {0, 250, 0};
    c.Spe_Cut_Log_Idx = 250.5;
    rec.clearRecording();
    frmPrint::PrintSpectrumPeaks(w());
    expectGolden(rec.text(), "printing/peaks_log.txt");
    // 250.5 goes to the even 250: 125.25 Ma rounds to 125, 250 / 6 is cut to 41; the
    // labels stand at the box top as on the linear axis.
    EXPECT_TRUE(near(placesOf("125Ma").at(0), 5508 + 250 * 13.77, kSpT));
    EXPECT_TRUE(near(placesOf("41%").at(0), 5508 + 250 * 13.77, kSpT + 158.4));

    port.enabled["mnuFileItem(2)"] = false;
    rec.clearRecording();
    frmPrint::PrintSpectrumPeaks(w());
    EXPECT_EQ(rec.text(), "") << "no data file open: nothing, and the pen stays";
}

TEST_F(SpectrumPrintTest, BarsOnALinearAxis) {
    axis(0, 0, "25");
    Bar_Histogram& h = a().bars;
    h.Bar_Counts.fill(0);
    h.Bar_Counts_2.fill(0);
    h.Bar_Counts[1] = 7;
    h.Bar_Counts[12] = 3;
    h.Bar_Counts[13] = 5;  // 24..26 Ma: cut by the axis maximum, not drawn
    h.Bar_Counts_2[12] = 2;
    h.Bar_Max_Count = 7;
    a().settings.Bar_Width = 2;
    frmPrint::E_print_BAR(w());
    expectGolden(rec.text(), "printing/bars_linear.txt");
    const double level7 = kBarB - 0.9 * kBarH;
    EXPECT_TRUE(near(placesOf(" 7 ").at(0), 5508 - 306, level7 - 158.4));
    EXPECT_TRUE(hasLine(5508, kBarB, 5508 + 32 * 13.77, level7, "fill", "qb8"));
    EXPECT_TRUE(hasLine(5508 + 352 * 13.77, kBarB, 5508 + 384 * 13.77, kBarB - 0.9 * kBarH * 3 / 7, "fill", "qb8"));
    EXPECT_TRUE(hasLine(5508 + 352 * 13.77, kBarB, 5508 + 384 * 13.77, kBarB - 0.9 * kBarH * 2 / 7, "box", "qb13"));
    int bars = 0;
    for (const RecordedCall& l : calls("line")) bars += l.w[5] == "fill";
    EXPECT_EQ(bars, 12);
    EXPECT_EQ(calls("line").size(), 8u + 12 + 1 + 1) << "count ticks, bars, the second file's bar, frame";
}

TEST_F(SpectrumPrintTest, BarsOnALogarithmicAxis) {
    axis(1, 0, "100", "2");
    a().speOptions.Spe_Log_Min = 2;
    Bar_Histogram& h = a().bars;
    h.Bar_Counts.fill(0);
    h.Bar_Counts[1] = 4;   // 0..2 Ma, drawn from 2 to 2 (no width)
    h.Bar_Counts[2] = 25;  // 2..4 Ma
    h.Bar_Max_Count = 25;
    a().settings.Bar_Width = 2;
    frmPrint::E_print_BAR(w());
    expectGolden(rec.text(), "printing/bars_log.txt");
    EXPECT_TRUE(hasLine(5508, kBarB, 5508, kBarB - 0.9 * kBarH * 4 / 25, "fill"));
    EXPECT_TRUE(hasLine(5508, kBarB, 6486.36830250992, kBarB - 0.9 * kBarH, "fill"));
    EXPECT_TRUE(printed(" 10 "));
    EXPECT_TRUE(printed(" 20 "));
    EXPECT_FALSE(printed(" 25 "));
}

}  // namespace
}  // namespace ft::printtest
