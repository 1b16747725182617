#pragma once
// A loaded sample as the printed report sees it: the recalculation chain has run into a
// recording main window (captions, spectrum, histogram, X-Y and radial models), the
// page is a Letter sheet (12240 x 15840 twips: 1 % = 122.4 by 158.4 twips) and every
// call on the printer is recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sarvel/sample/core/grain_values.h"
#include "sarvel/main_window/core/age_spectrum.h"
#include "sarvel/main_window/core/radial_plot.h"
#include "sarvel/main_window/core/xy_plot.h"
#include "platform/core/recording_surface.h"
#include "sarvel/printing/core/finite_surface.h"
#include "sarvel/printing/core/print_layout.h"
#include "sarvel/printing/core/print_procedures.h"
#include "sarvel/printing/core/print_steps.h"
#include "tests/sarvel/main_window/core/spectrum_fixture.h"
#include "tests/support/golden_file.h"
#include "tests/support/sample_presets.h"

namespace ft::printtest {

inline constexpr int kPageW = 12240, kPageH = 15840;
inline constexpr double ux = 122.4, uy = 158.4;
inline constexpr double kOrigin = 4.5 * uy;  // without a second sample
// Boxes of the page below the origin 4.5 % (hand-computed from the layout's percentages).
inline constexpr double kSpL = 5508, kSpW = 5508, kSpT = 712.8 + 5544, kSpH = 2448;
inline constexpr double kBarT = 712.8 + 8078.4, kBarH = 1958.4;

// Grains of the fixture sample: counts and areas; grain 4 has no spontaneous track.
inline const std::vector<testing_support::GrainRow> kGrains{
    {12, 34, 20}, {25, 40, 25}, {45, 88, 16}, {1e-7, 30, 30}, {33, 51, 22}, {8, 30, 18}, {60, 70, 21}, {18, 41, 19}};

struct RecordedCall {
    std::vector<std::string> w;  // the words of the line
    double num(std::size_t i) const { return std::stod(w.at(i)); }
};

class PrintFixture : public ::testing::Test {
protected:
    std::unique_ptr<Adatok1> state;
    MainRecordingPort port;
    RecordingSurface rec{816, 1056};  // 12240 x 15840 twips at 15 twips per pixel
    FiniteSurface surface{rec};
    std::unique_ptr<PrintWork> work;

    void SetUp() override { load(kGrains); }

    void load(const std::vector<testing_support::GrainRow>& grains, const std::vector<int>& rejected = {}) {
        state = testing_support::zetaReference()
                    .header({"Mecsek", "MK-7", "sandstone", "Triassic", "IRR-12", "Obs", "12.05.2003", "Micro"})
                    .dataFile("mk7.apa")
                    .grains(grains)
                    .rejected(rejected)
                    .edit([](Adatok1& a) {
                        a.flags.First_Stat_Run = true;
                        a.settings.Age_Prompt = 1;
                        a.settings.Weight_Prompt = 1;
                        a.settings.Bar_Width = 10;
                        a.settings.RAD_Labels = 1;
                        a.speOptions.Spe_StDev = 1;
                        a.speOptions.Spe_Log_Min = 10;
                        a.flags.Spe_Recalc = true;
                        a.xyOptions.XY_Vert_Par = 3;
                        a.xyOptions.XY_Hor_Par = 4;
                        a.xyOptions.XY_Origin_Line = 1;
                        a.xyOptions.XY_Regr_Line = 1;
                        a.radOptions.RAD_Point_Size = 2;
                        a.radOptions.RAD_Font_Size = 8;
                        a.accu.Accu_Scale = 2;
                        a.files.Data_File_Name = "mk7.apa";
                    })
                    .build();
        test::loadedWindow(port, "200");
        port.labelMetrics["pictRAD"] = {2, 4};
        port.surface("pictXY")->setScale({0, 1, 1, -1});
        port.rects["lblX"] = {0, 0, 400, 195};
        port.rects["lblY"] = {0, 0, 300, 195};
        recalculate();
        makeWork();
    }
    // The chain of the main window after a change of the sample or its options.
    void recalculate() {
        Adatok1& a = *state;
        a.flags.Spe_Recalc = true;
        ADATOK1::CalcBasicValues(a, port);
        port.captions["lblSpe3"] = "200";
        port.captions["lblSpe10"] = "100";
        frmMain::SPcalculatePlot(a, port);
        ADATOK1::XYplot(a, port, CalendarDate{2024, 3, 5});
        RADIALplot(a, port);
        port.messages.clear();
    }
    void makeWork() {
        work = std::make_unique<PrintWork>(*state, port, surface);
        takePageUnits(state->printLayout, kPageW, kPageH);
        work->PrnOriginY = kOrigin;
        layOutBoxes(state->printLayout, kOrigin);
        rec.clearRecording();
    }
    Adatok1& a() { return *state; }
    PrintWork& w() { return *work; }

    // The recorded calls that start with a word.
    std::vector<RecordedCall> calls(const std::string& word) const {
        std::vector<RecordedCall> out;
        for (const std::string& l : rec.lines()) {
            RecordedCall c{testing_support::words(l)};
            if (!c.w.empty() && c.w[0] == word) out.push_back(c);
        }
        return out;
    }
    // Where a text was printed (the current position before its print call).
    std::vector<Point> placesOf(const std::string& text) const {
        std::vector<Point> out;
        const std::vector<std::string> l = rec.lines();
        for (std::size_t i = 1; i < l.size(); ++i) {
            if (l[i] != "print \"" + text + "\"") continue;
            for (std::size_t j = i; j-- > 0;) {
                const auto ws = testing_support::words(l[j]);
                if (!ws.empty() && ws[0] == "currentxy") {
                    out.push_back({std::stod(ws[1]), std::stod(ws[2])});
                    break;
                }
            }
        }
        return out;
    }
    bool printed(const std::string& text) const { return !placesOf(text).empty(); }
    // A recorded line or box with these corners (within a thousandth of a twip).
    bool hasLine(double x1, double y1, double x2, double y2, const std::string& kind = "", const std::string& colour = "") const {
        for (const RecordedCall& c : calls("line")) {
            if (std::fabs(c.num(1) - x1) > 1e-3 || std::fabs(c.num(2) - y1) > 1e-3 || std::fabs(c.num(3) - x2) > 1e-3 ||
                std::fabs(c.num(4) - y2) > 1e-3)
                continue;
            if (!kind.empty() && c.w[5] != kind) continue;
            if (!colour.empty() && c.w[6] != colour) continue;
            return true;
        }
        return false;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const MessageRequest& m : port.messages) out.push_back(m.text);
        return out;
    }
};

inline ::testing::AssertionResult near(Point p, double x, double y, double tol = 1e-3) {
    if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is not (" << x << ", " << y << ")";
}

}  // namespace ft::printtest
