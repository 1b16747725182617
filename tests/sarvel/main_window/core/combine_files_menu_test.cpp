// Combine Files and Load Length File: dialogs, what each command sets before and after
// its reader, the data states they lead to, and what a cancel leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/second_file.h"
#include "sarvel/main_window/core/combine_files_menu.h"
#include "menu_test_support.h"

namespace ft {
namespace {

using menutest::Fixture;

// Builds a path to a fixture in the "second" folder under the FT_TEST_DATA_DIR macro; the answers
// queued on f.host are these full paths.
std::string secondFile(const char* name) { return std::string(FT_TEST_DATA_DIR) + "/second/" + name; }
// Same as secondFile, for the "lengths" folder that the Length menu tests read from.
std::string lengthFile(const char* name) { return std::string(FT_TEST_DATA_DIR) + "/lengths/" + name; }

// Five description|pattern pairs, so filter 1 is All Files, 2 the mineral group and 3 to 5 the
// single minerals. The cases expect filterIndex to be Mineral_Index + 2: Apatite with index 1
// expects filter 3, and Monazite with index 4 expects 6.
const std::string kMineral =
    "All Files (*.*)|*.*|All Mineral Files (*.apa, *.zir, *.tit, *.min)|*.apa; *.zir; *.tit; *.min|"
    "Apatite Files (*.apa)|*.apa|Zircon Files (*.zir)|*.zir|Sphene Files (*.tit)|*.tit";

// Gives a fixture a loaded sample with its basic values worked out. The recorded port calls are
// then cleared, so a test sees only the calls made by the command it runs.
void loadSample(Fixture& f) {
    // The uranium and ratio settings the statistics need.
    f.state->settings.Glass_U = {0, 39, 50, 12, 1, 2, 3};
    f.state->settings.Range_Ratio = {0, 1, 1, 1};
    f.state->files.Dlg_File_Name = menutest::sampleFile();
    ASSERT_TRUE(ADATOK1::OpenDataFile(*f.state, f.port, menutest::sampleFile()));
    ADATOK1::CalcBasicValues(*f.state, f.port);
    f.port.calls.clear();
}

// Holds only if the item was recorded as switched on. An item the command never touched counts as
// neither enabled nor disabled, so disabled() is not the same as !enabled().
bool enabled(const Fixture& f, const std::string& item) {
    const auto it = f.port.enabled.find(item);
    return it != f.port.enabled.end() && it->second;
}
bool disabled(const Fixture& f, const std::string& item) {
    const auto it = f.port.enabled.find(item);
    return it != f.port.enabled.end() && !it->second;
}

// One Another Data File case: the mineral name and index put into the calibration, and the default
// pattern and preselected filter the dialog request must carry.
struct MineralCase {
    const char* mineral;
    short index;
    const char* preset;
    int filterIndex;
};
class AnotherDataFileDialog : public ::testing::TestWithParam<MineralCase> {};

// Item 0 with no queued answer, so the dialog is cancelled. The checks show the command clears
// XY_Distinction and sets Second_Header_Only before the dialog, and that these survive the cancel.
TEST_P(AnotherDataFileDialog, PresetByMineralAndCancelEndsTheCommand) {
    const MineralCase c = GetParam();
    Fixture f;
    f.state->calibration.Mineral_Name = c.mineral;
    f.state->calibration.Mineral_Index = c.index;
    f.state->xyRule.XY_Distinction = 2;
    f.state->files.Dlg_File_Name = "before";
    int shown = 0;
    // The callback counts how often the command asks for the comparison window to be shown.
    mnuCompareItem_Click(f.ctx, 0, [&] { ++shown; });
    ASSERT_EQ(f.host.dialogs.size(), 1u);
    // The request is compared whole: filter string, preselected filter, starting folder
    // "/data/samples" and default pattern.
    EXPECT_EQ(f.host.dialogs[0], (FileDialogRequest{kMineral, c.filterIndex, "/data/samples", c.preset}));
    // Cancelled: what was set before the dialog stays, nothing else happens.
    EXPECT_EQ(f.state->xyRule.XY_Distinction, 0);
    EXPECT_TRUE(f.state->second.Second_Header_Only);
    EXPECT_EQ(f.state->files.Dlg_File_Name, "before");
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(f.port.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Minerals, AnotherDataFileDialog,
                         ::testing::Values(MineralCase{"Apatite", 1, "*.apa", 3}, MineralCase{"Zircon", 2, "*.zir", 4},
                                           MineralCase{"Sphene", 3, "*.tit", 5},
                                           // One past the last filter pair.
                                           MineralCase{"Monazite", 4, "*.min", 6}));

// A readable second file gives one comparison. Only its header is taken in: the crystal count
// keeps the first sample's value, and Second_File_Name keeps the name without its folder.
TEST(AnotherDataFile, HeaderIsReadAndTheComparisonShown) {
    Fixture f;
    loadSample(f);
    const int grains = f.state->grains.N_Crystals;
    f.host.answers.push_back(secondFile("second_current.apa"));
    int shown = 0;
    mnuCompareItem_Click(f.ctx, 0, [&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f.state->grains.N_Crystals, grains);  // only the header
    EXPECT_EQ(f.state->second.Locality_2, "Loc B");
    EXPECT_EQ(f.state->files.Second_File_Name, "second_current.apa");

    // A file that cannot be read: no comparison window.
    Fixture g;
    loadSample(g);
    g.host.answers.push_back(secondFile("no_such.apa"));
    shown = 0;
    mnuCompareItem_Click(g.ctx, 0, [&] { ++shown; });
    EXPECT_EQ(shown, 0);
}

// Amalgamate, item 1. The second file is first read in full (Second_Header_Only false), which
// leaves Data_State 3 with crystal counts for both files.
TEST(Amalgamate, AppendedGrainsJoinTheUnsavedSample) {
    Fixture f;
    loadSample(f);
    Adatok1& a = *f.state;
    a.second.Second_Header_Only = false;
    a.files.Dlg_File_Name = secondFile("second_current.apa");
    ASSERT_TRUE(ADATOK1::LoadSecondDataFile(a, f.port, a.files.Dlg_File_Name));
    ASSERT_EQ(a.flags.Data_State, 3);
    const int first = a.second.N_Crystals_First;
    const int second = a.second.N_Crystals_2;
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // Seeded values that show how the merge works: Bar_Counts[3] 1 plus Bar_Counts_2[3] 2 gives 3,
    // and Bar_Counts_2[250] 4 moves into Bar_Counts[250]. The second file's bars and spectrum
    // arrays must end up zeroed.
    a.bars.Bar_Counts[3] = 1;
    a.bars.Bar_Counts_2[3] = 2;
    a.bars.Bar_Counts_2[250] = 4;
    a.spectrum.Spe_Curve_2[10] = 5;
    a.spectrum.Spe_Cum_2[605] = 9;
    a.xyRule.XY_Distinction = 1;
    f.port.calls.clear();
    // A non-empty caption, so the test can see the command blank lblInfo(4).
    f.port.captions["lblInfo(4)"] = "second";

    // Item 1 takes no comparison callback, so an empty function is passed.
    mnuCompareItem_Click(f.ctx, 1, {});
    EXPECT_EQ(a.xyRule.XY_Distinction, 0);
    // The two crystal counts move into the composite fields and the per-file counters drop to 0.
    // The merged sample takes the name UNSAVED with the first file's extension, and Prev_File_Name
    // keeps the first file's name.
    EXPECT_EQ(a.composite.Comp_N_First, first);
    EXPECT_EQ(a.composite.Comp_N_Second, second);
    EXPECT_EQ(a.second.N_Crystals_First, 0);
    EXPECT_EQ(a.second.N_Crystals_2, 0);
    EXPECT_EQ(a.bars.Bar_Counts[3], 3);
    EXPECT_EQ(a.bars.Bar_Counts_2[3], 0);
    EXPECT_EQ(a.bars.Bar_Counts[250], 4);
    EXPECT_EQ(a.files.File_Ext, "apa");
    EXPECT_EQ(a.files.Prev_File_Name, "sample_a.apa");
    EXPECT_EQ(a.files.Data_File_Name, "UNSAVED.apa");
    EXPECT_EQ(a.flags.Data_State, 3);
    EXPECT_EQ(a.spectrum.Spe_Curve_2[10], 0);
    EXPECT_EQ(a.spectrum.Spe_Cum_2[605], 0);
    EXPECT_EQ(f.port.captions["lblInfo(4)"], "");
    EXPECT_FALSE(f.port.visible["pictInfo"]);
    EXPECT_FALSE(f.port.visible["lblInfo(5)"]);
    EXPECT_FALSE(f.port.visible["Line2(0)"]);
    for (const char* item : {"mnuFileItem(3)", "mnuFileItem(6)", "mnuExportItem(0)", "mnuExportItem(1)",
                             "mnuExportItem(4)", "mnuExportItem(5)"})
        EXPECT_TRUE(enabled(f, item)) << item;
    // Compare items 0, 1, 3 and 4 end switched off; item 2 is the separator and is not checked.
    for (int k : {0, 1, 3, 4}) EXPECT_TRUE(disabled(f, "mnuCompareItem(" + std::to_string(k) + ")")) << k;
    // Recalculated: the chain ends in the plots.
    EXPECT_NE(std::find(f.port.calls.begin(), f.port.calls.end(), "RADIALplot"), f.port.calls.end());
    EXPECT_TRUE(f.port.messages.empty());
}

// One Create Composite case: the Data_State before the command, and the file and crystal lists
// expected after it.
struct CompositeCase {
    int state;
    const char* files;
    const char* crystals;
};
class CreateComposite : public ::testing::TestWithParam<CompositeCase> {};

// Item 4 builds the composite lists from Data_State. In state 5 it uses both file names and
// counts. In state 7 it replaces the first part with Comp_File_List, giving "a.apa + b.apa +
// mh7.gra" and "10 + 10 + 15". State 8 replaces the second part with Comp_File_List_2, and state 9
// replaces both.
TEST_P(CreateComposite, ListsByDataState) {
    const CompositeCase c = GetParam();
    Fixture f;
    Adatok1& a = *f.state;
    a.flags.Data_State = c.state;
    a.grains.N_Crystals = 35;
    a.second.N_Crystals_First = 20;
    a.second.N_Crystals_2 = 15;
    a.files.Data_File_Name = "kb12.apa";
    a.files.Second_File_Name = "mh7.gra";
    a.composite.Comp_File_List = "a.apa + b.apa";
    a.composite.Comp_Cryst_List = "10 + 10";
    a.composite.Comp_File_List_2 = "c.apa + d.apa";
    a.composite.Comp_Cryst_List_2 = "7 + 8";
    // Added to Bar_Counts[1], which the fresh fixture leaves at 0, so the check below expects 2.
    a.bars.Bar_Counts_2[1] = 2;
    a.xyRule.XY_Distinction = 2;

    mnuCompareItem_Click(f.ctx, 4, {});
    EXPECT_EQ(a.xyRule.XY_Distinction, 0);
    EXPECT_EQ(a.composite.Comp_File_List, c.files);
    EXPECT_EQ(a.composite.Comp_Cryst_List, c.crystals);
    EXPECT_EQ(a.files.Data_File_Name, "COMPOSIT.GRA");
    EXPECT_EQ(a.files.Prev_File_Name, "kb12.apa");
    EXPECT_EQ(a.files.Second_File_Name, "");
    EXPECT_EQ(a.composite.Comp_N_First, 0);
    EXPECT_EQ(a.composite.Comp_N_Second, 0);
    EXPECT_EQ(a.second.N_Crystals_First, 0);
    // Every starting state leads to Data_State 6, named COMPOSIT.GRA, with no second file name.
    EXPECT_EQ(a.flags.Data_State, 6);
    EXPECT_EQ(a.bars.Bar_Counts[1], 2);
    EXPECT_TRUE(a.flags.Spe_Recalc);
    EXPECT_TRUE(disabled(f, "mnuFileItem(3)"));
    EXPECT_TRUE(enabled(f, "mnuFileItem(6)"));
    EXPECT_TRUE(enabled(f, "mnuExportItem(0)"));
    EXPECT_TRUE(enabled(f, "mnuExportItem(1)"));
    for (int k : {0, 1, 4}) EXPECT_TRUE(disabled(f, "mnuCompareItem(" + std::to_string(k) + ")"));
    EXPECT_TRUE(enabled(f, "mnuCompareItem(3)"));
    for (const char* l : {"lblDataName(25)", "lblDataName(26)", "lblDataName(27)", "lblData(33)", "lblData(34)"})
        EXPECT_TRUE(f.port.visible[l]) << l;
    EXPECT_EQ(f.port.captions["lblData(35)"], "35");
    EXPECT_EQ(f.port.captions["lblData(33)"], c.crystals);
    EXPECT_EQ(f.port.captions["lblData(34)"], c.files);
    // The exact order of the redraw: spectrum, radial plot, then X-Y plot.
    EXPECT_EQ(f.port.calls, (std::vector<std::string>{"SPcalculatePlot", "RADIALplot", "XYplot"}));
}

INSTANTIATE_TEST_SUITE_P(States, CreateComposite,
                         ::testing::Values(CompositeCase{5, "kb12.apa + mh7.gra", "20 + 15"},
                                           CompositeCase{7, "a.apa + b.apa + mh7.gra", "10 + 10 + 15"},
                                           CompositeCase{8, "kb12.apa + c.apa + d.apa", "20 + 7 + 8"},
                                           CompositeCase{9, "a.apa + b.apa + c.apa + d.apa", "10 + 10 + 7 + 8"}));

// Item 3 appends a grain-age file after a dialog preset to *.gra. It leaves Data_State 5 and a
// pending spectrum recalculation, and its last two calls are the spectrum and radial plots.
TEST(GrainAgeFile, AppendedAndRedrawn) {
    Fixture f;
    loadSample(f);
    f.host.answers.push_back(secondFile("age_sample.gra"));
    mnuCompareItem_Click(f.ctx, 3, {});
    ASSERT_EQ(f.host.dialogs.size(), 1u);
    EXPECT_EQ(f.host.dialogs[0],
              (FileDialogRequest{"All Files (*.*)|*.*|Grain Age Files (*.gra)|*.gra", 2, "/data/samples", "*.gra"}));
    EXPECT_EQ(f.state->flags.Data_State, 5);
    EXPECT_TRUE(f.state->flags.Spe_Recalc);
    ASSERT_GE(f.port.calls.size(), 2u);
    EXPECT_EQ(f.port.calls[f.port.calls.size() - 2], "SPcalculatePlot");
    EXPECT_EQ(f.port.calls.back(), "RADIALplot");
}

// Item 2 is the separator: the state is unchanged and nothing reaches the host's log.
TEST(CombineFiles, SeparatorDoesNothing) {
    Fixture f;
    f.state->xyRule.XY_Distinction = 1;
    mnuCompareItem_Click(f.ctx, 2, {});
    EXPECT_EQ(f.state->xyRule.XY_Distinction, 1);
    EXPECT_TRUE(f.host.log.empty());
}

// One Length menu case: the item clicked, the file (nullptr to cancel), the expected N_Lengths,
// whether the reader reports one message, and the expected dialog request.
struct LengthCase {
    int index;
    const char* file;  // nullptr: cancel
    int lengths;
    bool message;
    FileDialogRequest recipe;
};
class LengthMenu : public ::testing::TestWithParam<LengthCase> {};

// Each case shows one dialog. After that the checks split three ways: a cancel leaves the port
// untouched; a refused file leaves only a repaint and no Len_File_Name; a loaded file switches the
// load and close items and ends with LENplot.
TEST_P(LengthMenu, LoadsThenSwitchesMenusAndDraws) {
    const LengthCase c = GetParam();
    Fixture f;
    if (c.file) f.host.answers.push_back(lengthFile(c.file));
    mnuLengthItem_Click(f.ctx, c.index);
    ASSERT_EQ(f.host.dialogs.size(), 1u);
    EXPECT_EQ(f.host.dialogs[0], c.recipe);
    EXPECT_EQ(f.state->lengths.N_Lengths, c.lengths);
    EXPECT_EQ(f.port.messages.size(), c.message ? 1u : 0u);
    if (!c.file) {  // cancelled: menus and panel as they were
        EXPECT_TRUE(f.port.enabled.empty());
        EXPECT_TRUE(f.port.calls.empty());
        return;
    }
    EXPECT_EQ(f.state->files.Dlg_File_Name, lengthFile(c.file));
    if (c.message) {  // refused by the reader: still nothing loaded, menus and panel as they were
        EXPECT_TRUE(f.port.enabled.empty());
        EXPECT_TRUE(f.port.visible.empty());
        EXPECT_EQ(f.port.calls, std::vector<std::string>{"repaint"});
        EXPECT_EQ(f.state->files.Len_File_Name, "");
        return;
    }
    EXPECT_TRUE(disabled(f, "mnuFileItem(14)"));
    EXPECT_TRUE(enabled(f, "mnuFileItem(15)"));
    EXPECT_TRUE(enabled(f, "mnuPlotItem(3)"));
    EXPECT_EQ(f.port.calls.back(), "LENplot");
}

// Both requests preselect filter 2, the length or stage pattern, rather than All Files.
const FileDialogRequest kAftRecipe{"All Files (*.*)|*.*|Length Files (*.len, l*.*)|*.len; l*.*", 2,
                                  "/data/samples", "*.len"};
const FileDialogRequest kStageRecipe{
    "All Files (*.*)|*.*|Text-Exported Varnok's Satge Files (*.txt, l*.*)|*.txt; l*.*", 2, "/data/samples",
    "*.txt"};

INSTANTIATE_TEST_SUITE_P(Items, LengthMenu,
                         ::testing::Values(LengthCase{1, "aftsolve.len", 4, false, kAftRecipe},
                                           LengthCase{2, "stage.txt", 5, false, kStageRecipe},
                                           // A reader's failure: its message, and nothing else changes.
                                           LengthCase{1, "aftsolve_one_tab.len", 0, true, kAftRecipe},
                                           LengthCase{2, "stage_no_heading.txt", 0, true, kStageRecipe},
                                           LengthCase{1, "aftsolve_empty.len", 0, true, kAftRecipe},
                                           LengthCase{2, "stage_beyond_range.txt", 0, true, kStageRecipe},
                                           LengthCase{2, "stage_301.txt", 0, true, kStageRecipe},
                                           LengthCase{1, nullptr, 0, false, kAftRecipe},
                                           LengthCase{2, nullptr, 0, false, kStageRecipe}));

// After a refused file the Length menu still loads: a good file then reads as usual.
TEST(LengthMenu, AGoodFileAfterARefusedOneLoads) {
    // A refused file must not block the next load: the second click opens a second dialog, and the
    // good file loads its 4 lengths.
    Fixture f;
    f.host.answers.push_back(lengthFile("aftsolve_beyond_range.len"));
    mnuLengthItem_Click(f.ctx, 1);
    ASSERT_EQ(f.port.messages.size(), 1u);
    f.host.answers.push_back(lengthFile("aftsolve.len"));
    mnuLengthItem_Click(f.ctx, 1);
    EXPECT_EQ(f.host.dialogs.size(), 2u);
    EXPECT_EQ(f.state->lengths.N_Lengths, 4);
    EXPECT_TRUE(disabled(f, "mnuFileItem(14)"));
    EXPECT_EQ(f.port.calls.back(), "LENplot");
}

TEST(LengthMenu, ItemClosesLoadedLengths) {
    // Once lengths are loaded, clicking an item closes them instead of opening a dialog. The load
    // item gets back its "&Load Length File" caption, the length plot item is switched off and
    // pictLen is hidden.
    Fixture f;
    f.host.answers.push_back(lengthFile("stage.txt"));
    mnuLengthItem_Click(f.ctx, 2);
    ASSERT_EQ(f.state->lengths.N_Lengths, 5);
    f.port.captions["mnuFileItem(14)"] = "changed";
    mnuLengthItem_Click(f.ctx, 1);
    EXPECT_EQ(f.host.dialogs.size(), 1u);  // no second dialog
    EXPECT_EQ(f.state->lengths.N_Lengths, 0);
    EXPECT_EQ(f.state->files.Len_File_Name, "");
    EXPECT_EQ(f.port.captions["mnuFileItem(14)"], "&Load Length File");
    EXPECT_TRUE(disabled(f, "mnuPlotItem(3)"));
    EXPECT_FALSE(f.port.visible["pictLen"]);
}

// Closing from the Length menu switches off only the length options; the load and
// close items keep what they had.
TEST(LengthMenu, ItemCloseSwitchesOnlyTheLengthOptions) {
    // The enabled map is cleared after the load, so the check below sees only what the close
    // switched: mnuPlotItem(3) and nothing else.
    Fixture f;
    f.host.answers.push_back(lengthFile("aftsolve.len"));
    mnuLengthItem_Click(f.ctx, 1);
    ASSERT_EQ(f.state->lengths.N_Lengths, 4);
    f.port.enabled.clear();
    mnuLengthItem_Click(f.ctx, 2);
    EXPECT_EQ(f.state->lengths.N_Lengths, 0);
    EXPECT_EQ(f.port.enabled, (std::map<std::string, bool>{{"mnuPlotItem(3)", false}}));
}

}  // namespace
}  // namespace ft
