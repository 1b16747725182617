// The main window's design: names, designed places, what starts hidden, mouse
// pointers, and a layout in which every control lies inside its container and no two
// shown controls of one container cover each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "sarvel/main_window/core/main_window_design.h"

namespace ft {
namespace {

struct Rect {
    int left, top, right, bottom;
};

Rect rectOf(const ControlDesign& d) {
    if (d.kind == ControlKind::Line)
        return {std::min(d.left, d.width), std::min(d.top, d.height), std::max(d.left, d.width),
                std::max(d.top, d.height)};
    return {d.left, d.top, d.left + d.width, d.top + d.height};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(MainWindowDesign, NamesAreUniqueAndContainersComeFirst) {
    std::set<std::string> seen;
    for (const ControlDesign& d : mainWindowDesign()) {
        EXPECT_TRUE(seen.insert(d.name).second) << d.name;
        if (d.parent.empty()) continue;
        ASSERT_TRUE(seen.count(d.parent)) << d.name << " before " << d.parent;
        const ControlKind k = findDesign(d.parent)->kind;
        EXPECT_TRUE(k == ControlKind::Frame || k == ControlKind::Picture) << d.name;
    }
}

struct PlaceCase {
    const char* name;
    int left, top, width, height;
};

class DesignedPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(DesignedPlaces, AsDesigned) {
    const PlaceCase& c = GetParam();
    const ControlDesign* d = findDesign(c.name);
    ASSERT_NE(d, nullptr) << c.name;
    EXPECT_EQ(d->left, c.left) << c.name;
    EXPECT_EQ(d->top, c.top) << c.name;
    if (c.width >= 0) {
        EXPECT_EQ(d->width, c.width) << c.name;
    }
    if (c.height >= 0) {
        EXPECT_EQ(d->height, c.height) << c.name;
    }
}

// Moved or widened so that their texts are whole and cover nothing: the file name
// (a row lower and wider), the outside warning (wider, further left), the peak list
// (clear of the unit-ratio tick), the two axis prompts, the result frame and the age
// frame (wider, the ages further right), the grain-age count (a space after
// "Crystals:"), the kurtosis and skewness captions, the kernel width (a row higher),
// "Peaks:", the radial plot (room for the histogram's count beside it) and the legend
// of a distinction by value (in line with the result frame).
INSTANTIATE_TEST_SUITE_P(
    MainWindow, DesignedPlaces,
    ::testing::Values(PlaceCase{"pictXY", 3240, 480, 2760, 3000}, PlaceCase{"pictHideXY", 2760, 960, 372, 372},
                      PlaceCase{"pictRAD", 2175, 4080, 3920, 3920}, PlaceCase{"pictBigCover", 6240, 3240, 252, 252},
                      PlaceCase{"pictSPE", 6480, 3120, 4572, 2340}, PlaceCase{"pictInfo", 8760, 360, 1335, 1575},
                      PlaceCase{"pictLen", 8640, 240, 2412, 1932}, PlaceCase{"txtSpeMaxInp", 8760, 3612, 615, 285},
                      PlaceCase{"txtSpeMinInp", 8880, 3960, 615, 285}, PlaceCase{"txtXMaxInp", 5520, 3720, 624, 288},
                      PlaceCase{"txtYMaxInp", 2400, 480, 624, 288}, PlaceCase{"Frame1", 120, 480, 1920, 6492},
                      PlaceCase{"Frame2", 1725, 2106, 1380, 1332}, PlaceCase{"frameProp", 4260, 6744, 2085, 1140},
                      PlaceCase{"frameDist", 60, 7056, 2052, 900}, PlaceCase{"lblWhat(0)", 60, 240, 2040, 228},
                      PlaceCase{"lblWhat(1)", 1440, 0, -1, -1}, PlaceCase{"lblWhat(2)", 3720, 0, -1, -1},
                      PlaceCase{"lblWhat(4)", 5880, 0, -1, -1}, PlaceCase{"lblWhat(3)", 8160, 0, -1, -1},
                      PlaceCase{"lblWhat(5)", 10440, 0, -1, -1}, PlaceCase{"lblGeomF", 2640, 3840, -1, -1},
                      PlaceCase{"lblGeomFac", 2040, 3588, 1785, -1}, PlaceCase{"lblDataName(25)", 120, 720, 1110, 252},
                      PlaceCase{"lblDataName(26)", 120, 1920, 1452, 252},
                      PlaceCase{"lblDataName(27)", 120, 468, 1800, 252}, PlaceCase{"lblData(33)", 120, 1080, -1, -1},
                      PlaceCase{"lblData(34)", 120, 2160, -1, -1}, PlaceCase{"lblData(35)", 1245, 720, -1, -1},
                      PlaceCase{"lblData(36)", 8385, 2640, 690, -1}, PlaceCase{"lblData(37)", 8385, 2880, 690, -1},
                      PlaceCase{"lblData(27)", 9120, 2640, -1, -1}, PlaceCase{"lblData(32)", 9120, 2880, -1, -1},
                      PlaceCase{"lblVan_e(0)", 9096, 2280, -1, -1}, PlaceCase{"lblVan_e(4)", 10536, 2280, -1, -1},
                      PlaceCase{"lblSP(0)", 10590, 2880, -1, -1}, PlaceCase{"lblSP(2)", 6060, 2880, 2295, 228},
                      PlaceCase{"lblSP(4)", 10110, 2640, 1005, -1}, PlaceCase{"lblSP(5)", 9792, 2640, -1, -1},
                      PlaceCase{"lblSP(1)", 3840, 240, -1, -1}, PlaceCase{"lblSP(3)", 24, 24, -1, -1},
                      PlaceCase{"lblSpeNew", 9060, 7428, 1440, 510}, PlaceCase{"lblXNew", 2070, 3630, 2430, 285},
                      PlaceCase{"lblX", 5940, 3600, -1, -1}, PlaceCase{"lblXrizsa", 4560, 3600, -1, -1},
                      PlaceCase{"lblXYwarn1", 6240, 360, -1, -1}, PlaceCase{"lblXYwarn2", 6240, 600, -1, -1},
                      PlaceCase{"lblXYwarn3", 6240, 840, 1812, 1452}, PlaceCase{"lblXYwarn4", 6240, 2280, 2172, 612},
                      PlaceCase{"Label6", 6720, 360, 2172, 372}, PlaceCase{"lblRizsa(4)", 8508, 7836, -1, -1},
                      PlaceCase{"lblInfo(4)", 108, 0, -1, -1}, PlaceCase{"lblInfo(5)", 300, 240, -1, -1},
                      PlaceCase{"lblInfo(0)", 108, 576, -1, -1}, PlaceCase{"lblInfo(1)", 288, 828, -1, -1},
                      PlaceCase{"lblInfo(2)", 276, 1080, -1, -1}, PlaceCase{"lblInfo(3)", 288, 1320, -1, -1},
                      // Lines: from (left, top) to (width, height).
                      PlaceCase{"Line2(0)", 192, 240, 192, 480}, PlaceCase{"Line1(0)", 192, 840, 192, 1560}),
    [](const auto& p) {
        std::string n = p.param.name;
        n.erase(std::remove_if(n.begin(), n.end(), [](char c) { return c == '(' || c == ')'; }), n.end());
        return n;
    });

TEST(MainWindowDesign, RowsOfTheFirstFrame) {
    // The caption rows of the result frame, from the top of the frame.
    const std::map<std::string, int> rowTops = {
        {"lblDataName(0)", 300},   {"lblDataName(1)", 300},   {"lblDataName(2)", 732},  {"lblDataName(4)", 732},
        {"lblDataName(3)", 1212},  {"lblDataName(5)", 1212},  {"lblDataName(6)", 1836}, {"lblDataName(7)", 2064},
        {"lblDataName(8)", 2304},  {"lblDataName(17)", 2532}, {"lblDataName(24)", 2760}, {"lblDataName(14)", 3024},
        {"lblDataName(15)", 3024}, {"lblDataName(28)", 3528}, {"lblDataName(9)", 3756}, {"lblDataName(10)", 3756},
        {"lblDataName(11)", 3756}, {"lblDataName(13)", 4260}, {"lblDataName(18)", 4800}, {"lblDataName(16)", 5364},
        {"lblDataName(19)", 5640}, {"lblDataName(30)", 6168}, {"lblDataName(31)", 6168}};
    for (const auto& [name, top] : rowTops) {
        const ControlDesign* d = findDesign(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->parent, "Frame1") << name;
        EXPECT_EQ(d->top, top) << name;
        EXPECT_EQ(d->foreColor, kCaptionBlue) << name;
        EXPECT_EQ(d->font, (FontDesign{9, true, true})) << name;
    }
    EXPECT_EQ(findDesign("lblData(17)")->top, 5364);  // the zeta beside its caption
    EXPECT_EQ(findDesign("lblDataName(30)")->caption, "\"Goodness:\"");
    EXPECT_EQ(findDesign("lblDataName(30)")->toolTip, "Proportion of Measurable Area (average of goodness values)");
    for (int i : {20, 21, 22, 23, 24, 25, 28, 29, 30}) EXPECT_EQ(findDesign("lblData(" + std::to_string(i) + ")")->parent, "Frame2");
    for (int i : {20, 21, 22, 23}) EXPECT_EQ(findDesign("lblDataName(" + std::to_string(i) + ")")->caption, "\xC2\xB1");
    EXPECT_EQ(findDesign("Frame2")->caption, "  Ages [Ma]   ");
    EXPECT_EQ(findDesign("frameDist")->caption, "Dist inction according to ");
    EXPECT_EQ(findDesign("frameProp")->caption, " Distinction according to ");
}

TEST(MainWindowDesign, ControlsThatStartHidden) {
    std::set<std::string> expected = {"frameProp", "frameDist", "pictHideXY", "pictBigCover", "pictLen",
                                      "lblRL(1)", "lblRL(2)", "lblRADhor", "lblRADma", "lblRADout", "lblRADcentr",
                                      "lblRADcentVal", "Line1(0)", "Line2(0)", "lblSPCut(0)", "lblSPCut(1)",
                                      "lblSPProc(1)", "lblGeomFac", "lblGeomF", "lblDataName(25)",
                                      "lblDataName(26)", "lblDataName(27)", "lblXYwarn1", "lblXYwarn2",
                                      "lblXYwarn4", "lblSP(2)", "lblSP(5)", "lblSpeNew", "lblXNew", "Line3", "Line4",
                                      "txtSpeMaxInp", "txtSpeMinInp", "txtXMaxInp", "txtYMaxInp", "lblData(29)",
                                      "lblDataName(12)", "lblDataName(23)"};
    for (int i = 0; i <= 4; ++i) expected.insert("lblRY(" + std::to_string(i) + ")");
    for (int i = 0; i <= 4; ++i) expected.insert("lblVan_e(" + std::to_string(i) + ")");
    for (int i = 0; i <= 5; ++i) expected.insert("lblInfo(" + std::to_string(i) + ")");
    for (int i = 0; i <= 9; ++i) expected.insert("lblRX(" + std::to_string(i) + ")");
    for (int i = 0; i <= 9; ++i) expected.insert("lblRAD(" + std::to_string(i) + ")");
    std::set<std::string> hidden;
    for (const ControlDesign& d : mainWindowDesign())
        if (!d.visible) hidden.insert(d.name);
    EXPECT_EQ(hidden, expected);
}

TEST(MainWindowDesign, MousePointers) {
    std::set<std::string> cross, ibeam;
    for (const ControlDesign& d : mainWindowDesign()) {
        if (d.pointer == MousePointer::Cross) cross.insert(d.name);
        if (d.pointer == MousePointer::IBeam) ibeam.insert(d.name);
    }
    EXPECT_EQ(cross, (std::set<std::string>{"pictXY", "pictRAD", "pictSPE", "pictBAR", "pictLen", "Frame1", "Frame2",
                                            "lblInfo(5)"}));
    EXPECT_EQ(ibeam, (std::set<std::string>{"lblSpe3", "lblX", "lblY", "lblRAD(4)"}));
}

TEST(MainWindowDesign, EveryControlLiesInsideItsContainer) {
    for (const ControlDesign& d : mainWindowDesign()) {
        const Rect r = rectOf(d);
        int width = kMainClientWidth, height = kMainClientHeight;
        if (!d.parent.empty()) {
            width = findDesign(d.parent)->width;
            height = findDesign(d.parent)->height;
        }
        if (d.parent == "pictInfo") width = 2055;  // the load widens the info panel before it is shown
        EXPECT_GE(r.left, 0) << d.name;
        EXPECT_GE(r.top, 0) << d.name;
        EXPECT_LE(r.right, width) << d.name;
        EXPECT_LE(r.bottom, height) << d.name;
    }
}

// Shown controls of one container do not cover each other. The age frame lies over
// the right part of the result frame by design, and the labels of the composite
// block lie under the result frame, which hides while they are in use.
TEST(MainWindowDesign, ShownSiblingsDoNotOverlap) {
    const std::set<std::pair<std::string, std::string>> byDesign = {
        {"Frame1", "Frame2"}, {"lblData(33)", "Frame1"}, {"lblData(34)", "Frame1"}, {"lblData(35)", "Frame1"},
        {"lblData(34)", "Frame2"}, {"lblData(34)", "lblData(33)"},
        // An empty label that nothing writes, partly under the info panel.
        {"Label6", "pictInfo"}};
    std::vector<const ControlDesign*> shown;
    for (const ControlDesign& d : mainWindowDesign())
        if (d.visible) shown.push_back(&d);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const ControlDesign& a = *shown[i];
            const ControlDesign& b = *shown[j];
            if (a.parent != b.parent) continue;
            if (byDesign.count({a.name, b.name}) || byDesign.count({b.name, a.name})) continue;
            if (a.kind == ControlKind::Line && b.kind == ControlKind::Line) continue;  // the arms of a cross
            EXPECT_FALSE(overlap(rectOf(a), rectOf(b))) << a.name << " and " << b.name;
        }
}

}  // namespace
}  // namespace ft
