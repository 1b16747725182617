// "Ps --> Pu" rebuilds the rhomb from the shown fit, and the step back restores the
// points and values saved before a click. Expected points come from
// tests/tools/qto_ps_pu_reference.py, which works them out from the rhomb's sides.
#include "qualto/windows/core/result_buttons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "qualto/diagrams/core/component_diagrams.h"
#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// Tolerance for coordinates compared with the reference script's values.
constexpr double kTol = 1e-6;

// This is a two-component rhomb with fixed sizes. Rhomb_X0 is derived from the width, Tan60 and
// Perc_H. Every expected point in kCases depends on these numbers, so changing any of them means
// recomputing the table.
struct Env {
    std::unique_ptr<QtoData> d = std::make_unique<QtoData>();
    FrmQtoState w;
    RecordingQtoPort port;
    Env() {
        d->mixture.Comp_Number = 2;
        Rhomb_Geometry& g = d->rhomb;
        g.Rhomb_Margin = 0.1;
        g.Rhomb_W = 4800, g.Rhomb_H = 3000, g.Perc_W = 135, g.Perc_H = 2400;
        g.Tan60 = std::tan(188.4954 / 180), g.Tan30 = std::tan(94.2477 / 180);
        g.Rhomb_X0 = g.Rhomb_W / 2 - g.Tan60 * g.Perc_H / 2;
        // Both cases expect Rh_M1_BaseY to be 1234, so the first mark's base keeps this
        // pre-existing work Y.
        g.Rh_Work_Y = 1234;
        port.setCaption("lblCOM1mx", "100 Ma");
        port.setCaption("lblCOM2mx", "200 Ma");
    }
    // Sets the five labels of the current SIMPLEX column, which the click reads as text.
    void shown(const char* m1, const char* s1, const char* p, const char* m2, const char* s2) {
        for (auto [label, text] : {std::pair{"lblSIMP1m", m1}, {"lblSIMP1sd", s1}, {"lblSIMPperc", p},
                                   {"lblSIMP2m", m2}, {"lblSIMP2sd", s2}})
            port.setCaption(label, text);
    }
};

// The shown label texts, followed by the expected points. Each sd array holds x1, y1, x2, y2 of
// one spread mark.
struct PsPuCase {
    const char *m1, *s1, *p, *m2, *s2;
    double m1x, m1y, m1BaseY;
    double sd1[4];
    double percWork, percY;
    double m2x, m2y, m2BaseY;
    double sd2[4];
};

// The first has both marks inside their sides; the second puts component I's mark left
// of its mean and onto both corners, and component II's right of its mean and onto the
// bottom corner.
const PsPuCase kCases[] = {
    {"35.", "4.2", "40.", "80.5", "10.", 1049.003129825433, 1080.0012869203563, 1234.0,
     {961.7079474449224, 1080.4011324899134, 1136.2983122059436, 979.6014413507992}, 1440, 1740,
     3371.578831146559, 2217.0014799584096, 979.6014413507992,
     {3475.5016673138334, 2207.0016638041748, 3267.6559949792845, 2327.0012961126445}},
    {"10.", "95.", "100.", "5.", "30.", 529.3889489890611, 1380.0003676915303, 1234.0,
     {2400.0, 250.0, 321.5432766545123, 1450.0}, 0, 300,
     2586.961418083637, 2670.000091922883, 2469.9968746219915,
     {2535.0, 2750.0, 2898.72992658546, 2540.0006434601783}},
};

// The percent point sits at (1 - p / 100) * Perc_H: 40 gives 0.6 * 2400 = 1440 and 100 gives 0. In
// both cases percY is percWork + 300.
TEST(PsToPu, TwoComponentsWriteTheShownTextsAndRebuildTheRhomb) {
    for (const PsPuCase& c : kCases) {
        // The first mean's text identifies which case failed.
        SCOPED_TRACE(c.m1);
        Env e;
        e.shown(c.m1, c.s1, c.p, c.m2, c.s2);
        // ASSERT, because every check below assumes that the rhomb was rebuilt.
        ASSERT_TRUE(cmdPs_Pu_Click(*e.d, e.w, e.port));
        // The boxes receive the label texts verbatim, trailing points included.
        for (auto [box, text] : {std::pair{"txtMean1", c.m1}, {"txtSD1", c.s1}, {"txtPercent", c.p},
                                 {"txtMean2", c.m2}, {"txtSD2", c.s2}})
            EXPECT_EQ(e.port.caption(box), text) << box;
        const Rhomb_Geometry& g = e.d->rhomb;
        EXPECT_NEAR(g.Rh_M1_X, c.m1x, kTol);
        EXPECT_NEAR(g.Rh_M1_Y, c.m1y, kTol);
        EXPECT_NEAR(g.Rh_M1_BaseX, c.m1x, kTol);
        EXPECT_NEAR(g.Rh_M1_BaseY, c.m1BaseY, kTol);
        const double sd1[] = {g.Rh_SD1_X1, g.Rh_SD1_Y1, g.Rh_SD1_X2, g.Rh_SD1_Y2};
        const double sd2[] = {g.Rh_SD2_X1, g.Rh_SD2_Y1, g.Rh_SD2_X2, g.Rh_SD2_Y2};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(sd1[i], c.sd1[i], kTol) << "SD1 " << i;
            EXPECT_NEAR(sd2[i], c.sd2[i], kTol) << "SD2 " << i;
        }
        EXPECT_NEAR(g.Rh_Perc_Work, c.percWork, kTol);
        EXPECT_NEAR(g.Rh_Perc_Y, c.percY, kTol);
        EXPECT_NEAR(g.Rh_M2_X, c.m2x, kTol);
        EXPECT_NEAR(g.Rh_M2_Y, c.m2y, kTol);
        EXPECT_NEAR(g.Rh_M2_BaseX, c.m2x, kTol);
        EXPECT_NEAR(g.Rh_M2_BaseY, c.m2BaseY, kTol);
        // The work point is the last placed mark's free end, as after a right click.
        EXPECT_NEAR(g.Rh_Work_X, c.sd2[2], kTol);
        EXPECT_NEAR(g.Rh_Work_Y, c.sd2[3], kTol);
        EXPECT_NEAR(g.Rh_Click_Y, c.sd2[3], kTol);
        EXPECT_EQ(g.Rh_Button, 2);
        EXPECT_TRUE(e.w.Mean1_Applied && e.w.SD1_Applied && e.w.Mean2_Applied && e.w.SD2_Applied);
        // The rhomb is redrawn exactly once.
        EXPECT_EQ(e.port.callsStartingWith("Redraw_Rhomb"), std::vector<std::string>{"Redraw_Rhomb"});
        // The click itself does not save the previous values.
        EXPECT_TRUE(e.port.callsStartingWith("Fix_Previous_Values").empty());
    }
}

// An empty or "0 Ma" first-axis caption, or a single component, makes the click return false. The
// boxes, the rhomb and the drawing all stay unchanged.
TEST(PsToPu, WithoutAnAxisMaximumOrWithOneComponentNothingChanges) {
    for (auto [comps, max1] : {std::pair<short, const char*>{2, ""}, {2, "0 Ma"}, {1, "100 Ma"}}) {
        Env e;
        e.d->mixture.Comp_Number = comps;
        e.port.setCaption("lblCOM1mx", max1);
        e.port.setCaption("txtMean1", "12");
        e.shown("35.", "4.2", "40.", "80.5", "10.");
        const Rhomb_Geometry before = e.d->rhomb;
        EXPECT_FALSE(cmdPs_Pu_Click(*e.d, e.w, e.port));
        EXPECT_EQ(e.port.caption("txtMean1"), "12");
        EXPECT_EQ(e.d->rhomb, before);
        EXPECT_TRUE(e.port.callsStartingWith("Redraw").empty());
    }
}

TEST(PreviousValues, SavedPointsAndValuesComeBackWithTheStepBack) {
    Env e;
    Rhomb_Geometry& g = e.d->rhomb;
    // These are the thirteen coordinates in the step, given distinct values 100 to 112 so that a
    // swapped restore would show.
    double* const current[] = {&g.Rh_M1_X,  &g.Rh_M1_Y,  &g.Rh_M2_X,  &g.Rh_M2_Y,  &g.Rh_SD1_X1,
                               &g.Rh_SD1_Y1, &g.Rh_SD1_X2, &g.Rh_SD1_Y2, &g.Rh_SD2_X1, &g.Rh_SD2_Y1,
                               &g.Rh_SD2_X2, &g.Rh_SD2_Y2, &g.Rh_Perc_Y};
    for (int i = 0; i < 13; ++i) *current[i] = 100 + i;
    g.Rh_M1_BaseX = 7;
    // The boxes hold the texts to be saved. Per the checks below, "35." reads as 35, and empty or
    // "x" reads as 0.
    for (auto [box, text] : {std::pair{"txtMean1", "35."}, {"txtSD1", ""}, {"txtMean2", "80.5"},
                             {"txtSD2", "x"}, {"txtPercent", "40"}})
        e.port.setCaption(box, text);
    // Saving enables the step-back button.
    frmQTO::Fix_Previous_Values(*e.d, e.port);
    EXPECT_TRUE(e.port.isEnabled("cmdPrevi"));
    EXPECT_EQ(g.Prev_Mean1, 35);
    EXPECT_EQ(g.Prev_SD1, 0);  // an empty box reads 0
    EXPECT_EQ(g.Prev_SD2, 0);
    EXPECT_EQ(g.Prev_Mean2, 80.5);
    EXPECT_EQ(g.Prev_Percent, 40);

    // A click moves everything; the step back brings the saved state back.
    for (double* v : current) *v = -1;
    // Base X is changed after the save to show that the step leaves it alone.
    g.Rh_M1_BaseX = 9;
    // A changed box shows that the step overwrites the current text.
    e.port.setCaption("txtMean1", "50");
    frmQTO::Redraw_Rhomb_PREVIOUS(*e.d, e.w, e.port);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(*current[i], 100 + i) << i;
    EXPECT_EQ(g.Rh_M1_BaseX, 9);  // the base points are not part of the step
    EXPECT_EQ(e.port.caption("txtMean1"), "35");
    // The restored texts are written from the saved numbers, so "35." comes back as "35" and the
    // empty SD1 as "0".
    EXPECT_EQ(e.port.caption("txtSD1"), "0");
    EXPECT_EQ(e.port.caption("txtPercent"), "40");
    // The percent work point is recomputed from the saved 40%: (1 - 0.4) * 2400 = 1440.
    EXPECT_NEAR(g.Rh_Perc_Work, 0.6 * 2400, kTol);
    // After the step back, the step-back button is disabled again.
    EXPECT_FALSE(e.port.isEnabled("cmdPrevi"));
}

}  // namespace
}  // namespace ft::qto
