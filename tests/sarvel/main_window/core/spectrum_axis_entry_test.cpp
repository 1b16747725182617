// Typing the limits of the spectrum axis.
#include "sarvel/main_window/core/spectrum_axis_entry.h"

#include <gtest/gtest.h>

#include "spectrum_fixture.h"

namespace ft {
namespace {

using test::loadedWindow;
using test::spectrumState;

// Controls disabled while an axis entry box is open and re-enabled only after an accepted value.
const char* const kFrozen[] = {"pictXY", "pictSPE", "pictBAR", "pictRAD", "lblX", "lblY"};

class AxisEntryTest : public ::testing::Test {
protected:
    MainRecordingPort port;
    std::unique_ptr<Adatok1> d;
    void SetUp() override {
        // Grains from 20 to 300 Ma.
        d = spectrumState({{20, 2}, {100, 10}, {300, 20}});
        loadedWindow(port, "500", "0");
        // Nonzero cursor positions let the tests see whether [1] and [2] are reset to 0 or kept.
        d->cursors.Spe_Cut_X = {0, 120, 80};
    }
    // The click copies the current label into the box, so the typed text must be written after it,
    // not before.
    void typeMax(const std::string& text) {
        frmMain::lblSpe3_Click(*d, port);
        port.captions["txtSpeMaxInp"] = text;
        frmMain::txtSpeMaxInp_KeyPress(*d, port, kEnterKey);
    }
    void typeMin(const std::string& text) {
        frmMain::lblSpe1_Click(*d, port);
        port.captions["txtSpeMinInp"] = text;
        frmMain::txtSpeMinInp_KeyPress(*d, port, kEnterKey);
    }
};

TEST_F(AxisEntryTest, ClickOnTheMaximumOpensTheBox) {
    port.captions["lblSpe3"] = "500";
    frmMain::lblSpe3_Click(*d, port);
    for (const char* c : kFrozen) EXPECT_FALSE(port.enabled[c]) << c;
    EXPECT_FALSE(port.enabled["lblSpe1"]);
    EXPECT_FALSE(port.visible["lblSpe3"]);
    EXPECT_FALSE(port.visible["lblSpe10"]);
    EXPECT_TRUE(port.visible["lblSpeNew"]);
    EXPECT_TRUE(port.visible["txtSpeMaxInp"]);
    EXPECT_EQ(port.captions["txtSpeMaxInp"], "500");
    EXPECT_EQ(port.focused, "txtSpeMaxInp");
}

struct RefusalCase {
    const char* name;
    int speLog;
    const char* shownMin;
    const char* typed;
    const char* message;
};
class MaxRefusalTest : public AxisEntryTest, public ::testing::WithParamInterface<RefusalCase> {};
// A refused Enter shows one message, empties the box, keeps the focus there, leaves the label and
// the disabled controls as they were, and makes no calls.
TEST_P(MaxRefusalTest, MessageEmptyBoxNothingStored) {
    d->settings.Spe_Log = GetParam().speLog;
    port.captions["lblSpe1"] = GetParam().shownMin;
    typeMax(GetParam().typed);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], exclamation(GetParam().message));
    EXPECT_EQ(port.captions["txtSpeMaxInp"], "");
    EXPECT_EQ(port.focused, "txtSpeMaxInp");
    EXPECT_EQ(port.captions["lblSpe3"], "500");
    EXPECT_TRUE(port.visible["txtSpeMaxInp"]);
    EXPECT_FALSE(port.enabled["pictSPE"]);
    EXPECT_TRUE(port.calls.empty());
    EXPECT_EQ(d->cursors.Spe_Cut_X[1], 120);  // a refused Enter keeps the cursors
}
// The maximum is refused below 1 (including non-numeric text read as 0) and above 5000, and on a
// log axis when it is not above the shown minimum of 40.
INSTANTIATE_TEST_SUITE_P(
    Table, MaxRefusalTest,
    ::testing::Values(RefusalCase{"text", 0, "0", "abc", kMaxBelowOne}, RefusalCase{"half", 0, "0", "0.5", kMaxBelowOne},
                      RefusalCase{"above_5000", 0, "0", "5000.01", kMaxAbove5000},
                      RefusalCase{"log_equal_min", 1, "40", "40", kMaxNotAboveMin},
                      RefusalCase{"log_below_min", 1, "40", "30", kMaxNotAboveMin}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AxisEntryTest, AcceptedMaximumRecomputes) {
    typeMax("600");
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.captions["lblSpe3"], "600");
    EXPECT_TRUE(port.visible["lblSpe3"]);
    // On this linear axis from 0, the middle label is half the new maximum: 600 gives 300.
    EXPECT_EQ(port.captions["lblSpe10"], "300");
    EXPECT_TRUE(port.visible["lblSpe10"]);
    for (const char* c : kFrozen) EXPECT_TRUE(port.enabled[c]) << c;
    EXPECT_TRUE(port.enabled["lblSpe1"]);
    EXPECT_FALSE(port.visible["lblSpeNew"]);
    EXPECT_FALSE(port.visible["txtSpeMaxInp"]);
    EXPECT_FALSE(port.visible["lblSP(3)"]);
    // The accepted maximum is stored, the recalculation is flagged and requested once, and both
    // cursors are cleared.
    EXPECT_EQ(d->speOptions.Spe_Max_Last, 600);
    EXPECT_TRUE(d->flags.Spe_Recalc);
    EXPECT_EQ(port.calls, std::vector<std::string>{"SPcalculatePlot"});
    EXPECT_EQ(d->cursors.Spe_Cut_X[1], 0);
    EXPECT_EQ(d->cursors.Spe_Cut_X[2], 0);
    EXPECT_FALSE(d->spectrum.Spe_Pct_False);
}

TEST_F(AxisEntryTest, TypedTextIsReadAsItsLeadingNumber) {
    // "750 Ma" is read as 750, so the middle label becomes 375.
    typeMax("750 Ma");
    EXPECT_EQ(port.captions["lblSpe3"], "750");
    EXPECT_EQ(port.captions["lblSpe10"], "375");
}

TEST_F(AxisEntryTest, MaximumBelowTheOldestGrainWarnsAndMarksThePercentages) {
    // 250 is below the oldest grain of 300. The value is still accepted and shown, but the
    // percentages are marked as wrong.
    typeMax("250");
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text,
              "WARNING ! Grains are outside the plot!\r\rThe newly calculated plot will not contain the 'older' part "
              "of the age spectrum and the percentage values will be not correct!\r\rClick the greater label on the "
              "horizontal axis of the plot and set a higher value. If all grain will be in the plot area SARVEL "
              "will recalculate the curve automatically.");
    EXPECT_EQ(port.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(d->spectrum.Spe_Pct_False);
    EXPECT_EQ(port.captions["lblSpe3"], "250");
}

TEST_F(AxisEntryTest, MaximumAboveAllGrainsClearsTheMark) {
    d->spectrum.Spe_Pct_False = true;
    d->spectrum.Spe_N_Outside = 1;
    // 400 covers the oldest grain of 300, so the mark set earlier is cleared.
    typeMax("400");
    EXPECT_FALSE(d->spectrum.Spe_Pct_False);
}

TEST_F(AxisEntryTest, LogAxisMaximumKeepsTheMiddleLabel) {
    d->settings.Spe_Log = 1;
    port.captions["lblSpe1"] = "10";
    port.captions["lblSpe10"] = "10";
    typeMax("800");
    // On a log axis the middle label is not recomputed from the maximum.
    EXPECT_EQ(port.captions["lblSpe10"], "10");
}

// Spe_Log is 0 here, so the minimum label does not respond.
TEST_F(AxisEntryTest, MinimumClickOnALinearAxisDoesNothing) {
    frmMain::lblSpe1_Click(*d, port);
    EXPECT_TRUE(port.enabled.count("pictSPE") == 0 || port.enabled["pictSPE"]);
    EXPECT_FALSE(port.visible["txtSpeMinInp"]);
    EXPECT_TRUE(port.focused.empty());
}

TEST_F(AxisEntryTest, MinimumClickOnALogAxisOpensItsBox) {
    d->settings.Spe_Log = 1;
    port.captions["lblSpe1"] = "10";
    frmMain::lblSpe1_Click(*d, port);
    for (const char* c : kFrozen) EXPECT_FALSE(port.enabled[c]) << c;
    EXPECT_FALSE(port.enabled["lblSpe3"]);
    EXPECT_FALSE(port.visible["lblSpe1"]);
    EXPECT_TRUE(port.visible["txtSpeMinInp"]);
    EXPECT_EQ(port.captions["txtSpeMinInp"], "10");
    EXPECT_EQ(port.focused, "txtSpeMinInp");
}

struct MinCase {
    const char* name;
    const char* typed;
    const char* message;
};
class MinRefusalTest : public AxisEntryTest, public ::testing::WithParamInterface<MinCase> {};
// Spe_Log_Min stays at its starting 10 after any refusal.
TEST_P(MinRefusalTest, MessageEmptyBoxNothingStored) {
    d->settings.Spe_Log = 1;
    port.captions["lblSpe1"] = "10";
    typeMin(GetParam().typed);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], exclamation(GetParam().message));
    EXPECT_EQ(port.captions["txtSpeMinInp"], "");
    EXPECT_EQ(port.focused, "txtSpeMinInp");
    EXPECT_EQ(d->speOptions.Spe_Log_Min, 10);
    EXPECT_TRUE(port.calls.empty());
}
// The minimum must be positive (text reads as 0) and below the loaded maximum of 500.
INSTANTIATE_TEST_SUITE_P(Table, MinRefusalTest,
                         ::testing::Values(MinCase{"zero", "0", kMinNotPositive}, MinCase{"negative", "-3", kMinNotPositive},
                                           MinCase{"text", "abc", kMinNotPositive},
                                           MinCase{"equal_max", "500", kMinNotBelowMax},
                                           MinCase{"above_max", "800", kMinNotBelowMax}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AxisEntryTest, AcceptedMinimumRecomputes) {
    d->settings.Spe_Log = 1;
    port.captions["lblSpe1"] = "10";
    typeMin("5");
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.captions["lblSpe1"], "5");
    EXPECT_TRUE(port.visible["lblSpe1"]);
    EXPECT_EQ(d->speOptions.Spe_Log_Min, 5);
    EXPECT_TRUE(port.enabled["lblSpe3"]);
    EXPECT_FALSE(port.visible["txtSpeMinInp"]);
    EXPECT_FALSE(port.visible["lblSpeNew"]);
    // The order matters: the repaint comes before the plot recalculation.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"repaint", "SPcalculatePlot"}));
    EXPECT_TRUE(d->flags.Spe_Recalc);
    EXPECT_EQ(d->cursors.Spe_Cut_X[1], 0);
}

TEST_F(AxisEntryTest, MinimumAboveTheYoungestGrainKeepsTheMark) {
    d->settings.Spe_Log = 1;
    port.captions["lblSpe1"] = "10";
    // 50 is above the youngest grain of 20, so the warning names the younger part. The value is
    // still stored.
    typeMin("50");
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text,
              "WARNING ! Grains are outside the plot!\r\rThe newly calculated plot will not contain the 'younger' "
              "part of the age spectrum and the percentage values will be not correct!\r\rClick the smaller label on "
              "the horizontal axis of the plot and set less value. If all grain will be in the plot area SARVEL "
              "will recalculate the curve automatically.");
    EXPECT_TRUE(d->spectrum.Spe_Pct_False);
    EXPECT_EQ(d->speOptions.Spe_Log_Min, 50);
}

// Any key other than Enter clears cursors [1] and [2] in either box, without a message or a call.
TEST_F(AxisEntryTest, OtherKeysForgetTheCursorLinesOnly) {
    frmMain::txtSpeMaxInp_KeyPress(*d, port, '7');
    EXPECT_EQ(d->cursors.Spe_Cut_X[1], 0);
    EXPECT_EQ(d->cursors.Spe_Cut_X[2], 0);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(port.calls.empty());
    d->cursors.Spe_Cut_X = {0, 5, 6};
    frmMain::txtSpeMinInp_KeyPress(*d, port, '1');
    EXPECT_EQ(d->cursors.Spe_Cut_X[1], 0);
}

}  // namespace
}  // namespace ft
