// Order of the drawing calls at the end of a recalculation, the captions and flags the
// statistics set, and the rejection note.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sarvel/sample/core/grain_values.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/round_scale.h"
#include "sarvel/sample/core/sample_statistics.h"
#include "sample_calc_fixture.h"

namespace ft {
namespace {

using Calls = std::vector<std::string>;
// Expected call order when the recalculation only redraws: spectrum, X-Y plot, radial plot; the
// first-run and composite rows (data state above 5) expect this.
const Calls kRedraw = {"SPcalculatePlot", "XYplot", "RADIALplot"};
// The redraw preceded by one more X-Y plot, which the later-run rows of data states 2, 3 and 5
// expect.
const Calls kPlotAndRedraw = {"XYplot", "SPcalculatePlot", "XYplot", "RADIALplot"};

struct ChainCase {
    const char* name;
    int dataState;
    bool firstRun;
    int tableIndex;
    Calls calls;
    bool statistics;     // statistics computed
    const char* frame;   // caption of Frame1; nullptr: not written
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class RecalculationChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RecalculationChainTest, CallsInOrder) {
    const ChainCase& c = GetParam();
    // Three grains whose Ns add up to 12 + 7 + 25 = 44, the Sum_Ns expected whenever statistics
    // run.
    auto d = testing::makeSample(testing::zetaCalibration(), {{12, 25, 20.0f}, {7, 16, 8.7f}, {25, 44, 30.0f}});
    d->flags.Data_State = c.dataState;
    d->second.N_Crystals_First = 3;
    d->flags.First_Stat_Run = c.firstRun;
    d->flags.Table_Index = c.tableIndex;
    d->flags.Recalc_Pending = true;
    d->flags.Spe_Recalc = false;
    // Goodness_Mean "old" and Sum_Ns -1 are markers: whichever survives the call shows that
    // goodness or statistics were not recomputed.
    d->ages.Goodness_Mean = Value("old");
    d->stats.Sum_Ns = -1;
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.calls, c.calls);
    EXPECT_EQ(d->stats.Sum_Ns, c.statistics ? 44 : -1);
    // Data states above 5 (6, 7 and 9 in the table) are the composite ones: there Recalc_Pending
    // stays set and First_Stat_Run keeps its value, elsewhere both are cleared.
    const bool composite = c.dataState > 5;
    EXPECT_EQ(d->flags.Recalc_Pending, composite);
    EXPECT_EQ(d->flags.First_Stat_Run, composite && c.firstRun);
    // Only kRedraw and kPlotAndRedraw have three or more calls, so a redraw is exactly the case
    // where Spe_Recalc ends up true.
    const bool redrawn = c.calls.size() >= 3;
    EXPECT_EQ(d->flags.Spe_Recalc, redrawn);
    // Table_Done takes the table index only outside composites: TableRun (index 3, state 2) gives
    // 3, while a composite or index 0 gives 0.
    EXPECT_EQ(d->tableRun.Table_Done, c.tableIndex > 0 && !composite ? c.tableIndex : 0);
    // A table run ends before the goodness.
    EXPECT_EQ(d->ages.Goodness_Mean == Value("old"), !redrawn || composite);
    // With nullptr the Frame1 caption must never have been written, not merely be empty.
    if (c.frame)
        EXPECT_EQ(port.caption("Frame1"), c.frame);
    else
        EXPECT_EQ(port.captions.count("Frame1"), 0u);
}

// Table runs stop early: index 3 draws one X-Y plot only, and index 1 on the first run draws
// nothing, yet both still compute statistics and write the caption.
INSTANTIATE_TEST_SUITE_P(States, RecalculationChainTest, ::testing::Values(
    ChainCase{"LaterRun", 2, false, 0, kPlotAndRedraw, true, "Apatite"},
    ChainCase{"FirstRun", 2, true, 0, kRedraw, true, "Apatite"},
    ChainCase{"TwoFiles", 3, false, 0, kPlotAndRedraw, true, "Apatite (2 files)"},
    ChainCase{"GrainAgeFileAppended", 5, false, 0, kPlotAndRedraw, true, "Apatite"},
    ChainCase{"Composite", 6, false, 0, kRedraw, false, nullptr},
    ChainCase{"CompositeWithGrainAgeFile", 7, true, 0, kRedraw, false, nullptr},
    ChainCase{"CompositeWithComposite", 9, false, 0, kRedraw, false, nullptr},
    ChainCase{"TableRun", 2, false, 3, Calls{"XYplot"}, true, "Apatite"},
    ChainCase{"TableRunFirstFile", 2, true, 1, Calls{}, true, "Apatite"}),
    [](const auto& p) { return std::string(p.param.name); });

struct NoteCase {
    const char* name;
    int grains;
    std::vector<int> rejected;
    int dataState;
    std::string note;
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.name; }

class RejectionNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(RejectionNoteTest, CaptionAndLines) {
    const NoteCase& c = GetParam();
    std::vector<testing::GrainIn> grains;
    // Grain i has Ns 10 + i, Ni 20 + 2i and area 10, so every grain has tracks and only the reject
    // flags differ.
    for (int i = 1; i <= c.grains; ++i) grains.push_back({10.0 + i, 20.0 + 2 * i, 10});
    // Rejected grains are numbered from 1, the vector from 0.
    for (int r : c.rejected) grains[static_cast<std::size_t>(r - 1)].reject = 1;
    auto d = testing::makeSample(testing::zetaCalibration(), grains);
    d->flags.Data_State = c.dataState;
    MainRecordingPort port;
    // A stale caption proves that an empty note is written over it rather than left alone.
    port.captions["lblXYwarn3"] = "stale";
    ADATOK1::CalcBasicValues(*d, port);
    EXPECT_EQ(port.caption("lblXYwarn3"), c.note);
    const bool shown = !c.note.empty();
    EXPECT_EQ(port.visible["Line3"], shown);
    EXPECT_EQ(port.visible["Line4"], shown);
}

// The note is five spaces, the count, " crystals rejected:" and each rejected grain number behind
// two spaces; a composite state writes it the same way.
INSTANTIATE_TEST_SUITE_P(Notes, RejectionNoteTest, ::testing::Values(
    NoteCase{"TwoOfTwenty", 20, {4, 17}, 2, "     2 crystals rejected:  4  17"},
    NoteCase{"NoneRejected", 20, {}, 2, ""},
    NoteCase{"OneOfFive", 5, {5}, 2, "     1 crystals rejected:  5"},
    NoteCase{"CompositeToo", 6, {1, 2, 6}, 6, "     3 crystals rejected:  1  2  6"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RecalculationChain, AxisCaptionPlainDecimal) {
    // Ages near 0.3 Ma: the axis maximum 0.5 is written without exponent.
    Calibration_Record cal = testing::zetaCalibration();
    // A RhoD of 0.01 shrinks every age to well under 1 Ma, the maximum between 0.05 and 0.2, so
    // the scale maximum is a small decimal.
    cal.Rho_D = 0.01;
    auto d = testing::makeSample(cal, {{12, 25, 20.0f}, {7, 16, 8.7f}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    ASSERT_TRUE(port.messages.empty());
    EXPECT_LT(d->spectrum.Age_Max, 0.2);
    EXPECT_GT(d->spectrum.Age_Max, 0.05);
    EXPECT_EQ(port.caption("lblSpe3"), plainDecimal(d->spectrum.Spe_Scale_Max));
    EXPECT_EQ(port.caption("lblSpe3").find('E'), std::string::npos);
}

}  // namespace
}  // namespace ft
