// The main window's load and activation steps and its layout for one, two and three
// components, on a recording port seeded with the design places. Expected places and
// constants are the design's numbers and values worked out by hand (the tick positions
// and tangents with Python's math module).
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "qualto/windows/core/component_layout.h"
#include "qualto/windows/core/frm_qto_design.h"
#include "qualto/windows/core/main_window_steps.h"
#include "qualto/windows/core/menu_commands.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// A recording port that knows the window's controls and their design places.
struct DesignedPort : RecordingQtoPort {
    // Seeds the port with every control's design rectangle and visibility, so the steps start from
    // the design places. Known controls are the design's names, the window itself, and any name
    // starting with "mnu" or "frm".
    DesignedPort() {
        const WindowDesign& w = frmQtoDesign();
        knownControls = [&w](const std::string& name) {
            return name == "frmQTO" || w.find(name) || name.rfind("mnu", 0) == 0 || name.rfind("frm", 0) == 0;
        };
        for (const ControlDesign& c : w.controls)
            rects[c.name] = {double(c.left), double(c.top), double(c.width), double(c.height)};
        // Dropping it means the test reads the place the load step gives, not the design's.
        rects.erase("pictPerc");  // the load step places it
        for (const ControlDesign& c : w.controls) visible[c.name] = c.visible;
    }
    ControlBounds at(const std::string& name) const { return controlBounds(name); }
    // Keeps rects in step with setBounds, so a later step that reads a control's place sees what
    // an earlier step set.
    void setBounds(const std::string& c, int l, int t, int w, int h) override {
        RecordingQtoPort::setBounds(c, l, t, w, h);
        rects[c] = {double(l), double(t), double(w), double(h)};
    }
};

struct Started {
    std::unique_ptr<QtoData> d = startedProgram();
    DesignedPort port;
    // Every test starts after the main window's load step has run.
    Started() { loadMainWindow(*d, port); }
};

// Checks what the load step sets: the percentage bar's place, the rhomb and triangle constants,
// the spectrum box and its scale, and which file menu items are on.
TEST(MainWindowLoad, PlacesThePercentageBarAndSetsTheConstants) {
    Started s;
    EXPECT_EQ(s.port.at("pictPerc"), (ControlBounds{2406, 301, 137, 2410}));
    const Rhomb_Geometry& r = s.d->rhomb;
    EXPECT_DOUBLE_EQ(r.Rhomb_Margin, 0.1);
    EXPECT_DOUBLE_EQ(r.Rhomb_W, 4812);
    EXPECT_DOUBLE_EQ(r.Rhomb_H, 3012);
    EXPECT_DOUBLE_EQ(r.Perc_W, 137);
    EXPECT_DOUBLE_EQ(r.Perc_H, 2410);
    // The tolerance of 5e-8 is far tighter than the gap to the exact tangent of 60 degrees,
    // 1.7320508, so these pin the computed values themselves.
    EXPECT_NEAR(r.Tan60, 1.7320473, 5e-8);
    EXPECT_NEAR(r.Tan30, 0.5773497, 5e-8);
    EXPECT_NEAR(r.Rhomb_X0, 318.88304, 1e-4);
    EXPECT_EQ(s.port.userScales.at("pictSPE"), (std::vector<double>{0, 220, 400, -220}));
    EXPECT_DOUBLE_EQ(s.port.at("pictSPE").left, 12420);
    EXPECT_EQ(s.d->triangle, (Triangle_Geometry{1300, 1900, 2190, 1780}));
    for (auto [item, on] : {std::pair{"mnuFileItem(1)", true}, std::pair{"mnuFileItem(2)", false},
                            std::pair{"mnuFileItem(4)", true}, std::pair{"mnuFileItem(5)", false}})
        EXPECT_EQ(s.port.isEnabled(item), on) << item;
}

// x of every vertical line the window surface received, in drawing order.
std::vector<double> tickXs(const RecordingSurface& surface) {
    std::vector<double> xs;
    // Only entries that parse as "line" followed by four numbers count. Other drawing entries are
    // skipped, and x1 stands for the vertical line.
    for (const std::string& line : surface.lines()) {
        double x1, y1, x2, y2;
        if (std::sscanf(line.c_str(), "line %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4) xs.push_back(x1);
    }
    return xs;
}

// With the default two components, activation checks calculations item 2, enables mapping, shows
// the rhomb, hides the triangle and places framePu at its two-component size.
TEST(MainWindowActivation, TwoComponentsAtStartWithTheTicks) {
    Started s;
    activateMainWindow(*s.d, s.port);
    EXPECT_TRUE(s.port.isChecked("mnuCalcItem(2)"));
    EXPECT_FALSE(s.port.isChecked("mnuCalcItem(1)"));
    EXPECT_FALSE(s.port.isChecked("mnuCalcItem(4)"));
    EXPECT_TRUE(s.port.isEnabled("mnuCalcItem(3)"));
    EXPECT_TRUE(s.port.isVisible("pictRhomb"));
    EXPECT_FALSE(s.port.isVisible("pictTRIO"));
    for (const char* shown : {"txtMean1", "txtSD1", "txtPercent", "lblQTOrizsa(7)", "lblQTOrizsa(15)", "cmdSimplex"})
        EXPECT_TRUE(s.port.isVisible(shown)) << shown;
    EXPECT_EQ(s.port.at("framePu"), (ControlBounds{1080, 3360, 5865, 1212}));

    // Eleven under the cumulative diagram, then under and over the spectrum, 456.29 apart.
    const std::vector<double> xs = tickXs(s.port.surfaces.at("frmQTO"));
    // 33 lines = 11 ticks under the cumulative diagram + 11 pairs for the spectrum.
    ASSERT_EQ(xs.size(), 33u);
    const double expected[] = {12420.0,    12876.2874, 13332.5749, 13788.8623, 14245.1497, 14701.4371,
                               15157.7246, 15614.0120, 16070.2994, 16526.5868, 16982.8743};
    for (int i = 0; i < 11; ++i) {
        EXPECT_NEAR(xs[i], expected[i], 1e-3) << i;
        // Ticks 11 + 2i and 12 + 2i share tick i's x, so the spectrum ticks come in pairs at the
        // same place.
        EXPECT_NEAR(xs[11 + 2 * i], expected[i], 1e-3) << i;
        EXPECT_NEAR(xs[12 + 2 * i], expected[i], 1e-3) << i;
    }
    // Ten steps of 456.2874 end at 16982.87, inside 12420 + 4572 = 16992.
    EXPECT_LT(xs[10], 12420 + 4572);  // the last tick inside the right edge
}

TEST(MainWindowActivation, GeneralModeTurnsTheMacTrackImportOff) {
    Started s;
    // The same activation in general mode must leave import item 3 off.
    s.d->flags.General_Mode = true;
    activateMainWindow(*s.d, s.port);
    EXPECT_FALSE(s.port.isEnabled("mnuImportItem(3)"));
}

// Three components put pictTRIO at 1080, 240 and widen both frames to 7095. Going back to one then
// hides component one and three's boxes. Component two's boxes stay at top 680, where the
// three-component layout put them.
TEST(MainWindowLayout, ThreeThenOneLeavesComponentTwoWhereThreePutIt) {
    Started s;
    s.d->mixture.Comp_Number = 3;
    frmQTO::Re_Order_TextBox(*s.d, s.port);
    EXPECT_TRUE(s.port.isVisible("pictTRIO"));
    EXPECT_DOUBLE_EQ(s.port.at("pictTRIO").left, 1080);
    EXPECT_DOUBLE_EQ(s.port.at("pictTRIO").top, 240);
    EXPECT_EQ(s.port.at("framePu"), (ControlBounds{240, 3360, 7095, 1332}));
    EXPECT_EQ(s.port.at("frameSIMPLEX"), (ControlBounds{240, 5160, 7095, 1812}));
    EXPECT_TRUE(s.port.isChecked("mnuCalcItem(4)"));
    EXPECT_FALSE(s.port.isEnabled("mnuCalcItem(3)"));

    s.d->mixture.Comp_Number = 1;
    frmQTO::Re_Order_TextBox(*s.d, s.port);
    EXPECT_EQ(s.port.at("txtMean2"), (ControlBounds{2445, 680, 1110, 288}));
    EXPECT_EQ(s.port.at("txtSD2"), (ControlBounds{3615, 680, 1035, 288}));
    EXPECT_EQ(s.port.at("framePu"), (ControlBounds{1080, 3360, 5865, 1212}));
    for (const char* hidden : {"pictRhomb", "pictTRIO", "txtMean1", "txtSD1", "txtPercent", "txtPercent2", "txtMean3",
                               "cmdSimplex", "lblQTOrizsa(7)", "lblSIMP1m", "lblSIMP1mO"})
        EXPECT_FALSE(s.port.isVisible(hidden)) << hidden;
    EXPECT_TRUE(s.port.isChecked("mnuCalcItem(1)"));
}

// In contrast, two then one leaves component two's boxes at their design place, top 840.
TEST(MainWindowLayout, TwoThenOneLeavesComponentTwoAtItsDesignPlace) {
    Started s;
    frmQTO::Re_Order_TextBox(*s.d, s.port);
    s.d->mixture.Comp_Number = 1;
    frmQTO::Re_Order_TextBox(*s.d, s.port);
    EXPECT_EQ(s.port.at("txtMean2"), (ControlBounds{3540, 840, 1110, 288}));
    EXPECT_EQ(s.port.at("txtSD2"), (ControlBounds{4710, 840, 1035, 288}));
}

// Counts 0 and 4 skip the layout entirely; with Show_Spectrum at 1 the spectrum redraw is the only
// call. calls is cleared first so that only this call is recorded.
TEST(MainWindowLayout, ACountOutsideOneToThreeOnlyRedrawsTheShownSpectrum) {
    for (short count : {short{0}, short{4}}) {
        Started s;
        s.d->mixture.Comp_Number = count;
        s.d->diagram.Show_Spectrum = 1;
        s.port.calls.clear();
        frmQTO::Re_Order_TextBox(*s.d, s.port);
        EXPECT_EQ(s.port.calls, std::vector<std::string>{"Plot_Spe"}) << count;
    }
}

// The first layout, with Show_Spectrum unset, draws no spectrum. After it is set to 1, the next
// layout redraws once.
TEST(MainWindowLayout, TheSpectrumIsRedrawnOnlyWhileShown) {
    Started s;
    frmQTO::Re_Order_TextBox(*s.d, s.port);
    EXPECT_TRUE(s.port.callsStartingWith("Plot_Spe").empty());
    s.d->diagram.Show_Spectrum = 1;
    frmQTO::Re_Order_TextBox(*s.d, s.port);
    EXPECT_EQ(s.port.callsStartingWith("Plot_Spe").size(), 1u);
}

// Five box captions go in; the expected four are component three's mean, its s.d., and the shares
// of II and III.
struct StartCase {
    const char *percent, *mean3, *sd3, *percent2, *percent3;
    ComponentThreeStart expected;
};

class ComponentThreeStartValues : public ::testing::TestWithParam<StartCase> {};

TEST_P(ComponentThreeStartValues, FromTheAxisAndTheShareOfComponentOne) {
    const StartCase& c = GetParam();
    // The axis maximum is always 200, so a blank or unreadable mean and s.d. start at 160 and 20.
    EXPECT_EQ(componentThreeStart(200, c.percent, c.mean3, c.sd3, c.percent2, c.percent3), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentThreeStartValues,
    ::testing::Values(StartCase{"50", "", "", "", "", {"160", "20", "25.", "25."}},
                      StartCase{"100", "", "", "", "", {"160", "20", ".", "."}},
                      // II rounds up to 33.3 and III takes the rest of 100 - 33.5 - 33.3.
                      StartCase{"33.5", "", "", "", "", {"160", "20", "33.3", "33.2"}},
                      StartCase{"50", "120", "15", "30", "", {"120", "15", "30", ""}},
                      StartCase{"50", "abc", ".", "0", "0", {"160", "20", "25.", "25."}}));

TEST(MainWindowLayout, ThreeComponentsFillTheEmptyBoxesOfComponentThree) {
    Started s;
    // Round_Max at 200 with share 50 must give the same start values as the first direct case,
    // written into component three's boxes.
    s.d->ages.Round_Max = 200;
    s.port.setCaption("txtPercent", "50");
    s.d->mixture.Comp_Number = 3;
    frmQTO::Re_Order_TextBox(*s.d, s.port);
    EXPECT_EQ(s.port.caption("txtMean3"), "160");
    EXPECT_EQ(s.port.caption("txtSD3"), "20");
    EXPECT_EQ(s.port.caption("txtPercent2"), "25.");
    EXPECT_EQ(s.port.caption("txtPercent3"), "25.");
    EXPECT_EQ(s.port.at("txtPercent3"), (ControlBounds{5940, 1000, 1035, 288}));
}

// Calculation items 1 and 4 set one and three components, and Clear_Simplex is the first call both
// times. Item 4 also marks all three components for redraw, ends with Redraw_Tri, and shows the
// triangle.
TEST(CalculationsMenu, CountsClearTheFitAndLayTheWindowOut) {
    Started s;
    s.port.calls.clear();
    calculationsItem(*s.d, s.port, 1);
    EXPECT_EQ(s.d->mixture.Comp_Number, 1);
    EXPECT_EQ(s.port.calls.front(), "Clear_Simplex") << "the results go before the layout";
    EXPECT_TRUE(s.port.isChecked("mnuCalcItem(1)"));

    s.port.calls.clear();
    calculationsItem(*s.d, s.port, 4);
    EXPECT_EQ(s.d->mixture.Comp_Number, 3);
    EXPECT_TRUE(s.d->mixture.Comp1_Redraw && s.d->mixture.Comp2_Redraw && s.d->mixture.Comp3_Redraw);
    EXPECT_EQ(s.port.calls.front(), "Clear_Simplex");
    EXPECT_EQ(s.port.calls.back(), "Redraw_Tri");
    EXPECT_TRUE(s.port.isVisible("pictTRIO"));
}

// Item 3 only shows the mapping window: the count stays 2 and that is the one call.
TEST(CalculationsMenu, MappingShowsItsWindowAndChangesNothingElse) {
    Started s;
    s.port.calls.clear();
    calculationsItem(*s.d, s.port, 3);
    EXPECT_EQ(s.d->mixture.Comp_Number, 2);
    EXPECT_EQ(s.port.calls, std::vector<std::string>{"visible frmMapping=1"});
}

// showRawData sets Edit_Request and shows the data window of the current mode. Settings item 1
// leaves the options window hidden, and item 2 shows it.
TEST(EditAndSettingsMenus, ShowTheirWindowsByMode) {
    Started s;
    showRawData(*s.d, s.port);
    EXPECT_TRUE(s.d->flags.Edit_Request);
    EXPECT_TRUE(s.port.isVisible("frmDATA_IN"));
    s.d->flags.General_Mode = true;
    showRawData(*s.d, s.port);
    EXPECT_TRUE(s.port.isVisible("frmDATA_GENERAL"));
    settingsItem(s.port, 1);
    EXPECT_FALSE(s.port.isVisible("frmOptions"));
    settingsItem(s.port, 2);
    EXPECT_TRUE(s.port.isVisible("frmOptions"));
}

}  // namespace
}  // namespace ft::qto
