/*
 * Tests the handlers that apply computed results to a window's controls: finishing a chi-square
 * command, activating the accumulation plot and answering a click on it, and loading and stepping
 * the Pearson window. Each window is a RecordingControls that accepts only control names found in
 * that window's design table, so any name missing from the design is reported. The handlers read
 * the sample and write captions, bounds, focus, messages and drawing commands, which the tests
 * then inspect.
 */
#include "sarvel/statistics/core/statistics_handlers.h"

#include <gtest/gtest.h>

#include "sarvel/statistics/core/frm_accu_design.h"
#include "sarvel/statistics/core/frm_chi_sq_design.h"
#include "sarvel/statistics/core/frm_pearson_design.h"
#include "tests/sarvel/statistics/core/statistics_samples.h"
#include "tests/support/recording_controls.h"

namespace ft {
namespace {

// A window's controls as its design table names them: any other name is an error.
RecordingControls<> windowOf(const WindowDesign& design) {
    RecordingControls<> port;
    // The lambda holds a reference to design, so the design passed in must outlive the returned
    // controls.
    port.knownControls = [&design](const std::string& name) { return design.find(name) != nullptr; };
    return port;
}

TEST(ChiFinish, RefusalEmptiesAndFocusesTheBox) {
    RecordingControls<> w = windowOf(frmChiSqDesign());
    // On a refusal, finishChiCommand shows the message, empties the named box, focuses it and
    // returns false.
    ChiCommandOutcome refused{exclamation(kChiNotPositive, std::string()), false, false};
    EXPECT_FALSE(finishChiCommand(refused, w, "txtNold"));
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0], exclamation(kChiNotPositive, std::string()));
    EXPECT_EQ(w.captions["txtNold"], "");
    EXPECT_EQ(w.focused, "txtNold");

    RecordingControls<> keep = windowOf(frmChiSqDesign());
    // Emptying the box without a refusal shows no message but still returns focus to the box.
    EXPECT_FALSE(finishChiCommand({std::nullopt, true, false}, keep, "txtNold"));
    EXPECT_TRUE(keep.messages.empty());
    EXPECT_EQ(keep.focused, "txtNold");

    RecordingControls<> done = windowOf(frmChiSqDesign());
    // The unload outcome returns true and neither focuses a box nor shows a message.
    EXPECT_TRUE(finishChiCommand({std::nullopt, false, true}, done, "txtNreject"));
    EXPECT_TRUE(done.messages.empty());
    EXPECT_EQ(done.focused, "");
}

// The plot on pictAccu, N and the pooled age in their labels, placed by the plot.
TEST(AccuHandlers, ActivationDrawsAndPlacesTheLabels) {
    auto d = testing::exampleA();
    d->accu.Accu_Scale = 2;
    RecordingControls<> w = windowOf(frmAccuDesign());
    // Label sizes are given so the placement can be checked: each label is centred, e.g. 612 wide
    // gives the 306 offset and 240 high gives 120.
    w.rects["lblAccu1"] = {0, 0, 612, 240};
    w.rects["lblAccu2"] = {0, 0, 600, 240};
    w.rects["lblAccu3"] = {0, 0, 300, 240};
    frmAccu::Form_Activate(*d, w);
    EXPECT_EQ(w.calls.front(), "cls pictAccu");
    EXPECT_EQ(w.captions["lblAccu1"], "8");
    EXPECT_EQ(w.captions["lblAccu2"], "129.07");
    EXPECT_EQ(w.captions["lblAccu3"], "1");
    // The centre of lblAccu1 sits at 180 + 5655·8/9, the eighth of nine horizontal steps.
    EXPECT_DOUBLE_EQ(w.controlBounds("lblAccu1").left, 180 + 5655.0 * 8 / 9 - 306);
    // The label's centre sits at 720 plus half of the 3735-high plot.
    EXPECT_DOUBLE_EQ(w.controlBounds("lblAccu2").top, 720 + 3735 / 2.0 - 120);
    EXPECT_NE(w.surfaces["pictAccu"].text().find("scale 0 "), std::string::npos);
}

TEST(AccuHandlers, RightButtonAsksAndSwitches) {
    auto d = testing::exampleA();
    d->accu.Accu_Scale = 2;
    RecordingControls<> w = windowOf(frmAccuDesign());
    // Only button 2 asks about the scale; button 1 returns false without a message.
    EXPECT_FALSE(frmAccu::pictAccu_MouseDown(*d, w, 1));
    EXPECT_TRUE(w.messages.empty());
    // The answers are used in order: the first click is declined and leaves the scale at 2, the
    // second is accepted and sets it to 5.
    w.answers = {MsgAnswer::No, MsgAnswer::Yes};
    EXPECT_FALSE(frmAccu::pictAccu_MouseDown(*d, w, 2));
    EXPECT_EQ(d->accu.Accu_Scale, 2);
    EXPECT_TRUE(frmAccu::pictAccu_MouseDown(*d, w, 2));
    EXPECT_EQ(d->accu.Accu_Scale, 5);
    const MessageRequest asked{"Extend the vertical scale to 5 times of the pooled age?", std::string("Vertical Scale"),
                               MsgIcon::None, MsgButtons::YesNo, 1};
    // The question from the second click, with its title and Yes/No buttons.
    EXPECT_EQ(w.messages.at(1), asked);
}

// Loading draws the diagram and the whole-sample mark; each test one mark and the
// caption of the next.
TEST(PearsonHandlers, LoadAndTests) {
    // Six accepted grains: the n-1 and n-2 tests keep at least four, the n-3 test would keep
    // three.
    auto d = testing::makeSample(testing::zetaCalibration(),
                                 {{12, 30, 10}, {3, 15, 10}, {25, 40, 10}, {10, 21, 10}, {5, 11, 10}, {40, 35, 10}});
    MainRecordingPort main;
    ADATOK1::CalcBasicValues(*d, main);
    RecordingControls<> w = windowOf(frmPearsonDesign());
    const FixedTextMetrics metrics;
    frmPearson::Form_Load(*d, w, metrics);
    EXPECT_EQ(w.calls.front(), "cls pictRethati");
    EXPECT_EQ(w.captions["cmdTest"], "Test the distribution type by n-1 data");
    EXPECT_TRUE(w.enabled["cmdTest"]);
    const std::string loaded = w.surfaces["pictRethati"].text();
    EXPECT_NE(loaded.find("drawwidth 5"), std::string::npos);  // the whole-sample mark
    // qb9 and drawwidth 5 are the whole-sample mark's colour and width.
    EXPECT_NE(loaded.find(" 50 qb9"), std::string::npos);

    int m = 1;
    // skew_kurt draws one test mark, moves m on to the next test and updates the button.
    frmPearson::skew_kurt(*d, w, m);
    EXPECT_EQ(m, 2);
    EXPECT_NE(w.surfaces["pictRethati"].text().find(" 50 qb12"), std::string::npos);
    EXPECT_TRUE(w.enabled["cmdTest"]);  // the test by n-2 keeps four grains
    EXPECT_EQ(w.captions["cmdTest"], "Test the distribution type by n-2 data");
    frmPearson::skew_kurt(*d, w, m);
    EXPECT_EQ(m, 3);
    EXPECT_FALSE(w.enabled["cmdTest"]);  // by n-3 only three would be left
}

}  // namespace
}  // namespace ft
