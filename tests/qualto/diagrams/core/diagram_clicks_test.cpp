// Clicks into the diagrams change the boxes as the formulas say.
#include "qualto/diagrams/core/diagram_clicks.h"

#include <gtest/gtest.h>

#include <memory>

#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/diagrams/core/rhomb_geometry.h"
#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// Fixture with grains at 5, 10 and 20 Ma on a 30 Ma scale, where grains = 0 gives the no-data
// case. The bar and plot rectangles are set and the start state is run, so each test begins from
// 7.5/0.75, 22.5/2.25 and 50 %.
struct Env {
    std::unique_ptr<QtoData> d = std::make_unique<QtoData>();
    FrmQtoState w;
    RecordingQtoPort port;
    explicit Env(short comps, int grains = 3) {
        d->mixture.Comp_Number = comps;
        d->ages.N_Crystals = grains;
        d->ages.Round_Max = 30;
        const double ages[] = {5, 10, 20};
        // Both Age_Sorted and Gr_Age are filled from index 1; the grain pick reads Gr_Age.
        for (int i = 1; i <= grains; ++i) d->ages.Age_Sorted[i] = d->ages.Gr_Age[i] = ages[i - 1];
        setRhombConstants(d->rhomb, 4812, 3012);
        d->triangle = Triangle_Geometry{1300, 1900, 2190, 1780};
        for (const char* l : {"lblCOM1mx", "lblCOM2mx"}) port.setCaption(l, "30 Ma");
        for (const char* l : {"lblTRI1mx", "lblTRI2mx", "lblTRI3mx"}) port.setCaption(l, "30");
        port.setCaption("lblMax", "30");
        port.setCaption("txtMean1", "7.5"), port.setCaption("txtSD1", "0.75"), port.setCaption("txtPercent", "50");
        port.setCaption("txtMean2", "22.5"), port.setCaption("txtSD2", "2.25");
        // All three triangle bars are 2535 twips wide and 135 high, so x = 2535 / 3 is a third of
        // a bar's scale.
        port.rects["pict1"] = port.rects["pict2"] = port.rects["pict3"] = {1572, 2256, 2535, 135};
        port.rects["pictQto"] = {0, 0, 6000, 3000};
        // 400 x 200 pixels at 15 twips each make the 6000 x 3000 twip plot that the grain pick
        // maps onto the 30 Ma scale.
        port.surfaces.emplace("pictQto", RecordingSurface(400, 200));  // 6000 x 3000 twips inside
        Qto_DATA::InitComponentPlot(*d, w, port);
    }
};

// A left click 100 twips above component I's side at the 10 Ma point sets the mean, saves the old
// 7.5 for the step back and enables it.
TEST(RhombClicks, LeftOnComponentOnesStripeSetsTheMeanAndKeepsTheSd) {
    Env e(2);
    const Rhomb_Geometry& g = e.d->rhomb;
    const double x = valueX1(g, 10, 30);  // the point of 10 Ma
    e.port.setEnabled("cmdPrevi", false);
    e.port.setCaption("txtSD1", "1.2");
    frmQTO::pictRhomb_MouseDown(*e.d, e.w, e.port, kLeftButton, x, sideY1(g, x) - 100);
    EXPECT_EQ(e.port.captions["txtMean1"], "10.");
    EXPECT_EQ(e.port.captions["txtSD1"], "1.2");  // written again from the moved mark
    EXPECT_EQ(g.Rh_M1_X, x);
    EXPECT_TRUE(e.port.isEnabled("cmdPrevi"));
    // Prev_Mean1 keeps the mean from before the click, ready for Redraw_Rhomb_PREVIOUS.
    EXPECT_EQ(g.Prev_Mean1, 7.5);
    EXPECT_FALSE(e.port.isVisible("lblClickHere"));
}

// The SD is the distance from the mean in scale units: 10.5 and 4.5 both lie 3 from 7.5, so either
// side gives 3.
TEST(RhombClicks, RightClickSetsTheSdFromTheDistanceAndIsSymmetric) {
    Env e(2);
    const Rhomb_Geometry& g = e.d->rhomb;
    const double right = valueX1(g, 7.5 + 3, 30), left = valueX1(g, 7.5 - 3, 30);
    frmQTO::pictRhomb_MouseDown(*e.d, e.w, e.port, kRightButton, right, sideY1(g, right));
    EXPECT_EQ(e.port.captions["txtSD1"], "3.");
    frmQTO::pictRhomb_MouseDown(*e.d, e.w, e.port, kRightButton, left, sideY1(g, left));
    EXPECT_EQ(e.port.captions["txtSD1"], "3.");
}

// A click below the side (inside the rhomb) and a click with button 4 change no value, yet both
// still redraw.
TEST(RhombClicks, InsideTheRhombOrMiddleButtonChangesNoBox) {
    Env e(2);
    const Rhomb_Geometry& g = e.d->rhomb;
    const double x = valueX1(g, 10, 30);
    const auto before = e.port.captions;
    frmQTO::pictRhomb_MouseDown(*e.d, e.w, e.port, kLeftButton, x, sideY1(g, x) + 100);
    frmQTO::pictRhomb_MouseDown(*e.d, e.w, e.port, 4, x, sideY1(g, x) - 100);
    for (const char* b : {"txtMean1", "txtSD1", "txtMean2", "txtSD2", "txtPercent"}) EXPECT_EQ(e.port.captions[b], before.at(b));
    // Both redrew the rhomb (its start drawing plus two).
    int clears = 0;
    for (const auto& l : e.port.surfaces["pictRhomb"].lines()) clears += l == "cls";
    EXPECT_EQ(clears, 3);
}

// Component II's band lies below a line at (1 - Margin) * H minus Tan30 times the distance past
// W/2; a click 100 twips below it sets the mean and snaps the point onto the side with sideY2.
TEST(RhombClicks, ComponentTwosBandBelowItsSide) {
    Env e(2);
    const Rhomb_Geometry& g = e.d->rhomb;
    const double x = valueX2(g, 12, 30);
    const double band = (1 - g.Rhomb_Margin) * g.Rhomb_H - (x - g.Rhomb_W / 2) * g.Tan30;
    frmQTO::pictRhomb_MouseDown(*e.d, e.w, e.port, kLeftButton, x, band + 100);
    EXPECT_EQ(e.port.captions["txtMean2"], "12.");
    EXPECT_EQ(g.Rh_M2_Y, sideY2(g, x));
}

// The step back restores the boxes and marks saved before the click, while the base point keeps
// the click's x.
TEST(RhombClicks, StepBackRestoresTheBoxesAndDisablesTheButton) {
    Env e(2);
    const Rhomb_Geometry& g = e.d->rhomb;
    const Rhomb_Geometry start = g;
    const double x = valueX1(g, 10, 30);
    frmQTO::pictRhomb_MouseDown(*e.d, e.w, e.port, kLeftButton, x, sideY1(g, x) - 50);
    frmQTO::Redraw_Rhomb_PREVIOUS(*e.d, e.w, e.port);
    EXPECT_EQ(e.port.captions["txtMean1"], "7.5");
    EXPECT_EQ(e.port.captions["txtSD1"], "0.75");
    EXPECT_EQ(e.port.captions["txtPercent"], "50");
    EXPECT_EQ(g.Rh_M1_X, start.Rh_M1_X);
    EXPECT_EQ(g.Rh_SD1_X2, start.Rh_SD1_X2);
    EXPECT_EQ(g.Rh_M1_BaseX, x);  // the base point is not part of the step back
    EXPECT_FALSE(e.port.isEnabled("cmdPrevi"));
}

// y = 0 at the bar top reads 100 %, and a click at 0.255 of Perc_H (74.5 %) is shown as 75.
// Rh_Perc_Y is the click y plus the top margin 0.1 * Rhomb_H.
TEST(PercentBar, TopIs100AndEachHundredthOneLess) {
    Env e(2);
    const Rhomb_Geometry& g = e.d->rhomb;
    frmQTO::pictPerc_MouseDown(*e.d, e.w, e.port, kLeftButton, 0);
    EXPECT_EQ(e.port.captions["txtPercent"], "100");
    frmQTO::pictPerc_MouseDown(*e.d, e.w, e.port, kRightButton, g.Perc_H * 0.255);
    EXPECT_EQ(e.port.captions["txtPercent"], "75");
    EXPECT_DOUBLE_EQ(g.Rh_Perc_Y, g.Perc_H * 0.255 + 0.1 * g.Rhomb_H);
}

// With no grains a bar click leaves every caption as it was.
TEST(PercentBar, NothingWithoutData) {
    Env e(2, 0);
    const auto before = e.port.captions;
    frmQTO::pictPerc_MouseDown(*e.d, e.w, e.port, kLeftButton, 10);
    EXPECT_EQ(e.port.captions, before);
}

// On bar 2 with a scale of 30, x = 845 is a third, so 10 Ma. A right click at the same x gives an
// SD of 0, raised to 0.1; a mean click at 0 on bar 1 is raised to 0.1 too.
TEST(TriangleBars, LeftMeanRightSdZeroBecomesPointOne) {
    Env e(3);
    frmQTO::pictBar_MouseDown(*e.d, e.w, e.port, 2, kLeftButton, 2535.0 / 3);
    EXPECT_EQ(e.port.captions["txtMean2"], "10.");
    frmQTO::pictBar_MouseDown(*e.d, e.w, e.port, 2, kRightButton, 2535.0 / 3);
    EXPECT_EQ(e.port.captions["txtSD2"], "0.1");
    frmQTO::pictBar_MouseDown(*e.d, e.w, e.port, 1, kLeftButton, 0);
    EXPECT_EQ(e.port.captions["txtMean1"], "0.1");
}

// Before any data the scales have no number: a bar click writes nothing.
TEST(TriangleBars, NothingBeforeData) {
    // Clearing the first scale label leaves bar 1 with no number to scale by.
    Env e(3, 0);
    e.port.setCaption("lblTRI1mx", "");
    const auto before = e.port.captions;
    frmQTO::pictBar_MouseDown(*e.d, e.w, e.port, 1, kLeftButton, 500);
    EXPECT_EQ(e.port.captions, before);
}

// The click (1900, 1000) maps to shares of 50.56 and 47.21 in the click table, shown to one
// decimal, and the third box gets the rest. A click on the base line is outside and leaves the
// boxes unchanged.
TEST(TriangleClicks, SharesFromTheClickOutsideNothing) {
    Env e(3);
    frmQTO::pictTRIO_MouseDown(*e.d, e.w, e.port, 1900, 1000);
    EXPECT_EQ(e.port.captions["txtPercent2"], "50.6");
    EXPECT_EQ(e.port.captions["txtPercent"], "47.2");
    // 100 - (50.6 + 47.2) in at most 15 significant digits
    EXPECT_EQ(e.port.captions["txtPercent3"], "2.19999999999999");
    frmQTO::pictTRIO_MouseDown(*e.d, e.w, e.port, 2000, 1900);  // on the base line
    EXPECT_EQ(e.port.captions["txtPercent2"], "50.6");
}

// Grains at 10.04 and 9.98 Ma both fall in the window of 30 twips (0.15 Ma) around 10 Ma. The pick
// returns the first, grain 1, and shows its age and error to one decimal.
TEST(GrainPick, FirstGrainInTheWindowShowsTheCheckWindow) {
    Env e(2);
    e.d->ages.Gr_Age[1] = 10.04, e.d->ages.Gr_Age[2] = 9.98, e.d->ages.Gr_Age_Err[1] = 1.26;
    // 10 Ma of 30 lies at x = 2000 of 6000; the window is +-0.5 % of the width.
    EXPECT_EQ(frmQTO::pictQto_MouseDown(*e.d, e.w, e.port, kLeftButton, 2000), 1);
    EXPECT_TRUE(e.port.isVisible("frmXYCheck"));
    EXPECT_EQ(e.port.captions["frmXYCheck.lblXYcheck(0)"], "1");
    EXPECT_EQ(e.port.captions["frmXYCheck.lblXYcheck(5)"], "  10.0  \xC2\xB1  1.3 Ma  ");
    // 4500 of 6000 is 22.5 Ma, where no grain lies, so 0 comes back.
    EXPECT_EQ(frmQTO::pictQto_MouseDown(*e.d, e.w, e.port, kLeftButton, 4500), 0);  // 22.5 Ma: none
}

// In General_Mode the pick shows the general check window with the grain's comment and its
// Stat_Age error; x = 4000 is 20 Ma, which is grain 3.
TEST(GrainPick, GeneralModeShowsTheDataCheck) {
    Env e(2);
    e.d->flags.General_Mode = true;
    e.d->ages.Stat_Age[3] = 20, e.d->ages.Stat_Age_Err[3] = 1.5;
    e.d->grains.Gr_Comment[3] = "rim";
    EXPECT_EQ(frmQTO::pictQto_MouseDown(*e.d, e.w, e.port, kLeftButton, 4000), 3);
    EXPECT_TRUE(e.port.isVisible("frmXYCheckGENERAL"));
    EXPECT_EQ(e.port.captions["frmXYCheckGENERAL.lblXYcheck(0)"], "rim");
    EXPECT_EQ(e.port.captions["frmXYCheckGENERAL.lblXYcheck(2)"], "1.5");
}

// With no grains neither right click opens the options window; with data the pictSPE right click
// does.
TEST(RightClicks, OptionsOnlyWithData) {
    Env none(2, 0);
    frmQTO::pictSPE_MouseDown(*none.d, none.port, kRightButton);
    frmQTO::pictQto_MouseDown(*none.d, none.w, none.port, kRightButton, 10);
    EXPECT_FALSE(none.port.isVisible("frmOptions"));
    Env e(2);
    frmQTO::pictSPE_MouseDown(*e.d, e.port, kRightButton);
    EXPECT_TRUE(e.port.isVisible("frmOptions"));
}

}  // namespace
}  // namespace ft::qto
