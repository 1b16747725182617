// Golden recordings of the spectrum, its axis strips and the bar histogram for one
// small sample: linear and logarithmic axis, old side right and left, a second sample
// and a chi-square group. FT_REGENERATE_GOLDEN=1 writes them anew.
#include <gtest/gtest.h>

#include "sarvel/main_window/core/age_spectrum.h"
#include "spectrum_fixture.h"
#include "tests/support/golden_file.h"

namespace ft {
namespace {

using test::loadedWindow;
using test::spectrumState;

// Carriage returns in captions are written as a literal backslash-r, so each caption stays on one
// line of the recording.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

// Every box of the spectrum, then the labels around it.
std::string spectrumRecording(MainRecordingPort& port) {
    // Each box's drawing is followed by every placed label that boxOfLabel assigns to that box,
    // with its caption and place numbers.
    std::string out;
    for (const char* box : {"pictSPE", "pictSPscale", "pictBAR", "pictBARscale", "pictVertBar"}) {
        out += "== " + std::string(box) + "\n" + port.surfaces[box].text();
        for (const auto& [label, place] : port.boxPlaces) {
            if (port.boxOfLabel[label] != box) continue;
            out += "label " + label + " \"" + escaped(port.caption(label)) + "\"";
            for (double n : place) out += " " + RecordingSurface::numberWord(n);
            out += "\n";
        }
    }
    out += "== labels\n";
    // A fixed label list keeps the recording's order stable. Visibility is written as unset, shown
    // or hidden, so a label the code never touched differs from one it hid.
    for (const char* l : {"lblSpe1", "lblSpe3", "lblSpe10", "lblSpe100", "lblSpe1000", "txtSpeMaxInp", "txtSpeMinInp",
                          "lblBARside", "lblSP(0)", "lblSP(1)", "lblSP(2)", "lblSP(3)", "lblSP(4)"}) {
        const auto v = port.visible.find(l);
        const ControlBounds b = port.controlBounds(l);
        out += std::string(l) + " \"" + escaped(port.caption(l)) + "\" " +
               (v == port.visible.end() ? "unset" : v->second ? "shown" : "hidden") + " " +
               RecordingSurface::numberWord(b.left) + " " + RecordingSurface::numberWord(b.top) + "\n";
    }
    return out;
}

// Six grains, the third (52.0) rejected, with bar width 10, unit-ratio age 80 and log minimum 10.
std::unique_ptr<Adatok1> smallSample(int speLog, int oldSide, int mode) {
    auto d = spectrumState({{35.2, 4.1},
                            {48.7, 5.3},
                            {52.0, 6.0, 1, true},
                            {95.3, 9.8},
                            {110.4, 12.0},
                            {230.0, 30.0}},
                           speLog, oldSide, mode);
    d->settings.Bar_Width = 10;
    d->stats.Unit_Ratio_Age = 80;
    d->speOptions.Spe_Log_Min = 10;
    return d;
}

// The fixed spectrum was taken at scale max 400 while the axis shows 300. Its curve is l / 2 up to
// position 300 and 0 beyond, and its cumulative values rise linearly.
TEST(SpectrumGolden, LinearOldSideRightWithFixedSpectrum) {
    auto d = smallSample(0, 0, 2);
    d->speOptions.Spe_StDev = 1.5;
    d->fixedSpectrum.Fix_N = 4;
    d->fixedSpectrum.Fix_Scale_Max = 400;
    for (int l = 1; l <= 605; ++l) {
        d->fixedSpectrum.Fix_Curve[l] = l <= 300 ? l / 2.0 : 0;
        d->fixedSpectrum.Fix_Cum[l] = l;
    }
    MainRecordingPort port;
    loadedWindow(port, "300");
    frmMain::SPcalculatePlot(*d, port);
    testing_support::expectGolden(spectrumRecording(port), "spectrum_linear_right.txt");
}

TEST(SpectrumGolden, LinearOldSideLeft) {
    auto d = smallSample(0, 1, 0);
    MainRecordingPort port;
    loadedWindow(port, "300");
    frmMain::SPcalculatePlot(*d, port);
    testing_support::expectGolden(spectrumRecording(port), "spectrum_linear_left.txt");
}

// A log axis from 10 to 500 with 5-wide bars.
TEST(SpectrumGolden, LogarithmicAxis) {
    auto d = smallSample(1, 0, 2);
    d->settings.Bar_Width = 5;
    MainRecordingPort port;
    loadedWindow(port, "500", "10");
    frmMain::SPcalculatePlot(*d, port);
    testing_support::expectGolden(spectrumRecording(port), "spectrum_log_right.txt");
}

// N_Crystals_First is set to 3 while the sample keeps its six grains.
TEST(SpectrumGolden, SecondSample) {
    auto d = smallSample(0, 0, 0);
    d->second.N_Crystals_First = 3;
    MainRecordingPort port;
    loadedWindow(port, "300");
    frmMain::SPcalculatePlot(*d, port);
    testing_support::expectGolden(spectrumRecording(port), "spectrum_second_sample.txt");
}

// Rows 1..3 of chi-table columns 1, 6 and 7 take the grain number, age and error of grains 1, 2
// and 4. The pass count is 3, and lblSP(3) is shown before plotting.
TEST(SpectrumGolden, ChiSquareGroup) {
    auto d = smallSample(0, 0, 2);
    const char* rows[][3] = {{"1", "35.2", "4.1"}, {"2", "48.7", "5.3"}, {"4", "95.3", "9.8"}};
    for (int r = 1; r <= 3; ++r) {
        d->chiTable.Chi_Table[1][r] = Value(std::stod(rows[r - 1][0]));
        d->chiTable.Chi_Table[6][r] = Value(rows[r - 1][1]);
        d->chiTable.Chi_Table[7][r] = Value(rows[r - 1][2]);
    }
    d->chiTable.Chi_Pass_N = "3";
    MainRecordingPort port;
    loadedWindow(port, "300");
    port.visible["lblSP(3)"] = true;
    frmMain::SPcalculatePlot(*d, port);
    testing_support::expectGolden(spectrumRecording(port), "spectrum_chi_group.txt");
}

}  // namespace
}  // namespace ft
