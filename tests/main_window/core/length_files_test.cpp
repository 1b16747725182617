// Track-length files: both readers on fixture files (tests/data/lengths), their
// failures and messages, and closing the length set.
#include <gtest/gtest.h>

#include <string>

#include "common/core/close_all.h"
#include "common/core/recording_port.h"
#include "main_window/core/length_files.h"

using namespace ft;

namespace {

// Builds the path of a fixture in the lengths folder under FT_TEST_DATA_DIR; the file name alone
// is what a successful load stores as Len_File_Name.
std::string fixture(const char* name) { return std::string(FT_TEST_DATA_DIR) + "/lengths/" + name; }

// One stage-file case: the fixture, the reader's expected return value, the first lengths it
// should store in order, and the count it should leave in N_Lengths.
struct StageCase {
    const char* file;
    bool ok;
    std::vector<double> first;  // the first lengths read
    int n;
};
class StageReader : public ::testing::TestWithParam<StageCase> {};

// Each case checks the return value, the count and the leading lengths. A repaint is the first
// call on success and failure alike. Success shows no message and stores the bare file name.
// Failure shows exactly one message, naming the full path.
TEST_P(StageReader, LengthsFromTheFifthColumn) {
    const StageCase c = GetParam();
    Adatok1 a;
    RecordingPort port;
    const std::string path = fixture(c.file);
    EXPECT_EQ(ADATOK1::LoadStageLengthFile(a, port, path), c.ok) << c.file;
    EXPECT_EQ(a.lengths.N_Lengths, c.n) << c.file;
    // The length arrays start at index 1, so first[0] (12.5 for stage.txt) is compared with
    // Len_Value[1].
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(a.lengths.Len_Value[i + 1], c.first[i]) << c.file << i;
    // Stage files fill only Len_Value, so the first kinetic parameter stays empty.
    EXPECT_EQ(a.lengths.Len_KinPar[1], "");
    EXPECT_EQ(port.calls.front(), "repaint");
    if (c.ok) {
        EXPECT_TRUE(port.messages.empty());
        EXPECT_EQ(a.files.Len_File_Name, c.file);
    } else {
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].text,
                  "Error occurred while trying to load file: " + path + " , please retry or check the file.");
        // No title is passed, and the port falls back to the program's name.
        EXPECT_EQ(port.messages[0].title, std::nullopt);  // the program's name
        EXPECT_EQ(port.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(a.files.Len_File_Name, "");
    }
}

// stage_301.txt returns false yet keeps its first 300 lengths, so N_Lengths is 300 on a failed
// load.
INSTANTIATE_TEST_SUITE_P(
    Files, StageReader,
    ::testing::Values(
        // Lines with fewer than four TABs give 0 and count; "15.5abc" reads as 15.5.
        StageCase{"stage.txt", true, {12.5, 14.25, 9, 0, 15.5}, 5},
        StageCase{"stage_lf.txt", true, {12.5, 14.25, 9, 0, 15.5}, 5},
        StageCase{"stage_cr.txt", true, {12.5, 14.25, 9, 0, 15.5}, 5},
        StageCase{"stage_300.txt", true, {10.5, 11, 11.5}, 300},
        // A 301st length is not stored: the 300 before it stay.
        StageCase{"stage_301.txt", false, {10.5, 11, 11.5}, 300},
        StageCase{"stage_no_heading.txt", false, {}, 0},
        StageCase{"stage_cut_heading.txt", false, {}, 0},
        StageCase{"no_such_file.txt", false, {}, 0}));

struct AftCase {
    const char* file;
    bool ok;
    int n;
};
class AftSolveReader : public ::testing::TestWithParam<AftCase> {};

// Unlike the stage reader, every failure, including a 301st track, leaves N_Lengths at 0. The
// message carries the title "SARVEL", and no file name is stored.
TEST_P(AftSolveReader, AllOrNothing) {
    const AftCase c = GetParam();
    Adatok1 a;
    RecordingPort port;
    const std::string path = fixture(c.file);
    EXPECT_EQ(ADATOK1::LoadAFTSolveLengthFile(a, port, path), c.ok) << c.file;
    EXPECT_EQ(a.lengths.N_Lengths, c.n);
    if (c.ok) {
        EXPECT_TRUE(port.messages.empty());
        EXPECT_EQ(a.files.Len_File_Name, c.file);
    } else {
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].text,
                  "Error occurred while trying to open AFTSolve file: " + path + " , please retry or check the file.");
        EXPECT_EQ(port.messages[0].title, std::optional<std::string>("SARVEL"));
        EXPECT_EQ(a.files.Len_File_Name, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, AftSolveReader,
                         ::testing::Values(AftCase{"aftsolve.len", true, 4}, AftCase{"aftsolve_300.len", true, 300},
                                           AftCase{"aftsolve_301.len", false, 0},
                                           AftCase{"aftsolve_empty_end.len", false, 0},
                                           AftCase{"aftsolve_one_tab.len", false, 0},
                                           AftCase{"no_such_file.len", false, 0}));

// Each line gives a length, a kinetic parameter and an angle, the last two kept as text. An empty
// or absent field reads as "0", as track 2's parameter and track 3's angle show.
TEST(AftSolveReader, ThreeFieldsPerTrack) {
    Adatok1 a;
    RecordingPort port;
    ASSERT_TRUE(ADATOK1::LoadAFTSolveLengthFile(a, port, fixture("aftsolve.len")));
    const Length_Data& d = a.lengths;
    EXPECT_EQ(d.Len_Value[1], 12.5);
    EXPECT_EQ(d.Len_KinPar[1], "2.1");
    EXPECT_EQ(d.Len_Angle[1], "35");
    EXPECT_EQ(d.Len_Value[2], 14);
    EXPECT_EQ(d.Len_KinPar[2], "0");  // empty field between two TABs
    EXPECT_EQ(d.Len_Angle[2], "60.5");
    EXPECT_EQ(d.Len_Angle[3], "0");
    EXPECT_EQ(d.Len_Value[4], 16);
    EXPECT_EQ(d.Len_Angle[4], "10");  // a fourth field is not part of the angle
}

// When the main window's caption already names this path, the reader refuses it: it returns false,
// reads nothing and shows no message.
TEST(AftSolveReader, TheLoadedSampleFileIsNotReadAsLengths) {
    Adatok1 a;
    RecordingPort port;
    const std::string path = fixture("aftsolve.len");
    port.captions["frmMain"] = "SARVEL : " + path;
    EXPECT_FALSE(ADATOK1::LoadAFTSolveLengthFile(a, port, path));
    EXPECT_EQ(a.lengths.N_Lengths, 0);
    EXPECT_TRUE(port.messages.empty());
}

// Fills the lengths, histogram, mean, comment, panel labels and menu caption, then checks that
// closing puts each of them back. Values and histogram bins return to 0, the mean to "0", and
// texts to empty. The menu item reads "&Load Length File" again, and the picture and options frame
// are hidden.
TEST(CloseLengthFile, EmptiesTheSetAndThePanel) {
    Adatok1 a;
    RecordingPort port;
    ASSERT_TRUE(ADATOK1::LoadAFTSolveLengthFile(a, port, fixture("aftsolve.len")));
    a.lengthPlot.Len_Hist[13] = 2;
    a.lengthPlot.Len_Max_Count = 2;
    a.lengthPlot.Len_Mean = "13.2";
    a.lengths.Len_Comment = "etched 20 s";
    port.captions["lblLENn"] = "n: 4";
    port.captions["mnuFileItem(14)"] = "x";
    ADATOK1::CloseLengthFile(a, port);
    EXPECT_EQ(a.lengths.N_Lengths, 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.lengths.Len_Value[i], 0);
        EXPECT_EQ(a.lengths.Len_KinPar[i], "");
        EXPECT_EQ(a.lengths.Len_Angle[i], "");
    }
    EXPECT_EQ(a.lengthPlot.Len_Hist[13], 0);
    EXPECT_EQ(a.lengthPlot.Len_Max_Count, 0);
    EXPECT_EQ(a.lengthPlot.Len_Mean, "0");
    EXPECT_EQ(a.files.Len_File_Name, "");
    EXPECT_EQ(a.lengths.Len_Comment, "");
    for (const char* l : {"lblLENaver", "lblLENn", "lblLENse", "lblLENfile"}) EXPECT_EQ(port.captions[l], "") << l;
    EXPECT_EQ(port.captions["mnuFileItem(14)"], "&Load Length File");
    EXPECT_FALSE(port.visible["pictLen"]);
    EXPECT_FALSE(port.visible["frmLenOptions"]);

    // Again with nothing loaded: the labels and the menu are reset all the same.
    RecordingPort again;
    again.captions["lblLENfile"] = "old.len";
    ADATOK1::CloseLengthFile(a, again);
    EXPECT_EQ(again.captions["lblLENfile"], "");
    EXPECT_EQ(again.captions["mnuFileItem(14)"], "&Load Length File");
}

}  // namespace
