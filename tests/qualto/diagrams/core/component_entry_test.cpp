// Typing the components: refusals with their messages, Enter and leaving, the applied
// flags, the rhomb placements and the triangle's rebalance.
#include "qualto/diagrams/core/component_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/diagrams/core/rhomb_geometry.h"
#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// Fixture holding the data, the window state and the recording port. Its constructor fills in
// three sorted ages (5, 10, 20), the design rhomb and triangle, scale labels of 30 and the start
// boxes 7.5/0.75/50/22.5/2.25 that the entry code reads back.
struct Env {
    std::unique_ptr<QtoData> d = std::make_unique<QtoData>();
    FrmQtoState w;
    RecordingQtoPort port;
    explicit Env(short comps) {
        d->mixture.Comp_Number = comps;
        d->ages.N_Crystals = 3;
        // Age_Sorted is filled from index 1 up to N_Crystals.
        d->ages.Age_Sorted[1] = 5, d->ages.Age_Sorted[2] = 10, d->ages.Age_Sorted[3] = 20;
        setRhombConstants(d->rhomb, 4812, 3012);
        d->triangle = Triangle_Geometry{1300, 1900, 2190, 1780};
        // Every scale label reads 30, with or without the unit, so the refusal cases treat 30 as
        // the maximum whichever label a check reads.
        for (const char* l : {"lblCOM1mx", "lblCOM2mx"}) port.setCaption(l, "30 Ma");
        for (const char* l : {"lblTRI1mx", "lblTRI2mx", "lblTRI3mx"}) port.setCaption(l, "30");
        port.setCaption("lblMax", "30");
        port.setCaption("txtMean1", "7.5"), port.setCaption("txtSD1", "0.75"), port.setCaption("txtPercent", "50");
        port.setCaption("txtMean2", "22.5"), port.setCaption("txtSD2", "2.25");
    }
    // Writes the text into the box, then sends an ordinary key so the handler sees typing without
    // Enter; the caption, not the key, holds the value.
    void type(ParamBox box, const std::string& text) {
        port.setCaption(paramBoxName(box), text);
        parameterKeyPress(*d, w, port, box, 'x');
    }
    // kEnterKey makes the handler apply the box at once.
    void enter(ParamBox box) { parameterKeyPress(*d, w, port, box, kEnterKey); }
    void leave(ParamBox box) { parameterLostFocus(*d, w, port, box); }
    // Counts redraws on pictQto, or 0 when nothing has been drawn there yet.
    int redraws() const { return static_cast<int>(port.surfaces.count("pictQto") ? countCls("pictQto") : 0); }
    // One "cls" is recorded per redraw of the named box; at() throws if the surface was never
    // drawn, so use this only for a box the test expects to be drawn.
    int countCls(const std::string& box) const {
        int n = 0;
        for (const auto& l : port.surfaces.at(box).lines()) n += l == "cls";
        return n;
    }
};

// One typed value and how it should end: the expected message, or acceptance.
struct RefusalCase {
    const char* name;
    short comps;
    ParamBox box;
    const char* text;
    bool onEnter;
    const char* message;  // "" for accepted
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// A refusal shows exactly one message with an empty title and the exclamation icon, empties the
// box and puts the focus back on it.
TEST_P(Refusals, MessageEmptiesAndRefocuses) {
    const RefusalCase& c = GetParam();
    Env e(c.comps);
    e.type(c.box, c.text);
    // onEnter chooses between Enter and leaving the box, since the two paths test the text
    // differently.
    c.onEnter ? e.enter(c.box) : e.leave(c.box);
    // An accepted value raises no message and the box keeps its text.
    if (std::string(c.message).empty()) {
        EXPECT_TRUE(e.port.messages.empty());
        EXPECT_EQ(e.port.captions[paramBoxName(c.box)].empty(), false);
        return;
    }
    ASSERT_EQ(e.port.messages.size(), 1u);
    EXPECT_EQ(e.port.messages[0].text, c.message);
    EXPECT_EQ(e.port.messages[0].title, std::optional<std::string>(""));
    EXPECT_EQ(e.port.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(e.port.captions[paramBoxName(c.box)], "");
    EXPECT_EQ(e.port.focused, paramBoxName(c.box));
    // The numeric test alone beeps.
    const auto& base = static_cast<RecordingControls<QtoWindowPort>&>(e.port).calls;
    const bool beeped = std::find(base.begin(), base.end(), "beep") != base.end();
    // Only a refusal whose message mentions "numeric" may beep.
    EXPECT_EQ(beeped, std::string(c.message).find("numeric") != std::string::npos);
}

// A mean equal to the maximum (30) is accepted but 30.1 is not, and an empty mean on Enter counts
// as zero. Shares accept 0 and 100 but refuse anything above 100 or below 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(
        RefusalCase{"mean_at_maximum", 2, ParamBox::Mean1, "30", true, ""},
        RefusalCase{"mean_above_maximum", 2, ParamBox::Mean1, "30.1", true,
                    "The entered valaue is greater than the scale maximum!"},
        RefusalCase{"mean_zero", 2, ParamBox::Mean2, "0", true, "The entered valaue is zero or negative!"},
        RefusalCase{"empty_mean", 3, ParamBox::Mean3, "", true, "The entered valaue is zero or negative!"},
        RefusalCase{"sd_not_numeric", 2, ParamBox::SD1, "abc", true, "The entered valaue is not numeric!"},
        RefusalCase{"leaving_empty_sd", 2, ParamBox::SD1, "", false, "The entered valaue is zero or negative!"},
        // Leaving runs no numeric test: the leading number counts.
        RefusalCase{"leaving_with_letters", 2, ParamBox::SD1, "2x", false, ""},
        RefusalCase{"percent_100", 2, ParamBox::Percent, "100", true, ""},
        RefusalCase{"percent_zero", 3, ParamBox::Percent2, "0", true, ""},
        RefusalCase{"percent_above", 3, ParamBox::Percent3, "100.1", true, "The entered valaue is greater than 100!"},
        RefusalCase{"percent_negative", 2, ParamBox::Percent, "-0.1", false, "The entered valaue is negative!"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Enter applies the mean once; leaving the box afterwards must neither redraw again nor leave the
// focus anywhere.
TEST(TypingTwoComponents, EnterThenTabAppliesOnce) {
    Env e(2);
    e.port.setEnabled("cmdPrevi", true);
    e.type(ParamBox::Mean1, "15");
    // Typing alone disables the step-back button, before anything is applied.
    EXPECT_FALSE(e.port.isEnabled("cmdPrevi"));
    e.enter(ParamBox::Mean1);
    // Mean1_Applied records that Enter has already applied the box, so the following focus loss
    // skips a second apply and clears the flag.
    EXPECT_TRUE(e.w.Mean1_Applied);
    EXPECT_EQ(e.countCls("pictRhomb"), 1);
    e.leave(ParamBox::Mean1);
    EXPECT_FALSE(e.w.Mean1_Applied);
    EXPECT_EQ(e.countCls("pictRhomb"), 1);
    EXPECT_EQ(e.port.focused, "");
    // The mean point for 15 of 30: half way along component I's side.
    const Rhomb_Geometry& g = e.d->rhomb;
    // 15 of 30 lies halfway along halfWidth from X0: 316.053 + 1045.724 = 1361.777, and the base
    // point takes the same x.
    EXPECT_NEAR(g.Rh_M1_X, g.Rhomb_X0 + halfWidth(g) / 2, 1e-9);
    EXPECT_EQ(g.Rh_M1_BaseX, g.Rh_M1_X);
    EXPECT_EQ(e.port.captions["txtMean1"], "15");
}

// Leaving a box that Enter has not applied applies it, then hands the focus to the rhomb picture.
TEST(TypingTwoComponents, LeavingWithoutEnterAppliesAndFocusesTheRhomb) {
    Env e(2);
    e.type(ParamBox::SD1, "1.5");
    e.leave(ParamBox::SD1);
    EXPECT_EQ(e.countCls("pictRhomb"), 1);
    EXPECT_EQ(e.port.focused, "pictRhomb");
}

// The caption is written back as 12.3, but the mean point uses the typed 12.34: 2542.5 + 12.34 /
// 30 * 2091.447 = 3402.78.
TEST(TypingTwoComponents, MeanTwoIsRewrittenFromItsPoint) {
    Env e(2);
    e.type(ParamBox::Mean2, "12.34");
    e.enter(ParamBox::Mean2);
    EXPECT_EQ(e.port.captions["txtMean2"], "12.3");
    const Rhomb_Geometry& g = e.d->rhomb;
    EXPECT_NEAR(g.Rh_M2_X, rightStart(g) + 12.34 / 30 * halfWidth(g), 1e-9);
    // The mark from 12.3 - 2.25.
    EXPECT_NEAR(g.Rh_SD2_X2, rightStart(g) + (12.3 - 2.25) / 30 * (g.Rhomb_W / 2 - g.Rhomb_X0), 1e-9);
}

// With mean 3 and SD 10 the mark's lower end would fall left of the corner, so it is clamped to X0
// at 50 twips above half height (1507.5 - 50 = 1457.5).
TEST(TypingTwoComponents, SdLargerThanTheMeanIsCutAtTheCorner) {
    Env e(2);
    e.type(ParamBox::Mean1, "3");
    e.enter(ParamBox::Mean1);
    e.type(ParamBox::SD1, "10");
    e.enter(ParamBox::SD1);
    const Rhomb_Geometry& g = e.d->rhomb;
    EXPECT_EQ(g.Rh_SD1_X1, g.Rhomb_X0);
    EXPECT_EQ(g.Rh_SD1_Y1, g.Rhomb_H / 2 - 50);
}

// A 25 % share puts the mark 0.75 * 2415 = 1811.25 below the bar top; Rh_Perc_Y adds the top
// margin 0.1 * 3015 = 301.5, giving 2112.75.
TEST(TypingTwoComponents, PercentMovesTheBarsMarkAndTheApex) {
    Env e(2);
    e.type(ParamBox::Percent, "25");
    e.enter(ParamBox::Percent);
    const Rhomb_Geometry& g = e.d->rhomb;
    EXPECT_DOUBLE_EQ(g.Rh_Perc_Y, 0.75 * g.Perc_H + 0.1 * g.Rhomb_H);
    const auto lines = e.port.surfaces["pictPerc"].lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "cls");
    // The bar is cleared and redrawn with its mark running across the full 135-wide bar at y
    // 1811.25.
    EXPECT_NE(e.port.surfaces["pictPerc"].text().find("line 0 1811.25 135 1811.25"), std::string::npos);
    // An empty share is 0 %: the mark at the bottom.
    e.type(ParamBox::Percent, "");
    e.enter(ParamBox::Percent);
    EXPECT_DOUBLE_EQ(g.Rh_Perc_Work, g.Perc_H);
}

// Three starting shares, the box typed into with its new value, and the three captions expected
// afterwards.
struct ShareCase {
    const char* name;
    const char *p1, *p2, *p3;
    ParamBox typed;
    const char* value;
    const char *e1, *e2, *e3;
};
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }
class Rebalance : public ::testing::TestWithParam<ShareCase> {};

// Captions are compared as strings, so the trailing "." that the writer leaves on some whole
// numbers is part of each expectation.
TEST_P(Rebalance, SharesBackTo100) {
    const ShareCase& c = GetParam();
    Env e(3);
    e.port.setCaption("txtPercent", c.p1), e.port.setCaption("txtPercent2", c.p2), e.port.setCaption("txtPercent3", c.p3);
    e.type(c.typed, c.value);
    e.enter(c.typed);
    EXPECT_EQ(e.port.captions["txtPercent"], c.e1);
    EXPECT_EQ(e.port.captions["txtPercent2"], c.e2);
    EXPECT_EQ(e.port.captions["txtPercent3"], c.e3);
    EXPECT_FALSE(e.d->mixture.Comp1_Redraw || e.d->mixture.Comp2_Redraw || e.d->mixture.Comp3_Redraw);
}

// With 50/30/20 and the first share set to 60, the remaining 40 is split 30:20 into 24 and 16.
// With 40/40/20 and the second at 50, the other 50 splits into 33.3 and 16.7; with the third at 50
// it splits into 25 and 25.
INSTANTIATE_TEST_SUITE_P(Cases, Rebalance,
                         ::testing::Values(ShareCase{"first", "50", "30", "20", ParamBox::Percent, "60", "60.", "24.", "16"},
                                           ShareCase{"second", "40", "40", "20", ParamBox::Percent2, "50", "33.3", "50.",
                                                     "16.7"},
                                           ShareCase{"third", "40", "40", "20", ParamBox::Percent3, "50", "25.", "25",
                                                     "50."},
                                           // The other two at 0: they share the rest equally.
                                           ShareCase{"others_zero", "100", "0", "0", ParamBox::Percent, "40", "40.",
                                                     "30.", "30"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// With three components Enter and the later focus loss both redraw the bar, unlike the rhomb path;
// only bar 3 is drawn and bar 1 never is.
TEST(TypingThreeComponents, EnterAndLeaveBothRedrawTheBar) {
    Env e(3);
    e.type(ParamBox::SD3, "2");
    e.enter(ParamBox::SD3);
    e.leave(ParamBox::SD3);
    EXPECT_EQ(e.countCls("pict3"), 2);
    EXPECT_EQ(e.port.surfaces.count("pict1"), 0u);
}

// A single component still applies Enter in the second mean box and fills the lblRMS label.
TEST(TypingOneComponent, EnterInMeanTwoApplies) {
    Env e(1);
    e.type(ParamBox::Mean2, "12");
    e.enter(ParamBox::Mean2);
    EXPECT_EQ(e.port.captions["txtMean2"], "12.");
    EXPECT_FALSE(e.port.captions["lblRMS"].empty());
}

}  // namespace
}  // namespace ft::qto
