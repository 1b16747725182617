/*
 * Covers crystal selection and writing the selected grains. markCrystalByNumber and
 * markAllCrystals set reject flags, and finishCrystalSelection counts them and redraws through the
 * port. cmdSave2_Click offers a file name through the supplied chooser, asks before overwriting,
 * writes only accepted grains and updates the flags. MainRecordingPort records messages,
 * visibility and calls, and queues message-box answers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sarvel/sample/core/data_file.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/sample_builder.h"
#include "sarvel/editor/core/crystal_selection.h"
#include "sarvel/editor/core/save_selected.h"

namespace ft {
namespace {

// n grains: grain i has Ns 10 i, Ni 20 i and area 5.
std::unique_ptr<Adatok1> grains(int n) {
    // Built through SampleBuilder with a complete header and calibration, so only the grain data
    // varies between cases.
    std::vector<testing_support::GrainRow> rows;
    for (int i = 1; i <= n; ++i) rows.push_back({10.0 * i, 20.0 * i, 5.0f});
    return testing_support::SampleBuilder()
        .header({"L", "S", "P", "St", "IRR-1", "O", "D", "M"})
        .mineral("Apatite")
        .glass("CN_5")
        .zeta(300, 5)
        .rhoD(10, 5000)
        .gridArea(100)
        .grains(rows)
        .build();
}

struct NumberCase {
    const char* box;
    int grain;  // 0: refused
};

class CrystalByNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CrystalByNumberTest, RoundsToTheNearestAndRefusesOutsideTheRange) {
    auto a = grains(25);
    const auto message = markCrystalByNumber(*a, GetParam().box, true);
    int flagged = 0;
    for (int i = 1; i <= 25; ++i)
        if (a->grains.Reject_Flag[i] == 1) flagged = i;
    EXPECT_EQ(flagged, GetParam().grain);
    if (GetParam().grain == 0) {
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, "Crystal number must be between 1 and 25");
    } else {
        EXPECT_FALSE(message.has_value());
    }
    EXPECT_EQ(a->grains.N_Accepted, 25);  // counted by OK
}

INSTANTIATE_TEST_SUITE_P(Box, CrystalByNumberTest,
                         ::testing::Values(NumberCase{"3", 3}, NumberCase{"3.5", 4}, NumberCase{"2.5", 2},
                                           NumberCase{"2.6", 3}, NumberCase{"25", 25}, NumberCase{"26", 0},
                                           NumberCase{"0", 0}, NumberCase{"", 0}, NumberCase{"x", 0},
                                           NumberCase{"25.4", 0}));

// With nothing accepted, finishing refuses with kTooManyRejected and leaves Recalc_Pending unset.
// After grains 4 and 9 are accepted it passes, sets Recalc_Pending, shows Line3 and ends by
// redrawing the XY plot.
TEST(CrystalSelection, OkRefusesBelowTwoThenPasses) {
    auto a = grains(25);
    MainRecordingPort port;
    markAllCrystals(*a, false);
    EXPECT_EQ(a->grains.N_Accepted, 0);
    EXPECT_FALSE(finishCrystalSelection(*a, port));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], exclamation(kTooManyRejected));
    EXPECT_FALSE(a->flags.Recalc_Pending);
    markCrystalByNumber(*a, "4", false);
    markCrystalByNumber(*a, "9", false);
    EXPECT_TRUE(finishCrystalSelection(*a, port));
    EXPECT_EQ(a->grains.N_Accepted, 2);
    EXPECT_TRUE(a->flags.Recalc_Pending);
    EXPECT_TRUE(port.visible.at("Line3"));
    EXPECT_EQ(port.calls.back(), "XYplot");
}

// Selecting all clears grain 2's earlier flag, so all 5 are accepted and both mark lines are
// hidden.
TEST(CrystalSelection, SelectAllHidesTheMarks) {
    auto a = grains(5);
    a->grains.Reject_Flag[2] = 1;
    MainRecordingPort port;
    markAllCrystals(*a, true);
    EXPECT_TRUE(finishCrystalSelection(*a, port));
    EXPECT_EQ(a->grains.N_Accepted, 5);
    EXPECT_FALSE(port.visible.at("Line3"));
    EXPECT_FALSE(port.visible.at("Line4"));
}

struct SaveFixture {
    // Each fixture gets its own folder, emptied on construction and removed on destruction, so
    // cases don't see each other's files. Grain 2 is rejected, leaving 4 accepted, and box 0 holds
    // the text that becomes the new locality.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "ft_editor_save_selected";
    std::unique_ptr<Adatok1> a = grains(5);
    MainRecordingPort port;
    EditorFields f;
    SaveFixture() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        a->grains.Reject_Flag[2] = 1;
        a->grains.N_Accepted = 4;
        a->files.File_Ext = "zir";
        a->files.Default_Path = dir.string();
        a->flags.Save_Selected = true;
        a->flags.Data_Changed = false;
        f.txtInp = {"only euhedral", "S-sel", "St", "P", "", "", "", "", "", "", "", "", ""};
    }
    ~SaveFixture() { std::filesystem::remove_all(dir); }
};

TEST(SaveSelected, WritesOnlyTheAcceptedGrainsAndKeepsMemoryWhole) {
    SaveFixture s;
    std::string offered, folder;
    // Grain i is written starting with 10i,20i, so "20,40," would be grain 2 and "30,60," is grain
    // 3. The file gets only the accepted grains, while memory keeps all 5 with their flags.
    // Data_Changed is set because memory and file now differ.
    const auto outcome = cmdSave2_Click(*s.a, s.port, s.f, [&](const std::string& name, const std::string& dir) {
        offered = name;
        folder = dir;
        return std::optional<std::string>((s.dir / name).string());
    });
    EXPECT_EQ(outcome, SaveSelectedOutcome::Written);
    EXPECT_EQ(offered, "selected.zir");
    EXPECT_EQ(folder, s.dir.string());
    std::ifstream in(s.dir / "selected.zir", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("only euhedral"), std::string::npos);
    EXPECT_EQ(text.str().find("\r\n20,40,"), std::string::npos);  // grain 2 is not in the file
    EXPECT_NE(text.str().find("\r\n30,60,"), std::string::npos);
    EXPECT_EQ(s.a->grains.N_Crystals, 5);
    EXPECT_EQ(s.a->grains.Reject_Flag[2], 1.0f);
    EXPECT_EQ(s.a->header.Locality, "only euhedral");
    EXPECT_FALSE(s.a->flags.Save_Selected);
    EXPECT_TRUE(s.a->flags.Data_Changed);  // memory holds a grain the file does not
}

TEST(SaveSelected, ACancelledDialogShowsTheErrorAndClearsTheFlag) {
    SaveFixture s;
    // An empty optional from the chooser counts as cancelled. It shows the error with the "SARVEL
    // " caption, clears Save_Selected and writes nothing.
    const auto outcome = cmdSave2_Click(*s.a, s.port, s.f, [](const std::string&, const std::string&) {
        return std::optional<std::string>();
    });
    EXPECT_EQ(outcome, SaveSelectedOutcome::Cancelled);
    ASSERT_EQ(s.port.messages.size(), 1u);
    EXPECT_EQ(s.port.messages[0],
              exclamation("Error encountered while trying to save the 'selected' file, please retry.", "SARVEL "));
    EXPECT_FALSE(s.a->flags.Save_Selected);
    EXPECT_TRUE(std::filesystem::is_empty(s.dir));
}

TEST(SaveSelected, NoToOverwriteWritesNothingAndClearsTheFlag) {
    SaveFixture s;
    { std::ofstream(s.dir / "selected.zir") << "keep"; }
    // The queued No answers the overwrite question. The file keeps "keep", and Data_Changed stays
    // false because nothing was written.
    s.port.answers.push_back(MsgAnswer::No);
    const auto outcome = cmdSave2_Click(*s.a, s.port, s.f, [&](const std::string& name, const std::string&) {
        return std::optional<std::string>((s.dir / name).string());
    });
    EXPECT_EQ(outcome, SaveSelectedOutcome::NotWritten);
    EXPECT_FALSE(s.a->flags.Save_Selected);
    EXPECT_FALSE(s.a->flags.Data_Changed);
    std::ifstream in(s.dir / "selected.zir");
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");
}

TEST(SaveSelected, EveryGrainDeselectedIsRefusedBeforeTheDialog) {
    SaveFixture s;
    // With every grain rejected, the refusal comes before the chooser, so the lambda never runs
    // and the folder stays empty.
    for (int i = 1; i <= 5; ++i) s.a->grains.Reject_Flag[i] = 1;
    s.a->grains.N_Accepted = 0;
    bool asked = false;
    const auto outcome = cmdSave2_Click(*s.a, s.port, s.f, [&](const std::string&, const std::string&) {
        asked = true;
        return std::optional<std::string>();
    });
    EXPECT_EQ(outcome, SaveSelectedOutcome::Refused);
    EXPECT_FALSE(asked);
    ASSERT_EQ(s.port.messages.size(), 1u);
    EXPECT_EQ(s.port.messages[0].text, ADATOK1::kNoSelectedGrainText);
    EXPECT_TRUE(std::filesystem::is_empty(s.dir));
}

}  // namespace
}  // namespace ft
