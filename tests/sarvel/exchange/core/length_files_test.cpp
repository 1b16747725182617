// Track-length files: both readers on fixture files (tests/data/lengths), their
// failures and messages, and closing the length set.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sarvel/sample/core/close_all.h"
#include "sarvel/exchange/core/length_files.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

using namespace ft;

namespace {

// Fixture files sit in the lengths folder under FT_TEST_DATA_DIR. A name that is not there gives
// the path of a missing file.
std::string fixture(const char* name) { return std::string(FT_TEST_DATA_DIR) + "/lengths/" + name; }

// ok is the expected return and n the expected N_Lengths. first holds the values expected in
// Len_Value from slot 1 on.
struct StageCase {
    const char* file;
    bool ok;
    std::vector<double> first;  // the first lengths read
    int n;
};
class StageReader : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageReader, LengthsFromTheFifthColumn) {
    const StageCase c = GetParam();
    Adatok1 a;
    MainRecordingPort port;
    const std::string path = fixture(c.file);
    EXPECT_EQ(ADATOK1::LoadStageLengthFile(a, port, path), c.ok) << c.file;
    EXPECT_EQ(a.lengths.N_Lengths, c.n) << c.file;
    // Len_Value is used from index 1, so the i-th expected value is compared with slot i + 1.
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(a.lengths.Len_Value[i + 1], c.first[i]) << c.file << i;
    // The stage format carries no kinetic parameter, so slot 1 stays empty whether the read is
    // taken or refused.
    EXPECT_EQ(a.lengths.Len_KinPar[1], "");
    // The reader repaints before anything else, on success and on failure alike.
    EXPECT_EQ(port.calls.front(), "repaint");
    if (c.ok) {
        EXPECT_TRUE(port.messages.empty());
        // Only the file name is kept, not the folder part of the path.
        EXPECT_EQ(a.files.Len_File_Name, c.file);
    } else {
        ASSERT_EQ(port.messages.size(), 1u);
        // The text holds the full path, then a blank before the comma.
        EXPECT_EQ(port.messages[0].text,
                  "Error occurred while trying to load file: " + path + " , please retry or check the file.");
        EXPECT_EQ(port.messages[0].title, std::nullopt);  // the program's name
        EXPECT_EQ(port.messages[0].icon, MsgIcon::Exclamation);
        // A refused read leaves the length file name empty.
        EXPECT_EQ(a.files.Len_File_Name, "");
    }
}

// The first three files differ only in their line ends (CRLF, LF, CR) and must give the same five
// lengths. For refusals listed with zeros, the slots are checked to show that no value read before
// the failure was kept.
INSTANTIATE_TEST_SUITE_P(
    Files, StageReader,
    ::testing::Values(
        // Lines with fewer than four TABs give 0 and count; "15.5abc" reads as 15.5.
        StageCase{"stage.txt", true, {12.5, 14.25, 9, 0, 15.5}, 5},
        StageCase{"stage_lf.txt", true, {12.5, 14.25, 9, 0, 15.5}, 5},
        StageCase{"stage_cr.txt", true, {12.5, 14.25, 9, 0, 15.5}, 5},
        StageCase{"stage_300.txt", true, {10.5, 11, 11.5}, 300},
        // A 301st length refuses the whole file: none of the 300 before it is taken.
        StageCase{"stage_301.txt", false, {0, 0, 0}, 0},
        StageCase{"stage_no_heading.txt", false, {}, 0},
        StageCase{"stage_cut_heading.txt", false, {}, 0},
        StageCase{"no_such_file.txt", false, {}, 0},
        // 1e400 is beyond the double range; a heading without lengths is no length set;
        // 2 x 1.5e308 overflows the sum, 1e200 and -1e200 the sum of squares.
        StageCase{"stage_beyond_range.txt", false, {0, 0}, 0},
        StageCase{"stage_no_lengths.txt", false, {}, 0},
        StageCase{"stage_sum_overflow.txt", false, {0, 0}, 0},
        StageCase{"stage_squares_overflow.txt", false, {0, 0}, 0}));

// n is the expected N_Lengths. The AftSolve reader keeps either the whole file or nothing.
struct AftCase {
    const char* file;
    bool ok;
    int n;
};
class AftSolveReader : public ::testing::TestWithParam<AftCase> {};

TEST_P(AftSolveReader, AllOrNothing) {
    const AftCase c = GetParam();
    Adatok1 a;
    MainRecordingPort port;
    const std::string path = fixture(c.file);
    EXPECT_EQ(ADATOK1::LoadAFTSolveLengthFile(a, port, path), c.ok) << c.file;
    EXPECT_EQ(a.lengths.N_Lengths, c.n);
    if (c.ok) {
        EXPECT_TRUE(port.messages.empty());
        EXPECT_EQ(a.files.Len_File_Name, c.file);
    } else {
        ASSERT_EQ(port.messages.size(), 1u);
        // Unlike the stage reader, this message says "open AFTSolve file" and carries the
        // program's name as an explicit title.
        EXPECT_EQ(port.messages[0].text,
                  "Error occurred while trying to open AFTSolve file: " + path + " , please retry or check the file.");
        EXPECT_EQ(port.messages[0].title, std::optional<std::string>("SARVEL"));
        EXPECT_EQ(a.files.Len_File_Name, "");
    }
}

// Every refused file must leave N_Lengths at 0, even when the fault lies after many good tracks,
// as in the 301-track file.
INSTANTIATE_TEST_SUITE_P(Files, AftSolveReader,
                         ::testing::Values(AftCase{"aftsolve.len", true, 4}, AftCase{"aftsolve_300.len", true, 300},
                                           AftCase{"aftsolve_301.len", false, 0},
                                           AftCase{"aftsolve_empty_end.len", false, 0},
                                           AftCase{"aftsolve_one_tab.len", false, 0},
                                           AftCase{"no_such_file.len", false, 0},
                                           AftCase{"aftsolve_beyond_range.len", false, 0},
                                           AftCase{"aftsolve_kinpar_beyond.len", false, 0},
                                           AftCase{"aftsolve_angle_beyond.len", false, 0},
                                           AftCase{"aftsolve_empty.len", false, 0},
                                           AftCase{"aftsolve_sum_overflow.len", false, 0},
                                           AftCase{"aftsolve_squares_overflow.len", false, 0}));

// A read error after a good file: the set, its tracks and its file name stay, and the
// reader touches neither menus nor panel (only its repaint and its message).
struct KeepCase {
    // stage picks the reader and its good fixture. bad names the file that must fail after it.
    bool stage;
    const char* bad;
};
// Lets gtest print a case as its bad file name in the test output.
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.bad; }
class FailedReadKeepsTheLoadedSet : public ::testing::TestWithParam<KeepCase> {};

TEST_P(FailedReadKeepsTheLoadedSet, LengthsAndFileNameStay) {
    const KeepCase c = GetParam();
    // Both readers share one signature, so the conditional yields a plain function pointer.
    const auto load = c.stage ? ADATOK1::LoadStageLengthFile : ADATOK1::LoadAFTSolveLengthFile;
    Adatok1 a;
    MainRecordingPort good;
    // The good read uses its own port, so the port below records only the failing read.
    ASSERT_TRUE(load(a, good, fixture(c.stage ? "stage.txt" : "aftsolve.len")));
    // A full copy of the set, taken so that every array can be compared after the refusal.
    const Length_Data before = a.lengths;
    const std::string name = a.files.Len_File_Name;

    MainRecordingPort port;
    EXPECT_FALSE(load(a, port, fixture(c.bad)));
    ASSERT_EQ(port.messages.size(), 1u);
    // The repaint is the only call, so a failing read neither resets nor redraws anything else.
    EXPECT_EQ(port.calls, std::vector<std::string>{"repaint"});
    EXPECT_TRUE(port.enabled.empty());
    EXPECT_TRUE(port.visible.empty());
    EXPECT_TRUE(port.captions.empty());
    EXPECT_EQ(a.files.Len_File_Name, name);
    EXPECT_EQ(a.lengths.N_Lengths, before.N_Lengths);
    EXPECT_EQ(a.lengths.Len_Value, before.Len_Value);
    EXPECT_EQ(a.lengths.Len_KinPar, before.Len_KinPar);
    EXPECT_EQ(a.lengths.Len_Angle, before.Len_Angle);
}

// Each reader gets a count overflow, a format error, a range error, an overflow and a missing
// file. Every one must leave the set from the good file in place.
INSTANTIATE_TEST_SUITE_P(
    Files, FailedReadKeepsTheLoadedSet,
    ::testing::Values(KeepCase{true, "stage_301.txt"}, KeepCase{true, "stage_no_heading.txt"},
                      KeepCase{true, "stage_beyond_range.txt"}, KeepCase{true, "stage_no_lengths.txt"},
                      KeepCase{true, "stage_squares_overflow.txt"}, KeepCase{true, "no_such_file.txt"},
                      KeepCase{false, "aftsolve_301.len"}, KeepCase{false, "aftsolve_one_tab.len"},
                      KeepCase{false, "aftsolve_beyond_range.len"}, KeepCase{false, "aftsolve_empty.len"},
                      KeepCase{false, "aftsolve_sum_overflow.len"}, KeepCase{false, "no_such_file.len"}));

// A good file after a larger one: only the new tracks remain, the rest is emptied.
TEST(LengthReaders, ASmallerSetEmptiesTheTracksBeyondIt) {
    // The loads go 4, 5, 300, then 4 tracks across both readers, so the last read must clear the
    // slots left by the 300-track set.
    Adatok1 a;
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::LoadAFTSolveLengthFile(a, port, fixture("aftsolve.len")));
    ASSERT_TRUE(ADATOK1::LoadStageLengthFile(a, port, fixture("stage.txt")));
    ASSERT_TRUE(ADATOK1::LoadAFTSolveLengthFile(a, port, fixture("aftsolve_300.len")));
    ASSERT_TRUE(ADATOK1::LoadAFTSolveLengthFile(a, port, fixture("aftsolve.len")));
    EXPECT_EQ(a.lengths.N_Lengths, 4);
    // The fourth track of aftsolve.len is 16. Slot 5 and the angle in slot 300 belong only to the
    // earlier, larger set, so they must now be empty.
    EXPECT_EQ(a.lengths.Len_Value[4], 16);
    EXPECT_EQ(a.lengths.Len_Value[5], 0);
    EXPECT_EQ(a.lengths.Len_KinPar[5], "");
    EXPECT_EQ(a.lengths.Len_Angle[300], "");
    // A stage read after an AftSolve one also empties the kinetic parameters and angles inside its
    // own count.
    ASSERT_TRUE(ADATOK1::LoadStageLengthFile(a, port, fixture("stage.txt")));
    EXPECT_EQ(a.lengths.Len_KinPar[1], "");  // the stage format has no kinetic parameter
    EXPECT_EQ(a.lengths.Len_Angle[4], "");
}

TEST(AftSolveReader, ThreeFieldsPerTrack) {
    Adatok1 a;
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::LoadAFTSolveLengthFile(a, port, fixture("aftsolve.len")));
    const Length_Data& d = a.lengths;
    // Values are stored as numbers, kinetic parameters and angles as the text of their fields. The
    // columns run value, kinetic parameter, angle.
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

TEST(AftSolveReader, TheLoadedSampleFileIsNotReadAsLengths) {
    Adatok1 a;
    MainRecordingPort port;
    const std::string path = fixture("aftsolve.len");
    // A main caption naming this path marks it as the loaded sample file. The reader then refuses
    // without a message and reads no lengths.
    port.captions["frmMain"] = "SARVEL : " + path;
    EXPECT_FALSE(ADATOK1::LoadAFTSolveLengthFile(a, port, path));
    EXPECT_EQ(a.lengths.N_Lengths, 0);
    EXPECT_TRUE(port.messages.empty());
}

TEST(CloseLengthFile, EmptiesTheSetAndThePanel) {
    Adatok1 a;
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::LoadAFTSolveLengthFile(a, port, fixture("aftsolve.len")));
    // Plot, comment and label values are set by hand to show that closing clears more than the
    // tracks.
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
    // The mean is reset to the text "0", not to an empty string.
    EXPECT_EQ(a.lengthPlot.Len_Mean, "0");
    EXPECT_EQ(a.files.Len_File_Name, "");
    EXPECT_EQ(a.lengths.Len_Comment, "");
    for (const char* l : {"lblLENaver", "lblLENn", "lblLENse", "lblLENfile"}) EXPECT_EQ(port.captions[l], "") << l;
    // The menu item goes back to its load caption, and both length panels are hidden.
    EXPECT_EQ(port.captions["mnuFileItem(14)"], "&Load Length File");
    EXPECT_FALSE(port.visible["pictLen"]);
    EXPECT_FALSE(port.visible["frmLenOptions"]);

    // Again with nothing loaded: the labels and the menu are reset all the same.
    MainRecordingPort again;
    again.captions["lblLENfile"] = "old.len";
    // a is already closed here, so only the new port shows what a second close does.
    ADATOK1::CloseLengthFile(a, again);
    EXPECT_EQ(again.captions["lblLENfile"], "");
    EXPECT_EQ(again.captions["mnuFileItem(14)"], "&Load Length File");
}

}  // namespace
