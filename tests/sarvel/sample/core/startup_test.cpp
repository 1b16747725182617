// Start-up values, the end on unload, the file-name procedures and the help loaders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/startup.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

// A state in which every value start-up sets holds something else, so that a value
// left alone shows up.
std::unique_ptr<Adatok1> dirtyState() {
    // Builds the state on the heap and fills the fields below with values that differ from what
    // the cases further down expect Main to set, so a field that Main skips fails its case.
    auto s = std::make_unique<Adatok1>();
    s->files.App_Path = "old";
    s->printLayout.Prn_Saved_Scale_Width = 99;
    s->flags.Data_Changed = true;
    s->flags.Table_Index = 4;
    s->flags.Recalc_Pending = true;
    s->xyOptions = {9, 9, 9, 9, 9, 9, 9};
    s->xyRule.XY_Distinction = 2;
    s->xyRule.XY_Distinct_Par = "Age";
    s->xyRule.XY_Distinct_Prop = "Shape";
    s->flags.First_Stat_Run = false;
    s->flags.Save_Selected = true;
    s->flags.Spe_Recalc = false;
    s->flags.Data_State = 9;
    s->radial.RAD_Labels_Shown = true;
    s->speOptions.Spe_StDev = 2.5;
    s->speOptions.Spe_StDev_Old = 2.5;
    s->speOptions.Spe_Weighted = 1;
    s->radOptions.RAD_Big = 1;
    s->radOptions.RAD_Font_Size = 18;
    s->radOptions.RAD_Point_Size = 4;
    s->radOptions.RAD_Y_Scale_Mode = 1;
    s->radOptions.RAD_X_Scale_Mode = 1;
    s->radOptions.RAD_Central_Mode = 1;
    s->radOptions.RAD_Age_Label_Mode = 1;
    s->radOptions.RAD_Symbol = 2;
    s->radial.RAD_X_Max = 7;
    s->radial.RAD_X_Max_Auto = 7;
    s->lengths.N_Lengths = 12;
    s->lengthPlot.Len_Classes = 40;
    s->accu.Accu_Scale = 5;
    // Export options go back to their defaults first, and then only AFTInv_Type is moved away from
    // its expected 0; the DXF_Put fields keep whatever default construction gives them.
    s->exportOptions = Export_Options{};
    s->exportOptions.AFTInv_Type = 1;
    s->files.Dlg_File_Name = "C:\\x.apa";
    s->files.Data_File_Name = "x.apa";
    // The loop runs from 0 through kMaxGrains inclusive, so slot 0 is dirtied too and the grain
    // test can see that Main leaves it alone.
    for (int i = 0; i <= kMaxGrains; ++i) {
        Grain_Record& g = s->grains;
        // Each slot gets its own label, for example 1 + 150/1000 = 1.15 at slot 150, so the grain
        // test can check that labels come through start-up exactly.
        g.Gr_Label[i] = 1 + i / 1000.0;
        g.Gr_Ns[i] = g.Gr_Ni[i] = g.Gr_RhoS[i] = g.Gr_RhoI[i] = g.Gr_U[i] = 3;
        g.Gr_Age[i] = g.Gr_Age_Err[i] = g.Gr_Ratio_W[i] = g.Gr_Ns_Plus_Ni[i] = 3;
        g.Gr_Ns_Frac[i] = g.Gr_Central_W[i] = 3;
        g.Gr_Area[i] = g.Reject_Flag[i] = 1;
        g.Gr_Cl[i] = g.Gr_F[i] = g.Gr_Length[i] = g.Gr_Dpar[i] = 1.5;
        // Text columns get the text x and the XY values get the text 7, so the checks can tell a
        // cleared slot (empty text or numeric zero) from an untouched one.
        g.Gr_Shape[i] = g.Gr_Colour[i] = g.Gr_Zoning[i] = g.Gr_Goodness[i] = g.Gr_Comment[i] = "x";
        s->xyData.XY_Val_X[i] = s->xyData.XY_Val_Y[i] = "7";
    }
    return s;
}

// One start-up expectation for a numeric field: its name, a getter and the value Main must leave.
// The getter returns double so that flags, counters and doubles share one table; a true bool, for
// example, reads as 1.
struct NumberCase {
    const char* field;
    std::function<double(const Adatok1&)> get;
    double expected;
};

class MainSetsNumber : public ::testing::TestWithParam<NumberCase> {};

// Each case starts from a fresh dirty state, so no case depends on what another one did.
TEST_P(MainSetsNumber, FromADirtyState) {
    auto s = dirtyState();
    ADATOK1::Main(*s, "/opt/sarvel");
    // The field name is streamed into the failure message, so a failing case names its field.
    EXPECT_EQ(GetParam().get(*s), GetParam().expected) << GetParam().field;
}

// The name generator turns each field name into the test's suffix, so field names must stay unique
// and valid as test names.
INSTANTIATE_TEST_SUITE_P(
    StartUp, MainSetsNumber,
    ::testing::Values(
        NumberCase{"Prn_Saved_Scale_Width", [](const Adatok1& s) { return s.printLayout.Prn_Saved_Scale_Width; }, 0},
        NumberCase{"Data_Changed", [](const Adatok1& s) { return double(s.flags.Data_Changed); }, 0},
        NumberCase{"Table_Index", [](const Adatok1& s) { return double(s.flags.Table_Index); }, 0},
        NumberCase{"Recalc_Pending", [](const Adatok1& s) { return double(s.flags.Recalc_Pending); }, 0},
        NumberCase{"XY_Origin_Line", [](const Adatok1& s) { return double(s.xyOptions.XY_Origin_Line); }, 1},
        NumberCase{"XY_Regr_Line", [](const Adatok1& s) { return double(s.xyOptions.XY_Regr_Line); }, 1},
        NumberCase{"XY_Vert_Par", [](const Adatok1& s) { return double(s.xyOptions.XY_Vert_Par); }, 3},
        NumberCase{"XY_Hor_Par", [](const Adatok1& s) { return double(s.xyOptions.XY_Hor_Par); }, 4},
        NumberCase{"XY_Distinction", [](const Adatok1& s) { return double(s.xyRule.XY_Distinction); }, 0},
        NumberCase{"XY_Rest_Mode", [](const Adatok1& s) { return double(s.xyOptions.XY_Rest_Mode); }, 1},
        NumberCase{"First_Stat_Run", [](const Adatok1& s) { return double(s.flags.First_Stat_Run); }, 1},
        NumberCase{"Save_Selected", [](const Adatok1& s) { return double(s.flags.Save_Selected); }, 0},
        NumberCase{"XY_Plot_Count", [](const Adatok1& s) { return double(s.xyOptions.XY_Plot_Count); }, 0},
        NumberCase{"Spe_Recalc", [](const Adatok1& s) { return double(s.flags.Spe_Recalc); }, 1},
        NumberCase{"Data_State", [](const Adatok1& s) { return double(s.flags.Data_State); }, 0},
        NumberCase{"RAD_Labels_Shown", [](const Adatok1& s) { return double(s.radial.RAD_Labels_Shown); }, 0},
        NumberCase{"Spe_StDev", [](const Adatok1& s) { return s.speOptions.Spe_StDev; }, 1},
        NumberCase{"Spe_StDev_Old", [](const Adatok1& s) { return s.speOptions.Spe_StDev_Old; }, 1},
        NumberCase{"Spe_Weighted", [](const Adatok1& s) { return double(s.speOptions.Spe_Weighted); }, 0},
        NumberCase{"RAD_Big", [](const Adatok1& s) { return double(s.radOptions.RAD_Big); }, 0},
        NumberCase{"RAD_Font_Size", [](const Adatok1& s) { return double(s.radOptions.RAD_Font_Size); }, 8},
        NumberCase{"RAD_Point_Size", [](const Adatok1& s) { return s.radOptions.RAD_Point_Size; }, 2},
        NumberCase{"RAD_Y_Scale_Mode", [](const Adatok1& s) { return double(s.radOptions.RAD_Y_Scale_Mode); }, 0},
        NumberCase{"RAD_X_Scale_Mode", [](const Adatok1& s) { return double(s.radOptions.RAD_X_Scale_Mode); }, 0},
        NumberCase{"RAD_Central_Mode", [](const Adatok1& s) { return double(s.radOptions.RAD_Central_Mode); }, 0},
        NumberCase{"RAD_Age_Label_Mode", [](const Adatok1& s) { return double(s.radOptions.RAD_Age_Label_Mode); }, 0},
        NumberCase{"RAD_Symbol", [](const Adatok1& s) { return double(s.radOptions.RAD_Symbol); }, 0},
        NumberCase{"RAD_X_Max", [](const Adatok1& s) { return s.radial.RAD_X_Max; }, 1},
        NumberCase{"RAD_X_Max_Auto", [](const Adatok1& s) { return s.radial.RAD_X_Max_Auto; }, 1},
        NumberCase{"N_Lengths", [](const Adatok1& s) { return double(s.lengths.N_Lengths); }, 0},
        NumberCase{"Len_Classes", [](const Adatok1& s) { return double(s.lengthPlot.Len_Classes); }, 20},
        NumberCase{"Accu_Scale", [](const Adatok1& s) { return s.accu.Accu_Scale; }, 2},
        NumberCase{"DXF_Put_Radial", [](const Adatok1& s) { return double(s.exportOptions.DXF_Put_Radial); }, 1},
        NumberCase{"DXF_Put_Spectrum", [](const Adatok1& s) { return double(s.exportOptions.DXF_Put_Spectrum); }, 1},
        NumberCase{"DXF_Put_XY", [](const Adatok1& s) { return double(s.exportOptions.DXF_Put_XY); }, 1},
        NumberCase{"AFTInv_Type", [](const Adatok1& s) { return double(s.exportOptions.AFTInv_Type); }, 0},
        NumberCase{"Lambda_D", [](const Adatok1& s) { return s.calibration.Lambda_D; }, 1.55125e-10},
        NumberCase{"U_Iso_Ratio", [](const Adatok1& s) { return s.calibration.U_Iso_Ratio; }, 0.0072527},
        NumberCase{"U235_Sigma", [](const Adatok1& s) { return s.calibration.U235_Sigma; }, 5.802e-22}),
    [](const ::testing::TestParamInfo<NumberCase>& p) { return std::string(p.param.field); });

// This is the text counterpart of NumberCase; the result is compared as std::string, so an empty
// expected literal requires an empty field.
struct TextCase {
    const char* field;
    std::function<std::string(const Adatok1&)> get;
    const char* expected;
};

class MainSetsText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MainSetsText, FromADirtyState) {
    auto s = dirtyState();
    ADATOK1::Main(*s, "/opt/sarvel");
    EXPECT_EQ(GetParam().get(*s), GetParam().expected);
}

// App_Path takes the directory passed to Main, and the file names fall back to an Untitled pair:
// the dialog name without an extension and the data name with .dat.
INSTANTIATE_TEST_SUITE_P(
    StartUp, MainSetsText,
    ::testing::Values(TextCase{"App_Path", [](const Adatok1& s) { return s.files.App_Path; }, "/opt/sarvel"},
                      TextCase{"XY_Distinct_Par", [](const Adatok1& s) { return s.xyRule.XY_Distinct_Par; }, "Ns"},
                      TextCase{"XY_Distinct_Prop", [](const Adatok1& s) { return s.xyRule.XY_Distinct_Prop; }, ""},
                      TextCase{"Dlg_File_Name", [](const Adatok1& s) { return s.files.Dlg_File_Name; }, "Untitled"},
                      TextCase{"Data_File_Name", [](const Adatok1& s) { return s.files.Data_File_Name; },
                               "Untitled.dat"}),
    [](const ::testing::TestParamInfo<TextCase>& p) { return std::string(p.param.field); });

// Main clears the per-grain numeric columns to 0 and the text columns to empty text, while the
// labels and slot 0 keep what dirtyState put there.
TEST(StartUp, ClearsGrainSlotsButNotLabelsOrSlotZero) {
    auto s = dirtyState();
    ADATOK1::Main(*s, "/p");
    const Grain_Record& g = s->grains;
    // Empty text is a different Value from numeric zero, so these checks tell which kind each
    // column is reset to.
    const Value emptyText{std::string()};
    // The indices sample the grain range; indexing slot 300 requires the arrays to reach at least
    // that far.
    for (int i : {1, 2, 150, 300}) {
        SCOPED_TRACE(i);
        for (double v : {g.Gr_Ns[i], g.Gr_Ni[i], g.Gr_RhoS[i], g.Gr_RhoI[i], g.Gr_U[i], g.Gr_Age[i],
                         g.Gr_Age_Err[i], g.Gr_Ratio_W[i], g.Gr_Ns_Plus_Ni[i], g.Gr_Ns_Frac[i],
                         g.Gr_Central_W[i]})
            EXPECT_EQ(v, 0.0);
        EXPECT_EQ(g.Gr_Area[i], 0.0f);
        EXPECT_EQ(g.Reject_Flag[i], 0.0f);
        // The XY values were the text 7 and must come back as the number 0, not as empty text.
        EXPECT_EQ(s->xyData.XY_Val_X[i], Value(0.0));
        EXPECT_EQ(s->xyData.XY_Val_Y[i], Value(0.0));
        for (const Value* v : {&g.Gr_Cl[i], &g.Gr_F[i], &g.Gr_Length[i], &g.Gr_Dpar[i], &g.Gr_Shape[i],
                               &g.Gr_Colour[i], &g.Gr_Zoning[i], &g.Gr_Goodness[i], &g.Gr_Comment[i]})
            EXPECT_EQ(*v, emptyText);
        // Gr_Label keeps its per-slot value, for example 1 + 300/1000 = 1.3 at slot 300.
        EXPECT_DOUBLE_EQ(g.Gr_Label[i], 1 + i / 1000.0);
    }
    EXPECT_EQ(g.Gr_Ns[0], 3.0);  // slot 0 is never used
}

// Default_Path and Geom_Factor are given unusual values and must come through Main unchanged; the
// test name leaves them to the settings file.
TEST(StartUp, LeavesTheSettingsToTheSettingsFile) {
    auto s = dirtyState();
    s->files.Default_Path = "D:\\work";
    s->calibration.Geom_Factor = 0.5;
    ADATOK1::Main(*s, "/p");
    EXPECT_EQ(s->files.Default_Path, "D:\\work");
    EXPECT_EQ(s->calibration.Geom_Factor, 0.5);
}

// ---- End on unload ----------------------------------------------------------------

class EndOnUnload : public ::testing::TestWithParam<std::pair<short, bool>> {};

// Only modes 0 and 3 answer true; modes 1, 2, 4 and 5 answer false.
TEST_P(EndOnUnload, EndsOnlyForControlMenuAndTaskManager) {
    short mode = GetParam().first;
    EXPECT_EQ(ADATOK1::EndOnUnload(mode), GetParam().second);
    // The caller's mode must be the same after the call, so EndOnUnload must not write back into
    // it.
    EXPECT_EQ(mode, GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(UnloadModes, EndOnUnload,
                         ::testing::Values(std::pair<short, bool>{0, true}, std::pair<short, bool>{1, false},
                                           std::pair<short, bool>{2, false}, std::pair<short, bool>{3, true},
                                           std::pair<short, bool>{4, false}, std::pair<short, bool>{5, false}));

// ---- File-name procedures -----------------------------------------------------------

struct NameCase {
    // path is what the file dialog returned, and name is what both procedures must cut from it.
    const char* path;
    const char* name;
};

class FileNames : public ::testing::TestWithParam<NameCase> {};

// GetDataFileName and GetSecondFileName must cut the same name from the same dialog path, and each
// writes only its own field.
TEST_P(FileNames, BothCutTheSameName) {
    Adatok1 s;
    s.files.Dlg_File_Name = GetParam().path;
    // All three target fields start as before, so a write to the wrong one shows up.
    s.files.Data_File_Name = s.files.Len_File_Name = s.files.Second_File_Name = "before";
    ADATOK1::GetDataFileName(s);
    EXPECT_EQ(s.files.Data_File_Name, GetParam().name);
    EXPECT_EQ(s.files.Len_File_Name, "before");
    EXPECT_EQ(s.files.Second_File_Name, "before");
    ADATOK1::GetSecondFileName(s);
    EXPECT_EQ(s.files.Second_File_Name, GetParam().name);
    EXPECT_EQ(s.files.Len_File_Name, "before");
    // Neither procedure changes the dialog path it reads.
    EXPECT_EQ(s.files.Dlg_File_Name, GetParam().path);
}

// Either separator counts, even when both are mixed in one path. A separator at the very end is
// not used as the cut: for /data/old/ the name starts after the slash before old, giving old/. A
// path with no separator comes back whole.
INSTANTIATE_TEST_SUITE_P(
    DialogPaths, FileNames,
    ::testing::Values(NameCase{"C:\\data\\ab12.apa", "ab12.apa"}, NameCase{"C:\\x.apa", "x.apa"},
                      NameCase{"/home/u/data/ab12.apa", "ab12.apa"}, NameCase{"C:\\data/mixed\\m.zir", "m.zir"},
                      NameCase{"D:/samples\\n.tit", "n.tit"},
                      NameCase{"C:\\data\\old\\", "old\\"},  // a trailing separator stays
                      NameCase{"/data/old/", "old/"}, NameCase{"plain.apa", "plain.apa"}));

// ---- Help loaders -------------------------------------------------------------------

class HelpLoaders : public ::testing::Test {
protected:
    // Each test gets its own folder under the temp directory, named after the test, and App_Path
    // points there so the loaders read their help files from it.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ft_help_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removing the folder first clears files left by an earlier run that never reached
        // TearDown.
        fs::remove_all(dir);
        fs::create_directories(dir);
        s.files.App_Path = dir.string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& content) {
        // Binary mode writes the content byte for byte, so CR LF pairs reach the loader exactly as
        // written.
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    fs::path dir;
    Adatok1 s;
    // Records captions and messages instead of showing them, so the tests can read both back.
    MainRecordingPort port;
};

// This is the message text for a missing FAQ file; the file name sits between two CR pairs.
const std::string kHelpMessageFaq =
    "Error occurred while trying to load a help file. Maybe the start directory (where the SARVEL.EXE is) "
    "does not contain the following file: \r\rsv-faq.txt\r\rThe program is able to run, just the Help will "
    "be incomplete.";

// Both loaders put the whole file into the same control, frmHelp1.txtREF, byte for byte including
// CR LF, quotes and leading blanks, and they succeed without showing a message.
TEST_F(HelpLoaders, WholeFileUnchangedIntoTheHelpText) {
    const std::string faq = "Q: Why?\r\nA: Because.\r\n\r\n  indented \"quoted\", comma\r\n";
    write("sv-faq.txt", faq);
    write("sv-ref.txt", "Ref 1\nRef 2");
    EXPECT_TRUE(ADATOK1::LoadFAQHelp(s, port));
    EXPECT_EQ(port.caption("frmHelp1.txtREF"), faq);
    EXPECT_TRUE(ADATOK1::LoadRefHelp(s, port));
    EXPECT_EQ(port.caption("frmHelp1.txtREF"), "Ref 1\nRef 2");
    EXPECT_TRUE(port.messages.empty());
}

// An empty file still counts as success and replaces the old caption with empty text.
TEST_F(HelpLoaders, EmptyFileGivesEmptyText) {
    write("sv-ref.txt", "");
    port.setCaption("frmHelp1.txtREF", "old");
    EXPECT_TRUE(ADATOK1::LoadRefHelp(s, port));
    EXPECT_EQ(port.caption("frmHelp1.txtREF"), "");
}

// Only sv-faq.txt exists, so loading the reference help fails. It returns false, leaves the
// caption as it was and shows one exclamation box titled SARVEL that names sv-ref.txt.
TEST_F(HelpLoaders, MissingFileKeepsTextAndNamesTheFile) {
    write("sv-faq.txt", "faq");
    port.setCaption("frmHelp1.txtREF", "previous page");
    EXPECT_FALSE(ADATOK1::LoadRefHelp(s, port));
    EXPECT_EQ(port.caption("frmHelp1.txtREF"), "previous page");
    ASSERT_EQ(port.messages.size(), 1u);
    const std::string expected =
        "Error occurred while trying to load a help file. Maybe the start directory (where the SARVEL.EXE "
        "is) does not contain the following file: \r\rsv-ref.txt\r\rThe program is able to run, just the "
        "Help will be incomplete.";
    EXPECT_EQ(port.messages[0], exclamation(expected, std::string("SARVEL")));
}

TEST_F(HelpLoaders, FolderInPlaceOfTheFileIsAnError) {
    // A directory with the file's name is there, so the path exists but cannot be read as a file;
    // the loader reports it with the same message it gives for a missing file.
    fs::create_directories(dir / "sv-faq.txt");
    port.setCaption("frmHelp1.txtREF", "kept");
    EXPECT_FALSE(ADATOK1::LoadFAQHelp(s, port));
    EXPECT_EQ(port.caption("frmHelp1.txtREF"), "kept");
    ASSERT_EQ(port.messages.size(), 1u);
    // The message is checked field by field here, while the previous test compares whole requests
    // built by exclamation.
    EXPECT_EQ(port.messages[0].text, kHelpMessageFaq);
    EXPECT_EQ(port.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(port.messages[0].title, std::optional<std::string>("SARVEL"));
}

}  // namespace
}  // namespace ft
