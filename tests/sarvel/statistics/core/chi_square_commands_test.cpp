/*
 * Tests the chi-square window's command handlers against example A, which has 8 crystals, 7 of
 * them accepted. Each test first runs buildTable, which fills the table and the row-to-crystal map
 * Chi_Rows that the reject commands read. Refused entries must return a message and leave the
 * flags, the accepted count, Chi_Pass_N and the main port untouched. Accepted entries change the
 * reject flags and the pooled age, and either close the window (unload) or empty the box.
 */
#include "sarvel/statistics/core/chi_square_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sarvel/statistics/core/statistics_samples.h"

namespace ft {
namespace {

using testing::exampleA;
using testing::nearRel;

// Picks the handler that press sends the entry to.
enum class Button { Plot, Young, Old };

// One typed entry and the refusal it must produce.
struct RefusalCase {
    Button button;
    const char* entry;
    const char* message;  // nullptr: accepted
};

// Routes the entry to one handler; only the two reject commands take the row map w.
ChiCommandOutcome press(Button b, Adatok1& d, const Chi_Rows& w, MainRecordingPort& port, const std::string& entry) {
    switch (b) {
        case Button::Plot: return frmCHI_SQ::cmdPlot_Click(d, port, entry);
        case Button::Young: return frmCHI_SQ::cmdReject_Click(d, w, port, entry);
        case Button::Old: return frmCHI_SQ::cmdRejectOld_Click(d, w, port, entry);
    }
    // Reached only for an enum value outside the three cases; it returns a default outcome.
    return {};
}

// Runs MessageAndNothingChanged once for each RefusalCase listed below.
class ChiRefusals : public ::testing::TestWithParam<RefusalCase> {};

// Example A has 7 accepted crystals. The first failing check wins; nothing changes.
TEST_P(ChiRefusals, MessageAndNothingChanged) {
    const RefusalCase c = GetParam();
    // A fresh sample for each case, so no earlier press can leave flags set.
    auto d = exampleA();
    Chi_Rows w;
    // The reject handlers read w, so the table must be built before the press.
    frmCHI_SQ::buildTable(*d, w);
    // Copy of the flags taken before the press, so they can be compared afterwards.
    const auto flags = d->grains.Reject_Flag;
    MainRecordingPort port;
    const ChiCommandOutcome out = press(c.button, *d, w, port, c.entry);
    ASSERT_TRUE(out.refusal.has_value());
    EXPECT_EQ(out.refusal->text, c.message);
    // The title must be present and empty, not absent.
    EXPECT_EQ(out.refusal->title, std::optional<std::string>(""));
    EXPECT_EQ(out.refusal->icon, MsgIcon::Exclamation);
    EXPECT_FALSE(out.unload);
    EXPECT_EQ(d->grains.Reject_Flag, flags);
    EXPECT_EQ(d->grains.N_Accepted, 7);
    // Plot stores its entry here only when it accepts it, so an empty value shows that nothing was
    // stored.
    EXPECT_EQ(d->chiTable.Chi_Pass_N, "");
    EXPECT_TRUE(port.calls.empty());
}

// The same text can fail different checks depending on the button: "8" is more than the 7 crystals
// for Plot and Old, while for Young it falls under the too-few-left check. Non-numbers, zero and
// negatives fail first for every button.
INSTANTIATE_TEST_SUITE_P(
    Checks, ChiRefusals,
    ::testing::Values(RefusalCase{Button::Plot, "0", kChiNotPositive}, RefusalCase{Button::Plot, "", kChiNotPositive},
                      RefusalCase{Button::Plot, "abc", kChiNotPositive},
                      RefusalCase{Button::Plot, "0.5", kChiNotPositive},
                      RefusalCase{Button::Plot, "8", kChiMoreThanCrystals},
                      RefusalCase{Button::Young, "0", kChiNotPositive},
                      RefusalCase{Button::Young, "-3", kChiNotPositive},
                      RefusalCase{Button::Young, "6", kChiTooFewLeft},
                      RefusalCase{Button::Young, "5.5", kChiTooFewLeft},
                      RefusalCase{Button::Young, "9", kChiTooFewLeft},
                      RefusalCase{Button::Old, "0", kChiNotPositive},
                      RefusalCase{Button::Old, "x1", kChiNotPositive},
                      RefusalCase{Button::Old, "1.5", kChiTooFewLeft},
                      RefusalCase{Button::Old, "8", kChiMoreThanCrystals},
                      RefusalCase{Button::Old, "7.5", kChiMoreThanCrystals}));

// Plot keeps the entry as typed, trailing space included, and shows it as the caption of lblSP(3)
// on the main window.
TEST(ChiCommands, PlotKeepsTheTextAndDrawsTheGroup) {
    auto d = exampleA();
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    MainRecordingPort port;
    const ChiCommandOutcome out = frmCHI_SQ::cmdPlot_Click(*d, port, "3 ");
    EXPECT_FALSE(out.refusal);
    EXPECT_TRUE(out.unload);
    EXPECT_EQ(d->chiTable.Chi_Pass_N, "3 ");
    EXPECT_EQ(port.captions["lblSP(3)"], "3 ");
    EXPECT_TRUE(port.visible["lblSP(3)"]);
}

// 2.5 rejects the two youngest rows (crystals 2 and 7); the statistics follow at once.
TEST(ChiCommands, RejectYoungGroup) {
    auto d = exampleA();
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    MainRecordingPort port;
    const ChiCommandOutcome out = frmCHI_SQ::cmdReject_Click(*d, w, port, "2.5");
    EXPECT_TRUE(out.unload);
    EXPECT_EQ(d->grains.N_Accepted, 5);
    // Flags are indexed from 1, so this takes the flags of crystals 1 to 8 and skips element 0.
    const std::vector<float> flags(d->grains.Reject_Flag.begin() + 1, d->grains.Reject_Flag.begin() + 9);
    // Crystals 2 and 7 are newly rejected; crystal 8 was already rejected in example A.
    EXPECT_EQ(flags, (std::vector<float>{0, 1, 0, 0, 0, 0, 1, 1}));
    EXPECT_TRUE(nearRel(d->ages.Pooled_Age, 145.56952670146271, 1e-12));
    // Rejecting must ask the main window to recalculate its plot.
    EXPECT_NE(std::find(port.calls.begin(), port.calls.end(), "SPcalculatePlot"), port.calls.end());
}

// Keep the first 3: crystals 2, 7 and 1 stay.
TEST(ChiCommands, RejectOldGroup) {
    auto d = exampleA();
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    MainRecordingPort port;
    const ChiCommandOutcome out = frmCHI_SQ::cmdRejectOld_Click(*d, w, port, "3");
    EXPECT_TRUE(out.unload);
    EXPECT_EQ(d->grains.N_Accepted, 3);
    const std::vector<float> flags(d->grains.Reject_Flag.begin() + 1, d->grains.Reject_Flag.begin() + 9);
    // Crystals 3 to 6 are newly rejected, which leaves 1, 2 and 7; crystal 8 stays rejected.
    EXPECT_EQ(flags, (std::vector<float>{0, 0, 1, 1, 1, 1, 0, 1}));
    EXPECT_TRUE(nearRel(d->ages.Pooled_Age, 61.431361890314193, 1e-12));
}

// Keeping all of them changes nothing and keeps the window, with the box emptied.
TEST(ChiCommands, KeepAllStays) {
    auto d = exampleA();
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    MainRecordingPort port;
    // "7" equals the accepted count, so there is nothing to reject.
    const ChiCommandOutcome out = frmCHI_SQ::cmdRejectOld_Click(*d, w, port, "7");
    EXPECT_FALSE(out.refusal);
    EXPECT_TRUE(out.clearBox);
    EXPECT_FALSE(out.unload);
    EXPECT_EQ(d->grains.N_Accepted, 7);
    EXPECT_TRUE(port.calls.empty());
}

// Restore gets no port: it only sets Recalc_Pending, without recalculating.
TEST(ChiCommands, RestoreAcceptsAllAndLeavesTheRecalculationPending) {
    auto d = exampleA();
    d->flags.Save_Selected = true;
    d->flags.First_Stat_Run = false;
    const ChiCommandOutcome out = frmCHI_SQ::cmdRestore_Click(*d);
    EXPECT_TRUE(out.unload);
    // 8 counts every crystal, including crystal 8, which example A has rejected.
    EXPECT_EQ(d->grains.N_Accepted, 8);
    EXPECT_EQ(d->grains.Reject_Flag[8], 0);
    EXPECT_TRUE(d->flags.Recalc_Pending);
    EXPECT_TRUE(d->flags.First_Stat_Run);
    EXPECT_FALSE(d->flags.Save_Selected);
}

// Header, sample line, an empty line, titles, then N_Crystals (8, not 7) numbered lines.
TEST(ChiCommands, CopyTextByteForByte) {
    // Two grains; the second one's fields differ from the first's and it gets only a numbered line
    // with empty cells.
    auto d = testing::makeSample(testing::zetaCalibration(), {{10, 20, 10}, {5, 0, 10, 1}});
    // The ages are set directly so that the copy shows the rounding, 52.25 as 52.3 and 19.04 as
    // 19.0.
    d->grains.Gr_Age[1] = 52.25;
    d->grains.Gr_Age_Err[1] = 19.04;
    d->files.Data_File_Name = "two.apa";
    d->header.Locality = "Loc";
    d->header.Sample_Code = "S-1";
    Chi_Rows w;
    frmCHI_SQ::buildTable(*d, w);
    const std::string expected =
        "two.apa\tLocality\tCode\tMineral\tCrystal\t\r"
        "\tLoc\tS-1\tApatite\t1\t\r\r"
        "n (list)\tn (cryst.)\tNs\tNi\tSum Ns\tSum Ni\tGrain age\t\xC2\xB1 1s\tChi-sq.\tSum age\t\xC2\xB1 1s\t\r"
        "1\t1\t10\t20\t10\t20\t52.3\t19.0\t --- \t>        107.1\t>        41.6\t\r"
        "2\t\t\t\t\t\t\t\t\t\t\t\r";
    // Lines end with a tab and a carriage return, and the sample line is followed by an empty
    // line.
    EXPECT_EQ(frmCHI_SQ::copyText(*d), expected);
}

}  // namespace
}  // namespace ft
