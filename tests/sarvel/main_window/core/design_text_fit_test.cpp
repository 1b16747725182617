// Texts of the main window's design are whole and the controls named below keep clear
// of each other, with a fixed metric for the design's Arial: the outside warning with
// "% false!", the file name, the ages with their "±" and errors, the axis prompts, and
// the peak list below the unit-ratio tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "sarvel/main_window/core/main_window_design.h"
#include "sarvel/main_window/core/main_window_events.h"
#include "sarvel/main_window/core/spectrum_geometry.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "menu_test_support.h"

namespace ft {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kGapTwips = 2 * kTwipsPerPixel;     // two screen pixels
constexpr int kBorderTwips = 2 * kTwipsPerPixel;  // a bordered label's frame, both sides

// Advance widths of Helvetica, whose metrics Arial shares, in 1/1000 em, for the
// characters from ' ' to '~'.
constexpr int kWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   // ' ' to '/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,   // '0' to '?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // '@' to 'O'
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // 'P' to '_'
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // '`' to 'o'
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};       // 'p' to '~'

// The width of a text in twips at a point size: an em is 20 twips per point.
double textWidthTwips(const std::string& text, double points) {
    int units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c <= 126) {
            units += kWidths[c - 32];
        } else if (text.compare(i, 2, "\xC2\xB1") == 0) {  // ±
            units += 584;
            ++i;
        } else if (c >= 0x80) {  // any other letter of two or more bytes: as wide as an M
            units += 833;
            while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
        }
    }
    return units / 1000.0 * points * 20;
}

const ControlDesign& design(const std::string& name) {
    const ControlDesign* d = findDesign(name);
    if (!d) throw std::out_of_range(name);
    return *d;
}

struct FitCase {
    const char* control;
    const char* text;
};
std::ostream& operator<<(std::ostream& os, const FitCase& c) { return os << c.control << " \"" << c.text << "\""; }

class DesignTextFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(DesignTextFits, OnOneLine) {
    const ControlDesign& d = design(GetParam().control);
    const double room = d.width - (d.border ? kBorderTwips : 0);
    EXPECT_LE(textWidthTwips(GetParam().text, d.font.size), room) << GetParam().control << ": " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, DesignTextFits,
    ::testing::Values(FitCase{"lblSP(2)", "300 data outside!  % false!"}, FitCase{"lblWhat(0)", "ds3_overdisp60.zir"},
                      FitCase{"lblWhat(0)", "ds3_overdisp60_b.zir"}, FitCase{"lblData(20)", "999.9"},
                      FitCase{"lblDataName(20)", "\xC2\xB1"}, FitCase{"lblData(21)", "999.9"},
                      FitCase{"lblData(24)", "999.9"}, FitCase{"lblData(25)", "999.9"},
                      FitCase{"lblXNew", "Give new value and ENTER"},
                      // The kernel width beside "Peaks:" (0.4 to 2.5 in "#0.0") and the
                      // widest skewness of 300 grains beside it.
                      FitCase{"lblSP(4)", "St. dev.: 0.6"}, FitCase{"lblSP(4)", "St. dev.: 2.5"},
                      FitCase{"lblData(32)", "-17.32"},
                      // Two lines on the spectrum's prompt.
                      FitCase{"lblSpeNew", "Give new value"}, FitCase{"lblSpeNew", "and ENTER"}),
    [](const auto& p) { return std::to_string(p.index); });

struct Rect {
    int left, top, right, bottom;
};

Rect rectOf(const ControlDesign& d, int dx = 0, int dy = 0) {
    return {d.left + dx, d.top + dy, d.left + dx + d.width, d.top + dy + d.height};
}

// The gap between two rectangles: negative when they overlap.
int gap(const Rect& a, const Rect& b) {
    const int h = std::max(a.left - b.right, b.left - a.right);
    const int v = std::max(a.top - b.bottom, b.top - a.bottom);
    return std::max(h, v);
}

struct PairCase {
    const char* a;
    const char* b;
};
std::ostream& operator<<(std::ostream& os, const PairCase& c) { return os << c.a << " and " << c.b; }

class DesignPairsApart : public ::testing::TestWithParam<PairCase> {};

TEST_P(DesignPairsApart, ByTwoPixels) {
    const ControlDesign& a = design(GetParam().a);
    const ControlDesign& b = design(GetParam().b);
    ASSERT_EQ(a.parent, b.parent);
    EXPECT_GE(gap(rectOf(a), rectOf(b)), kGapTwips) << GetParam().a << " and " << GetParam().b;
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, DesignPairsApart,
    ::testing::Values(
        // The X-Y axis prompt: not on the axis caption ("RhoI"), the strip, the entry box
        // or the radial plot's frame.
        PairCase{"lblXNew", "lblXrizsa"}, PairCase{"lblXNew", "pictRAD"}, PairCase{"lblXNew", "pictXYhorBar"},
        PairCase{"lblXNew", "txtXMaxInp"}, PairCase{"lblXNew", "Frame1"}, PairCase{"lblXNew", "Frame2"},
        // The outside warning and the skewness beside it.
        PairCase{"lblSP(2)", "lblData(37)"}, PairCase{"lblSP(2)", "lblData(32)"},
        // The file name and the vertical axis's label and entry box.
        PairCase{"lblWhat(0)", "lblY"}, PairCase{"lblWhat(0)", "txtYMaxInp"},
        // Ages, their "±" and their errors.
        PairCase{"lblData(20)", "lblDataName(20)"}, PairCase{"lblDataName(20)", "lblData(21)"},
        PairCase{"lblData(22)", "lblDataName(21)"}, PairCase{"lblDataName(21)", "lblData(23)"},
        PairCase{"lblData(24)", "lblDataName(22)"}, PairCase{"lblDataName(22)", "lblData(25)"},
        PairCase{"lblData(28)", "lblDataName(23)"}, PairCase{"lblDataName(23)", "lblData(29)"},
        // The kernel width between the skewness and "Peaks:".
        PairCase{"lblData(32)", "lblSP(4)"}, PairCase{"lblSP(4)", "lblSP(0)"}),
    [](const auto& p) { return std::to_string(p.index); });

// The file name's row lies between the header row and the result frame without touching
// either.
TEST(DesignRows, FileNameBetweenHeaderAndResultFrame) {
    const Rect name = rectOf(design("lblWhat(0)"));
    EXPECT_GE(gap(name, rectOf(design("lblWhat(1)"))), 0);
    EXPECT_GE(gap(name, rectOf(design("Frame1"))), 0);
}

// The tick at the unit-ratio age hangs from the spectrum's upper edge; its pen reaches
// half its width beyond its end. The peak list starts below it by at least the tick's
// own width wherever the tick falls.
TEST(DesignSpectrum, PeakListClearOfTheUnitRatioTick) {
    const auto tick = unitRatioTick(50, 100);
    ASSERT_TRUE(tick.has_value());
    const double boxHeight = design("pictSPE").height;
    const double tickEnd = (kSpectrumTop - std::min(tick->y1, tick->y2)) / kSpectrumTop * boxHeight;
    const double tickBottom = tickEnd + kUnitRatioTickWidth / 2.0 * kTwipsPerPixel;
    EXPECT_GE(design("lblSP(1)").top - tickBottom, kUnitRatioTickWidth * kTwipsPerPixel);
}

// The spectrum's axis prompt, where the load puts it: under the histogram's strip, right
// of "[Ma]", clear of the entry box and of the window's bottom edge.
TEST(DesignSpectrum, AxisPromptAfterTheLoad) {
    menutest::Fixture f;
    loadMainWindow(*f.state, f.port);
    const std::vector<int> b = f.port.bounds.at("lblSpeNew");
    const Rect prompt{b[0], b[1], b[0] + b[2], b[1] + b[3]};
    const std::vector<int> s = f.port.bounds.at("pictBARscale");
    EXPECT_GE(prompt.top, s[1] + s[3]);
    EXPECT_LE(prompt.bottom + kGapTwips, kMainClientHeight);
    EXPECT_LE(prompt.right + kGapTwips, kMainClientWidth);
    EXPECT_GE(gap(prompt, rectOf(design("lblRizsa(4)"))), kGapTwips);
    const std::vector<int> box = f.port.bounds.at("txtSpeMaxInp");
    const std::vector<int> spe = f.port.bounds.at("pictSPE");
    // The entry box under the right end of the axis, as the axis drawing places it.
    const int boxLeft = spe[0] + spe[2] - box[2] * 8 / 10;
    EXPECT_GE(gap(prompt, Rect{boxLeft, box[1], boxLeft + box[2], box[1] + box[3]}), kGapTwips);
}

}  // namespace
}  // namespace ft
