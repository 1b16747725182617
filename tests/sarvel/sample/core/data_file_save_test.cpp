// Writing sample data files: all grains or the accepted ones, zero-track grains, the
// saved-sample state, the overwrite question and failed saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/data_file_format.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "file_test_support.h"
#include "tests/support/sample_builder.h"

namespace ft {
namespace {

using namespace testing_files;

// Builds samples in memory with SampleBuilder, saves them with SaveDataFile into temporary
// folders, and checks the written bytes together with the messages, captions, enabled menus and
// calls that the recording port keeps, and the state flags. Every file from sample() starts with
// the grain count and a comma, then these four CRLF-ended lines, then one line per grain.
// composeDataFile gives the expected bytes without writing a file. Parameterized suites cover the
// overwrite answers and three kinds of failed save. Each one checks that a declined or failed save
// leaves the in-memory state as it was.
const std::string kLine1 = "\"\",\"3.3 SV version\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
const std::string kLine2 = "\"L\",\"S\",\"P\",\"St\",\"IRR-1\",\"O\",\"D\",\"M\",\"\",\"\",\"\",\"\"\r\n";
// zeta(300, 5), gridArea(100) and rhoD(10, 0) come out as 300,5,100,10, followed by glass and
// mineral; the second rhoD value does not appear.
const std::string kLine3 = "300,5,100,10,\"CN_5\",\"Apatite\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
const std::string kHeadings =
    "\"Ns\",\"Ni\",\"Area\",\"Cl(wt%)\",\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\","
    "\"Goodness\",\"Comment\"\r\n";

// n grains: grain i has Ns 10 i, Ni 20 i, area 5 i, comment "g<i>", nothing else.
std::unique_ptr<Adatok1> sample(int n) {
    // grain(Ns, Ni, area) fills the first three columns. With only a comment set, grain 2 is
    // written as 20,40,10 with eight empty columns and then "g2" in the twelfth, Comment, column.
    testing_support::SampleBuilder b;
    for (int i = 1; i <= n; ++i)
        b.grain(10 * i, 20 * i, static_cast<float>(5 * i))
            .grainValue(&Grain_Record::Gr_Comment, Value("g" + std::to_string(i)));
    return b.header({"L", "S", "P", "St", "IRR-1", "O", "D", "M"})
        .mineral("Apatite")
        .glass("CN_5")
        .zeta(300, 5)
        .rhoD(10, 0)
        .gridArea(100)
        .dataFile("old.apa")
        .edit([](Adatok1& a) { a.flags.Data_Changed = true; })
        .build();
}

// A selected-only file of no grain could never be opened again: refused, nothing written.
TEST(DataFileSave, SelectedOnlyWithEveryGrainDeselectedIsRefused) {
    TempDir dir;
    auto a = sample(3);
    for (int i = 1; i <= 3; ++i) a->grains.Reject_Flag[i] = 1;
    a->grains.N_Accepted = 0;
    a->flags.Save_Selected = true;
    MainRecordingPort port;
    const std::string path = dir.file("none.apa");
    EXPECT_FALSE(ADATOK1::SaveDataFile(*a, port, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text, ADATOK1::kNoSelectedGrainText);
    // The refusal leaves the sample marked as changed and leaves the main window caption unset.
    EXPECT_TRUE(a->flags.Data_Changed);
    EXPECT_EQ(port.caption("frmMain"), "");
    a->flags.Save_Selected = false;  // all grains may still be saved
    EXPECT_TRUE(ADATOK1::SaveDataFile(*a, port, path));
}

TEST(DataFileSave, SelectedOnlyWritesTheAcceptedGrains) {
    TempDir dir;
    auto a = sample(5);
    a->grains.Reject_Flag[2] = 1;
    a->grains.Reject_Flag[4] = 1;
    // N_Accepted is set by hand to match the three unrejected grains 1, 3 and 5, and the file's
    // leading count is 3.
    a->grains.N_Accepted = 3;
    a->flags.Save_Selected = true;
    MainRecordingPort port;
    const std::string path = dir.file("sel.apa");
    a->files.Dlg_File_Name = path;
    ASSERT_TRUE(ADATOK1::SaveDataFile(*a, port, path));
    EXPECT_EQ(readBytes(path), "3," + kLine1 + kLine2 + kLine3 + kHeadings +
                                   "10,20,5,,,,,,,,,\"g1\"\r\n"
                                   "30,60,15,,,,,,,,,\"g3\"\r\n"
                                   "50,100,25,,,,,,,,,\"g5\"\r\n");
    // A successful save clears Save_Selected, which is why the next save without the flag writes
    // all five grains.
    EXPECT_FALSE(a->flags.Save_Selected);
    EXPECT_EQ(a->grains.N_Crystals, 5);  // the rejected grains stay in memory
    EXPECT_EQ(a->grains.Reject_Flag[2], 1);

    // Without the flag every grain is written, rejected ones too.
    const std::string all = dir.file("all.apa");
    ASSERT_TRUE(ADATOK1::SaveDataFile(*a, port, all));
    EXPECT_EQ(readBytes(all), "5," + kLine1 + kLine2 + kLine3 + kHeadings +
                                  "10,20,5,,,,,,,,,\"g1\"\r\n"
                                  "20,40,10,,,,,,,,,\"g2\"\r\n"
                                  "30,60,15,,,,,,,,,\"g3\"\r\n"
                                  "40,80,20,,,,,,,,,\"g4\"\r\n"
                                  "50,100,25,,,,,,,,,\"g5\"\r\n");
}

TEST(DataFileSave, TwentyGrainsFiveRejectedGiveFifteen) {
    TempDir dir;
    auto a = sample(20);
    for (int i : {1, 7, 8, 15, 20}) a->grains.Reject_Flag[i] = 1;
    // Five of twenty grains are rejected, so the leading count is 15.
    a->grains.N_Accepted = 15;
    a->flags.Save_Selected = true;
    MainRecordingPort port;
    const std::string path = dir.file("sel.apa");
    ASSERT_TRUE(ADATOK1::SaveDataFile(*a, port, path));
    const std::string bytes = readBytes(path);
    EXPECT_EQ(bytes.substr(0, 3), "15,");
    int lines = 0;
    // Counts CRLF pairs, stepping 2 past each one: 4 heading lines plus 15 grain lines gives 19.
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 4 + 15);
    // The quotes keep "g1" from matching inside "g14"; g7 is rejected and absent, while g14 is
    // accepted and present.
    EXPECT_EQ(bytes.find("\"g7\""), std::string::npos);
    EXPECT_NE(bytes.find("\"g14\""), std::string::npos);
}

TEST(DataFileSave, ZeroTrackGrainsAreWrittenAsZero) {
    TempDir dir;
    auto a = sample(3);
    a->grains.Gr_Ns[1] = 1E-07;
    a->grains.Gr_Ns[2] = 0.4;  // below 1: written 0, held as a zero-track grain
    a->grains.Gr_Ns[3] = 1;
    MainRecordingPort port;
    const std::string path = dir.file("z.apa");
    ASSERT_TRUE(ADATOK1::SaveDataFile(*a, port, path));
    EXPECT_EQ(readBytes(path), "3," + kLine1 + kLine2 + kLine3 + kHeadings +
                                   "0,20,5,,,,,,,,,\"g1\"\r\n"
                                   "0,40,10,,,,,,,,,\"g2\"\r\n"
                                   "1,60,15,,,,,,,,,\"g3\"\r\n");
    EXPECT_EQ(a->grains.Gr_Ns[1], 1E-07);
    // After the save, 0.4 is held as 1E-07 in memory, while 1E-07 and 1 stay as they were.
    EXPECT_EQ(a->grains.Gr_Ns[2], 1E-07);
    EXPECT_EQ(a->grains.Gr_Ns[3], 1);
}

TEST(DataFileSave, ActivationWritesTheFluence) {
    auto a = sample(1);
    a->calibration.Glass_Name = "Activation";
    a->calibration.Fluence = 0.85;
    a->calibration.Fluence_Err = 0.013;
    const std::string bytes = composeDataFile(*a, false);
    // With the Activation glass, the fluence and its error take the first two places of the third
    // line, where 300,5 would otherwise stand.
    EXPECT_NE(bytes.find("\r\n0.85,0.013,100,10,\"Activation\",\"Apatite\","), std::string::npos);
}

TEST(DataFileSave, TextsCannotBreakTheItems) {
    auto a = sample(1);
    a->header.Locality = "He said \"no\", twice";
    a->grains.Gr_Comment[1] = Value("line1\r\nline2\nline3");
    a->grains.Gr_Shape[1] = Value("\"E\"");
    const std::string bytes = composeDataFile(*a, false);
    // Double quotes inside a text become apostrophes, so no item can end early.
    EXPECT_NE(bytes.find("\"He said 'no', twice\",\"S\""), std::string::npos);
    EXPECT_NE(bytes.find(",\"'E'\","), std::string::npos);
    // Both CRLF and a lone LF become one space each, so the comment stays on its grain's line.
    EXPECT_NE(bytes.find("\"line1 line2 line3\"\r\n"), std::string::npos);
    // And the file reads back with every grain in its place.
    DataFileContent f;
    ASSERT_TRUE(readsAsDataFile(bytes, f));
    ASSERT_EQ(f.grains.size(), 1u);
    // optional[8] is the ninth column after Ns, Ni and Area, which is the Comment heading.
    EXPECT_EQ(f.grains[0].optional[8], Value("line1 line2 line3"));
    EXPECT_EQ(f.header.Locality, "He said 'no', twice");
}

TEST(DataFileSave, SavedSampleState) {
    TempDir dir;
    auto a = sample(2);
    a->flags.Data_State = 3;
    a->flags.Save_Selected = false;
    Second_File_Info& s = a->second;
    s.Locality_2 = "x";
    s.Sample_Code_2 = "x";
    s.Petrography_2 = "x";
    s.Stratigraphy_2 = "x";
    s.Sample_Irr_Code_2 = "x";
    s.Zeta_2 = 7;
    s.Glass_Name_2 = "x";
    s.Mineral_Name_2 = "x";
    s.Rho_D_2 = 3;
    MainRecordingPort port;
    const std::string path = dir.file("new.apa");
    a->files.Dlg_File_Name = "C:\\work\\new.apa";
    ASSERT_TRUE(ADATOK1::SaveDataFile(*a, port, path));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(a->flags.Data_State, 2);
    EXPECT_FALSE(a->flags.Data_Changed);
    // The dialog name and the path both end in new.apa. The label and Data_File_Name show only
    // that name, while the frmMain caption carries the full path.
    EXPECT_EQ(a->files.Data_File_Name, "new.apa");
    EXPECT_EQ(port.caption("lblWhat(0)"), "new.apa");
    EXPECT_EQ(port.caption("frmMain"), "SARVEL : " + path);
    EXPECT_EQ(port.caption("Frame1"), "Apatite");
    EXPECT_EQ(s.Locality_2, "");
    EXPECT_EQ(s.Sample_Code_2, "");
    EXPECT_EQ(s.Petrography_2, "");
    EXPECT_EQ(s.Stratigraphy_2, "");
    EXPECT_EQ(s.Sample_Irr_Code_2, "");
    EXPECT_EQ(s.Zeta_2, 0);
    EXPECT_EQ(s.Glass_Name_2, "");
    EXPECT_EQ(s.Mineral_Name_2, "");
    EXPECT_EQ(s.Rho_D_2, 0);
    // Exactly these five menu items are switched, four of them on and two off.
    const std::map<std::string, bool> menus = {{"mnuFileItem(8)", true},
                                               {"mnuCompareItem(0)", true},
                                               {"mnuCompareItem(3)", true},
                                               {"mnuCompareItem(1)", false},
                                               {"mnuCompareItem(4)", false}};
    EXPECT_EQ(port.enabled, menus);
    ASSERT_FALSE(port.calls.empty());
    EXPECT_EQ(port.calls[0], "repaint");
}

// answer is queued as the reply to the overwrite question, and written is both the expected return
// value and whether the old bytes are replaced.
struct OverwriteCase {
    MsgAnswer answer;
    bool written;
};

class DataFileOverwrite : public ::testing::TestWithParam<OverwriteCase> {};

TEST_P(DataFileOverwrite, AsksBeforeReplacing) {
    TempDir dir;
    auto a = sample(2);
    const std::string path = dir.file("old.apa");
    writeBytes(path, "old bytes");
    MainRecordingPort port;
    port.answers.push_back(GetParam().answer);
    EXPECT_EQ(ADATOK1::SaveDataFile(*a, port, path), GetParam().written);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], overwriteBox());
    // A second sample(2) builds the same data, so composing it gives the bytes an accepted
    // overwrite must write.
    EXPECT_EQ(readBytes(path), GetParam().written ? composeDataFile(*sample(2), false) : "old bytes");
    // Answering No keeps the sample marked as changed; Yes clears the flag.
    EXPECT_EQ(a->flags.Data_Changed, !GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Answers, DataFileOverwrite,
                         ::testing::Values(OverwriteCase{MsgAnswer::No, false}, OverwriteCase{MsgAnswer::Yes, true}));

TEST(DataFileSave, NoQuestionForANewFile) {
    TempDir dir;
    auto a = sample(1);
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::SaveDataFile(*a, port, dir.file("fresh.apa")));
    EXPECT_TRUE(port.messages.empty());
}

// The save fails through a missing parent folder, a folder standing at the target path, or a size
// limit that cuts the write short.
enum class FailKind { MissingFolder, TargetIsFolder, WriteStopsHalfway };

class DataFileFailedSave : public ::testing::TestWithParam<FailKind> {};

TEST_P(DataFileFailedSave, ReportsAndKeepsFileAndState) {
    TempDir dir;
    // Forty grains make the file far longer than the 200-byte limit. Each setting below is one
    // that a successful save would change, so the checks after the switch show that none of them
    // moved.
    auto a = sample(40);
    a->grains.Gr_Ns[3] = 0.4;
    a->grains.Reject_Flag[2] = 1;
    a->grains.N_Accepted = 39;
    a->flags.Save_Selected = true;
    a->flags.Data_State = 3;
    a->second.Locality_2 = "second";
    MainRecordingPort port;
    std::string path;
    // The old file starts with a count and kLine1 like a real data file, so it can be compared
    // byte for byte after the failure.
    const std::string oldBytes = "3," + kLine1 + "old content\r\n";
    bool ok = true;
    switch (GetParam()) {
    case FailKind::MissingFolder:
        path = dir.file("no-such-folder/s.apa");
        ok = ADATOK1::SaveDataFile(*a, port, path);
        EXPECT_FALSE(std::filesystem::exists(path));
        break;
    case FailKind::TargetIsFolder:
        path = dir.file("folder.apa");
        std::filesystem::create_directory(path);
        ok = ADATOK1::SaveDataFile(*a, port, path);
        EXPECT_TRUE(std::filesystem::is_directory(path));
        break;
    case FailKind::WriteStopsHalfway: {
        path = dir.file("kept.apa");
        writeBytes(path, oldBytes);
        // The target already exists, so the overwrite question comes first and is answered Yes,
        // letting the write begin.
        port.answers.push_back(MsgAnswer::Yes);
        // The limit lives only inside this braced case, so it covers just this one save.
        FileSizeLimit limit(200);
        ok = ADATOK1::SaveDataFile(*a, port, path);
        break;
    }
    }
    EXPECT_FALSE(ok);
    ASSERT_FALSE(port.messages.empty());
    // back() is used because in the halfway case the overwrite question comes before the error
    // message.
    EXPECT_EQ(port.messages.back(), saveErrorBox());
    if (GetParam() == FailKind::WriteStopsHalfway) {
        EXPECT_EQ(readBytes(path), oldBytes);
        int files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
        EXPECT_EQ(files, 1);  // no temporary file left behind
    }
    EXPECT_TRUE(a->flags.Data_Changed);
    EXPECT_TRUE(a->flags.Save_Selected);
    EXPECT_EQ(a->flags.Data_State, 3);
    EXPECT_EQ(a->second.Locality_2, "second");
    // The failed save did not turn 0.4 into 1E-07.
    EXPECT_EQ(a->grains.Gr_Ns[3], 0.4);
    EXPECT_EQ(port.caption("frmMain"), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, DataFileFailedSave,
                         ::testing::Values(FailKind::MissingFolder, FailKind::TargetIsFolder,
                                           FailKind::WriteStopsHalfway));

}  // namespace
}  // namespace ft
