/*
 * Tests the settings file reader and writer against the Adatok1 model. The reader takes a CR LF
 * text of values and labels into its settings, calibration and files records, and the writer must
 * give back the same bytes. Fixtures start from kTypical and are changed by text substitution
 * through replaced. Each case feeds the bytes through readSettingsFile and settingsFileContent, or
 * through the ADATOK1 procedures with a MainRecordingPort, whose messages, visible windows, queued
 * answers and calls are then checked. Broken, negative, missing and unwritable files must give
 * exactly one message box and leave the stated model state.
 */
#include "sarvel/sample/core/settings_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/negative_settings_cases.h"
#include "file_test_support.h"

namespace ft {
namespace {

using namespace testing_files;

const std::string kReserve = "0,\"Reserve\"\r\n";

// A settings file as the writer lays it out: values, labels, CR LF.
const std::string kTypical =
    "\"C:\\data\\ft\",\"Default Path\"\r\n"
    "100,\"Microscope grid size\"\r\n"
    "1,\"Zeta from DATA / SETTING files: 0 / 1\"\r\n"
    "8.46,\"Lambda F\"\r\n"
    "0.06,\"Lambda F error\"\r\n"
    "109.5,125,98\r\n"
    "115,132,103\r\n"
    "350,0,0\r\n"
    "0,0,0\r\n"
    "114,130.25,102\r\n"
    "0,0,0\r\n"
    "3,3.5,2\r\n"
    "3,3,3\r\n"
    "6,0,0\r\n"
    "0,0,0\r\n"
    "3,3,3\r\n"
    "0,0,0.75\r\n"
    "1,\"Age calculation prompt\"\r\n"
    "0,\"Wieghted ages too\"\r\n"
    "2.5,\"Bar width\"\r\n"
    "1,\"Old side of the age spectrum\"\r\n"
    "0,\"Linear or logaritmic age spectrum\"\r\n"
    "2,\"Frequency or cumulative age spectrum\"\r\n"
    "\"IRMM_540R\",\"Name of the preferred U-glass\"\r\n"
    "39,37,12.17,15.11,37.38,0.823,\"U in glasses\"\r\n"
    "0.98,0.9,0.95,\"Ratio of ranges\"\r\n"
    "7,5,6.4,\"U-constants for activation method\"\r\n"
    "2,\"Radial plot age line 0=none; 1=dashed; 2=solid\"\r\n"
    "1,\"Radial plot points labelled=1; not=0\"\r\n"
    "0.6,\"Geometry factor\"\r\n" +
    kReserve + kReserve + kReserve + kReserve + kReserve + kReserve + kReserve +
    "\"Lab A, room 3, 2024\",\"Comments\"\r\n"
    "\"IRR-1\",5210\r\n"
    "\"IRR-2\",4852.5\r\n"
    "\"IRR-1\",6044\r\n";

// Replaces only the first occurrence of from. A pattern that is not found fails the running test
// and returns s unchanged, so a mistyped fixture edit cannot pass silently as an unchanged file.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// The fixed part alone: no irradiation, empty texts, exponent forms.
const std::string kBare = replaced(
    replaced(replaced(replaced(kTypical.substr(0, kTypical.find("\"IRR-1\"")),
                               "\"IRMM_540R\",", "\"\","),
                      "\"Lab A, room 3, 2024\"", "\"\""),
             "0.06,\"Lambda F error\"", "1E-06,\"Lambda F error\""),
    "\"C:\\data\\ft\",", "\"\",");

// Zeta cells left empty, as a lab writes them for the pairs it has no zeta of.
const std::string kEmptyZetaCells = replaced(
    replaced(replaced(replaced(kTypical, "109.5,125,98\r\n", "109.5,,98\r\n"), "350,0,0\r\n", "355,,\r\n"),
             "0,0,0\r\n114", ",,\r\n114"),
    "6,0,0\r\n", "6,,\r\n");

// Appends n pairs "I0",1000 up to "I<n-1>",<999+n> to the pair-less kBare, so n pairs give
// Irr_Last n - 1: 301 pairs give 300, and 302 pairs are the broken case.
std::string manyPairs(int n) {
    std::string s = kBare;
    for (int i = 0; i < n; ++i) s += "\"I" + std::to_string(i) + "\"," + std::to_string(1000 + i) + "\r\n";
    return s;
}

// irrLast is the index of the last irradiation pair the read must report, -1 when the file has
// none.
struct RoundTripCase {
    const char* name;
    std::string bytes;
    int irrLast;
};

class SettingsRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The file is read, formatted back in memory, and then written to a new file by the writer
// procedure; all three must agree byte for byte with the input.
TEST_P(SettingsRoundTrip, ReadThenWriteGivesTheSameBytes) {
    TempDir dir;
    const std::string in = dir.file("in.set");
    writeBytes(in, GetParam().bytes);
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, in));
    EXPECT_EQ(a.settings.Irr_Last, GetParam().irrLast);
    EXPECT_EQ(settingsFileContent(a), GetParam().bytes);

    // And through the writer procedure into a new file.
    MainRecordingPort port;
    const std::string out = dir.file("out.set");
    ASSERT_TRUE(ADATOK1::WriteSettingFile(a, port, out));
    EXPECT_EQ(readBytes(out), GetParam().bytes);
    // out.set did not exist before, so the write asks no overwrite question and shows no error
    // box.
    EXPECT_TRUE(port.messages.empty());
}

// kTypical has three pairs (last index 2), kBare none (-1), manyPairs(301) the largest accepted
// list (last index 300).
INSTANTIATE_TEST_SUITE_P(Files, SettingsRoundTrip,
                         ::testing::Values(RoundTripCase{"typical", kTypical, 2},
                                           RoundTripCase{"no_irradiation_empty_texts", kBare, -1},
                                           RoundTripCase{"full_list_301_pairs", manyPairs(301), 300},
                                           RoundTripCase{"empty_zeta_cells", kEmptyZetaCells, 2}),
                         [](const auto& c) { return std::string(c.param.name); });

// Checks that each line lands in its own field, across the model's settings, calibration and files
// records.
TEST(SettingsFile, ReadsEveryValueIntoItsField) {
    TempDir dir;
    const std::string in = dir.file("a.set");
    writeBytes(in, kTypical);
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    // Set before the read, so the check on the last line shows that a read clears it.
    a.settings.Irr_Modify = true;
    ASSERT_TRUE(readSettingsFile(a, in));
    const Settings_Record& s = a.settings;
    const Calibration_Record& c = a.calibration;
    EXPECT_EQ(a.files.Default_Path, "C:\\data\\ft");
    EXPECT_EQ(c.Grid_Area_Set, 100);
    EXPECT_EQ(s.Zeta_From, 1);
    EXPECT_EQ(c.Lambda_F, 8.46);
    EXPECT_EQ(c.Lambda_F_Err, 0.06);
    // Line 6 + k - 1 holds glass k: Apatite, Zircon, Sphene.
    EXPECT_EQ(s.Zeta_Tab[1][1], 109.5);
    EXPECT_EQ(s.Zeta_Tab[2][1], 125);
    EXPECT_EQ(s.Zeta_Tab[3][1], 98);
    EXPECT_EQ(s.Zeta_Tab[1][3], 350);
    EXPECT_EQ(s.Zeta_Tab[2][5], 130.25);
    EXPECT_EQ(s.Zeta_Tab[3][5], 102);
    EXPECT_EQ(s.Zeta_Err_Tab[2][1], 3.5);
    EXPECT_EQ(s.Zeta_Err_Tab[3][1], 2);
    EXPECT_EQ(s.Zeta_Err_Tab[1][3], 6);
    EXPECT_EQ(s.Zeta_Err_Tab[3][6], 0.75);
    // Row and column 0 and index 7 are not on any line, so they stay 0.
    EXPECT_EQ(s.Zeta_Tab[0][0], 0);
    EXPECT_EQ(s.Zeta_Tab[4][7], 0);
    EXPECT_EQ(s.Age_Prompt, 1);
    EXPECT_EQ(s.Weight_Prompt, 0);
    EXPECT_EQ(s.Bar_Width, 2.5);
    EXPECT_EQ(s.Spe_Old_Side, 1);
    EXPECT_EQ(s.Spe_Log, 0);
    EXPECT_EQ(s.Spe_Mode, 2);
    EXPECT_EQ(c.Special_Glass, "IRMM_540R");
    EXPECT_EQ(s.Glass_U[1], 39);
    EXPECT_EQ(s.Glass_U[3], 12.17);
    EXPECT_EQ(s.Glass_U[6], 0.823);
    EXPECT_EQ(s.Range_Ratio[2], 0.9);
    EXPECT_EQ(s.Acti_Const[3], 6.4);
    EXPECT_EQ(s.RAD_Age_Line, 2);
    EXPECT_EQ(s.RAD_Labels, 1);
    EXPECT_EQ(c.Geom_Factor, 0.6);
    EXPECT_EQ(s.Settings_Comment, "Lab A, room 3, 2024");
    EXPECT_EQ(s.Irr_Last, 2);
    // Pairs are kept in file order from index 0, and the repeated code IRR-1 at indexes 0 and 2 is
    // kept twice, not merged.
    EXPECT_EQ(s.Irr_Code[0], "IRR-1");
    EXPECT_EQ(s.Irr_Nd[1], 4852.5);
    EXPECT_EQ(s.Irr_Code[2], "IRR-1");
    EXPECT_EQ(s.Irr_Nd[2], 6044);
    EXPECT_FALSE(s.Irr_Modify);
}

// Zeta cells tell an empty cell from a written 0 through isEmpty(), yet an empty cell still
// compares equal to 0.
TEST(SettingsFile, EmptyZetaCellsStayEmpty) {
    TempDir dir;
    const std::string in = dir.file("a.set");
    writeBytes(in, kEmptyZetaCells);
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, in));
    const Settings_Record& s = a.settings;
    EXPECT_EQ(s.Zeta_Tab[1][1], 109.5);
    EXPECT_TRUE(s.Zeta_Tab[2][1].isEmpty());
    EXPECT_EQ(s.Zeta_Tab[1][3], 355);
    EXPECT_TRUE(s.Zeta_Tab[2][3].isEmpty());
    EXPECT_TRUE(s.Zeta_Tab[3][3].isEmpty());
    EXPECT_TRUE(s.Zeta_Tab[1][4].isEmpty());
    EXPECT_FALSE(s.Zeta_Tab[1][6].isEmpty());  // a written 0 stays a 0
    EXPECT_EQ(s.Zeta_Err_Tab[1][3], 6);
    EXPECT_TRUE(s.Zeta_Err_Tab[2][3].isEmpty());
    EXPECT_EQ(s.Zeta_Tab[2][3], 0);  // read as a number, empty is 0

    // Written, read and written again: the same bytes.
    MainRecordingPort port;
    const std::string out = dir.file("out.set");
    ASSERT_TRUE(ADATOK1::WriteSettingFile(a, port, out));
    auto bOwner = std::make_unique<Adatok1>();
    ASSERT_TRUE(readSettingsFile(*bOwner, out));
    EXPECT_EQ(settingsFileContent(*bOwner), kEmptyZetaCells);
}

TEST(SettingsFile, ByteOrderMarkIsSkipped) {
    TempDir dir;
    const std::string in = dir.file("bom.set");
    writeBytes(in, "\xEF\xBB\xBF" + kTypical);
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, in));
    EXPECT_EQ(a.files.Default_Path, "C:\\data\\ft");
    EXPECT_EQ(settingsFileContent(a), kTypical);
}

// The settings editor lets a numeric field be left empty: such a value reads as 0.
TEST(SettingsFile, EmptyValuesReadAsZero) {
    TempDir dir;
    const std::string in = dir.file("a.set");
    // A bare empty value and a quoted empty text "" both read as 0.
    std::string bytes = replaced(kTypical, "8.46,\"Lambda F\"", ",\"Lambda F\"");
    bytes = replaced(bytes, "2.5,\"Bar width\"", "\"\",\"Bar width\"");
    // Only the first U value is emptied; the others keep their positions, so Glass_U[2] is still
    // 37.
    bytes = replaced(bytes, "39,37,", ",37,");
    // An empty Nd does not end the list: Irr_Last stays 2 and the third pair is still read.
    bytes = replaced(bytes, "\"IRR-2\",4852.5", "\"IRR-2\",");
    writeBytes(in, bytes);
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, in));
    EXPECT_EQ(a.calibration.Lambda_F, 0);
    EXPECT_EQ(a.settings.Bar_Width, 0);
    EXPECT_EQ(a.settings.Glass_U[1], 0);
    EXPECT_EQ(a.settings.Glass_U[2], 37);
    EXPECT_EQ(a.settings.Irr_Last, 2);
    EXPECT_EQ(a.settings.Irr_Nd[1], 0);
    EXPECT_EQ(a.settings.Irr_Code[2], "IRR-1");
}

class SettingsLineEnds : public ::testing::TestWithParam<const char*> {};

// Each line end (CR LF, LF or CR) reads to the same model, and the writer always gives kTypical's
// CR LF.
TEST_P(SettingsLineEnds, ReadTheSameAndWriteCrLf) {
    TempDir dir;
    const std::string in = dir.file("a.set");
    // Blank lines after the last pair are no pair.
    writeBytes(in, withLineEnds(kTypical + "\r\n\r\n", GetParam()));
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, in));
    EXPECT_EQ(a.settings.Irr_Last, 2);
    EXPECT_EQ(settingsFileContent(a), kTypical);
}

INSTANTIATE_TEST_SUITE_P(Ends, SettingsLineEnds, ::testing::Values("\r\n", "\n", "\r"));

struct GeomCase {
    const char* item;
    double expected;
};

class SettingsGeometryFactor : public ::testing::TestWithParam<GeomCase> {};

// Unlike a switch, a geometry factor that is 0, empty or not a number is not refused but read as
// 0.5. A quoted "1" reads as 1 and ".5" as 0.5.
TEST_P(SettingsGeometryFactor, ZeroEmptyOrTextBecomesOneHalf) {
    TempDir dir;
    const std::string in = dir.file("a.set");
    writeBytes(in, replaced(kTypical, "0.6,\"Geometry factor\"", std::string(GetParam().item) + ",\"Geometry factor\""));
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, in));
    EXPECT_EQ(a.calibration.Geom_Factor, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsGeometryFactor,
                         ::testing::Values(GeomCase{"0", 0.5}, GeomCase{"0.6", 0.6}, GeomCase{"", 0.5},
                                           GeomCase{"abc", 0.5}, GeomCase{"\"1\"", 1}, GeomCase{".5", 0.5},
                                           GeomCase{"1", 1}));

struct BrokenCase {
    const char* name;
    std::string bytes;
};

// Returns the first n lines of s with their CR LF ends. s must hold at least n CR LF ends; callers
// pass kTypical with 20 and 37 and written bytes with 2.
std::string firstLines(const std::string& s, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = s.find("\r\n", at) + 2;
    return s.substr(0, at);
}

class SettingsBroken : public ::testing::TestWithParam<BrokenCase> {};

// Each broken file fails the read with exactly one load error box naming the path and does not
// show frmMain. Irr_Last stays at most 300, even for the 302-pair file.
TEST_P(SettingsBroken, ShowsTheLoadErrorAndNoWindow) {
    TempDir dir;
    const std::string in = dir.file("broken.set");
    writeBytes(in, GetParam().bytes);
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    MainRecordingPort port;
    EXPECT_FALSE(ADATOK1::ReadSettingFileFrom(a, port, in));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], loadErrorBox(in));
    EXPECT_EQ(port.visible.count("frmMain"), 0u);
    EXPECT_LE(a.settings.Irr_Last, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBroken,
    ::testing::Values(BrokenCase{"empty", ""}, BrokenCase{"blank_lines_only", "\r\n\r\n"},
                      BrokenCase{"ends_in_line_20", firstLines(kTypical, 20)},
                      BrokenCase{"ends_before_the_comment", firstLines(kTypical, 37)},
                      BrokenCase{"code_without_nd", kTypical + "\"IRR-9\"\r\n"},
                      BrokenCase{"pair_302", manyPairs(302)},
                      BrokenCase{"lambda_beyond_double", replaced(kTypical, "8.46,", "1E999,")},
                      BrokenCase{"zeta_beyond_double", replaced(kTypical, "109.5,", "-1E400,")},
                      BrokenCase{"nd_beyond_double", replaced(kTypical, "4852.5", "9E999")},
                      BrokenCase{"flag_not_whole", replaced(kTypical, "1,\"Zeta from", "1.5,\"Zeta from")},
                      BrokenCase{"flag_beyond_short", replaced(kTypical, "2,\"Frequency", "70000,\"Frequency")},
                      // A switch or value that is not a number would be taken as 0.
                      BrokenCase{"flag_text", replaced(kTypical, "1,\"Zeta from", "one,\"Zeta from")},
                      BrokenCase{"flag_digits_then_text", replaced(kTypical, "1,\"Age calc", "1x,\"Age calc")},
                      BrokenCase{"flag_empty", replaced(kTypical, "0,\"Wieghted", ",\"Wieghted")},
                      BrokenCase{"flag_nul", replaced(kTypical, "2,\"Radial plot age", std::string(1, '\0') + ",\"Radial plot age")},
                      BrokenCase{"grid_size_text", replaced(kTypical, "100,\"Microscope", "\"100 um\",\"Microscope")},
                      BrokenCase{"zeta_text", replaced(kTypical, "350,0,0", "350,n.a.,0")},
                      BrokenCase{"zeta_error_digits_then_text", replaced(kTypical, "3,3.5,2", "3,3.5x,2")},
                      BrokenCase{"glass_u_text", replaced(kTypical, "39,37,", "39,U,")},
                      BrokenCase{"nd_text", replaced(kTypical, "4852.5", "\"4852 tracks\"")},
                      // A character after a closing quote would shift every later value.
                      BrokenCase{"text_after_quote", replaced(kTypical, "\"Lab A, room 3, 2024\",", "\"Lab A, room 3, 2024\"x,")},
                      BrokenCase{"text_after_quote_in_a_pair", replaced(kTypical, "\"IRR-2\",", "\"IRR-2\"2,")}),
    [](const auto& c) { return std::string(c.param.name); });

// The settings as the model holds them, with every used slot of the irradiation store.
std::string settingsHeld(const Adatok1& a) {
    // Adds every irradiation slot with a code or a nonzero Nd, Irr_Last and the modify flag to the
    // written text. A comparison then also covers slots and the flag that the text alone may not
    // show.
    std::string held = settingsFileContent(a);
    for (std::size_t k = 0; k < a.settings.Irr_Code.size(); ++k)
        if (!a.settings.Irr_Code[k].empty() || a.settings.Irr_Nd[k] != 0)
            held += std::to_string(k) + ":" + a.settings.Irr_Code[k] + "=" + std::to_string(a.settings.Irr_Nd[k]) + ";";
    held += " last " + std::to_string(a.settings.Irr_Last) + (a.settings.Irr_Modify ? " modify" : "");
    return held;
}

class SettingsNegative : public ::testing::TestWithParam<testing_support::NegativeSettingsCase> {};

// A file read to its end with a negative calibration value is refused whole: the load
// message, no main window, and the settings held before stay as they were, unlike a
// file that breaks off part-way.
TEST_P(SettingsNegative, IsRefusedWholeWithTheLoadMessage) {
    TempDir dir;
    const std::string held = dir.file("held.set");
    writeBytes(held, kTypical);
    const std::string in = dir.file("negative.set");
    writeBytes(in, testing_support::negativeSettingsBytes(GetParam()));
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, held));
    // Values that no read leaves behind (a read clears Irr_Modify and turns a Geom_Factor of 0
    // into 0.5), so any partial read of the refused file changes before.
    a.settings.Irr_Modify = true;
    a.calibration.Geom_Factor = 0;  // what a read would turn into 0.5
    const std::string before = settingsHeld(a);

    MainRecordingPort port;
    EXPECT_FALSE(ADATOK1::ReadSettingFileFrom(a, port, in));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], loadErrorBox(in));
    EXPECT_EQ(port.visible.count("frmMain"), 0u);
    EXPECT_EQ(settingsHeld(a), before);

    // The default file the same way.
    writeBytes(dir.file("sv-base.set"), testing_support::negativeSettingsBytes(GetParam()));
    // ReadSettingFile reads sv-base.set from App_Path, here the temporary folder holding the
    // negative copy.
    a.files.App_Path = dir.path().string();
    MainRecordingPort defaultPort;
    EXPECT_FALSE(ADATOK1::ReadSettingFile(a, defaultPort));
    ASSERT_EQ(defaultPort.messages.size(), 1u);
    EXPECT_EQ(defaultPort.messages[0], loadErrorBox(dir.file("sv-base.set")));
    EXPECT_EQ(settingsHeld(a), before);
}

INSTANTIATE_TEST_SUITE_P(Fields, SettingsNegative, ::testing::ValuesIn(testing_support::negativeSettingsCases()),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(SettingsFile, MissingFileEmptyPathAndFolderAreLoadErrors) {
    TempDir dir;
    // A missing file, an empty path and a folder path each give exactly one load error box with
    // that path.
    for (const std::string& path : {dir.file("none.set"), std::string(), dir.path().string()}) {
        auto aOwner = std::make_unique<Adatok1>();
        Adatok1& a = *aOwner;
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::ReadSettingFileFrom(a, port, path));
        ASSERT_EQ(port.messages.size(), 1u) << path;
        EXPECT_EQ(port.messages[0], loadErrorBox(path));
        EXPECT_EQ(port.visible.count("frmMain"), 0u);
    }
}

// A file that breaks off keeps what was read before the break, unlike the negative files, which
// leave the model untouched.
TEST(SettingsFile, ValuesBeforeTheErrorStay) {
    TempDir dir;
    const std::string in = dir.file("short.set");
    writeBytes(in, firstLines(kTypical, 20));
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    EXPECT_FALSE(readSettingsFile(a, in));
    EXPECT_EQ(a.files.Default_Path, "C:\\data\\ft");
    EXPECT_EQ(a.settings.Age_Prompt, 1);
    EXPECT_EQ(a.settings.Bar_Width, 2.5);     // line 20 is the last line there
    EXPECT_EQ(a.settings.Spe_Old_Side, 0);    // line 21 is not
}

// Reading a chosen file shows frmMain on success and no message.
TEST(SettingsFile, FromFileShowsTheMainWindow) {
    TempDir dir;
    const std::string in = dir.file("user.set");
    writeBytes(in, kTypical);
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    MainRecordingPort port;
    EXPECT_TRUE(ADATOK1::ReadSettingFileFrom(a, port, in));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(port.visible.at("frmMain"));
}

TEST(SettingsFile, DefaultFileIsReadFromTheProgramFolder) {
    TempDir dir;
    writeBytes(dir.file("sv-base.set"), kTypical);
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    a.files.App_Path = dir.path().string();
    MainRecordingPort port;
    EXPECT_TRUE(ADATOK1::ReadSettingFile(a, port));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.visible.count("frmMain"), 0u);  // the start window shows it
    EXPECT_EQ(a.settings.Irr_Last, 2);

    // The same port is reused; it held no message before this read, so exactly one message is
    // expected.
    std::filesystem::remove(dir.file("sv-base.set"));
    auto bOwner = std::make_unique<Adatok1>();
    Adatok1& b = *bOwner;
    b.files.App_Path = dir.path().string();
    EXPECT_FALSE(ADATOK1::ReadSettingFile(b, port));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], loadErrorBox(dir.file("sv-base.set")));
}

// A four-pair read followed by a one-pair read: slots 1 to 3 must be cleared, not left over from
// the first file.
TEST(SettingsFile, EveryReadStartsFromAnEmptyIrradiationList) {
    TempDir dir;
    const std::string four = dir.file("four.set");
    const std::string one = dir.file("one.set");
    writeBytes(four, kTypical + "\"IRR-4\",1\r\n");
    writeBytes(one, kBare + "\"X\",7\r\n");
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, four));
    EXPECT_EQ(a.settings.Irr_Last, 3);
    ASSERT_TRUE(readSettingsFile(a, one));
    EXPECT_EQ(a.settings.Irr_Last, 0);
    EXPECT_EQ(a.settings.Irr_Code[0], "X");
    EXPECT_EQ(a.settings.Irr_Nd[0], 7);
    EXPECT_EQ(a.settings.Irr_Code[1], "");
    EXPECT_EQ(a.settings.Irr_Nd[3], 0);
}

TEST(SettingsFile, WriterPutsTheSettingsGridSizeOnLineTwo) {
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    a.calibration.Grid_Area = 50;
    a.calibration.Grid_Area_Set = 121.5;
    const std::string bytes = settingsFileContent(a);
    EXPECT_EQ(firstLines(bytes, 2), "\"\",\"Default Path\"\r\n121.5,\"Microscope grid size\"\r\n");
    // An empty list writes no pair line: the file ends with the comment.
    EXPECT_EQ(bytes.substr(bytes.size() - 15), "\"\",\"Comments\"\r\n");
}

// The writer turns a double quote into a single quote and a CR LF or LF into one space, so "say
// \"hi\"\r\nnext" becomes "say 'hi' next" and "G\n1" becomes "G 1".
TEST(SettingsFile, WriterMakesQuotesAndLineBreaksHarmless) {
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    a.settings.Settings_Comment = "say \"hi\"\r\nnext";
    a.calibration.Special_Glass = "G\n1";
    // Irr_Last 0 means exactly one pair, index 0, is written, as "A'B",0.5.
    a.settings.Irr_Last = 0;
    a.settings.Irr_Code[0] = "A\"B";
    a.settings.Irr_Nd[0] = 0.5;
    const std::string bytes = settingsFileContent(a);
    EXPECT_NE(bytes.find("\"say 'hi' next\",\"Comments\"\r\n\"A'B\",0.5\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\"G 1\",\"Name of the preferred U-glass\"\r\n"), std::string::npos);
}

struct OverwriteCase {
    MsgAnswer answer;
    bool written;
};

class SettingsOverwrite : public ::testing::TestWithParam<OverwriteCase> {};

// An existing file gives one overwrite question. With No the write returns false and the old bytes
// stay; with Yes the formatted settings replace them. Either way the first recorded call is
// repaint.
TEST_P(SettingsOverwrite, AsksBeforeReplacing) {
    TempDir dir;
    const std::string path = dir.file("old.set");
    writeBytes(path, "old content");
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    MainRecordingPort port;
    port.answers.push_back(GetParam().answer);
    EXPECT_EQ(ADATOK1::WriteSettingFile(a, port, path), GetParam().written);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], overwriteBox());
    EXPECT_EQ(readBytes(path), GetParam().written ? settingsFileContent(a) : "old content");
    ASSERT_FALSE(port.calls.empty());
    EXPECT_EQ(port.calls[0], "repaint");
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsOverwrite,
                         ::testing::Values(OverwriteCase{MsgAnswer::No, false}, OverwriteCase{MsgAnswer::Yes, true}));

// Covers three failing writes: a path into a folder that does not exist, a path that is itself a
// folder, and a file size limit. Each gives a save error box, and a failed replace keeps the old
// file.
TEST(SettingsFile, FailedWriteReportsAndKeepsTheOldFile) {
    TempDir dir;
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    // The 400-character comment makes the content far longer than the 64-byte limit set below.
    a.settings.Settings_Comment = std::string(400, 'x');
    {
        MainRecordingPort port;
        const std::string path = dir.file("missing-folder/a.set");
        EXPECT_FALSE(ADATOK1::WriteSettingFile(a, port, path));
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], saveErrorBox());
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    {
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::WriteSettingFile(a, port, dir.path().string()));
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], saveErrorBox());
    }
    {
        const std::string path = dir.file("kept.set");
        writeBytes(path, kTypical);
        MainRecordingPort port;
        port.answers.push_back(MsgAnswer::Yes);
        bool ok = true;
        {
            // The limit is scoped to the write alone, so the checks after it read and list files
            // without it.
            FileSizeLimit limit(64);
            ok = ADATOK1::WriteSettingFile(a, port, path);
        }
        EXPECT_FALSE(ok);
        // The first message is the overwrite question answered Yes, the second the save error.
        ASSERT_EQ(port.messages.size(), 2u);
        EXPECT_EQ(port.messages[1], saveErrorBox());
        EXPECT_EQ(readBytes(path), kTypical);
        // No temporary file is left behind.
        int files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
        // Only kept.set is in the folder: the earlier cases created nothing, and the failed
        // replace left no other file.
        EXPECT_EQ(files, 1);
    }
}

// The default file shipped with the program must read without error and format back to its own
// bytes, and an installed copy must match it.
TEST(SettingsFile, ShippedDefaultFileReadsAndIsInTheWritersLayout) {
    const std::string path = std::string(FT_TEST_DATA_DIR) + "/../../resources/program/sv-base.set";
    // The build puts it beside the programs.
    const std::string installed = std::string(FT_PROGRAM_DIR) + "/sv-base.set";
    if (std::filesystem::exists(installed)) {
        EXPECT_EQ(readBytes(installed), readBytes(path));
    }
    auto aOwner = std::make_unique<Adatok1>();
    Adatok1& a = *aOwner;
    ASSERT_TRUE(readSettingsFile(a, path));
    EXPECT_EQ(settingsFileContent(a), readBytes(path));
    const Settings_Record& s = a.settings;
    // Geometry factor 0.5, either as written or from a 0, empty or text value.
    EXPECT_EQ(a.calibration.Geom_Factor, 0.5);
    EXPECT_EQ(s.Zeta_Tab[1][3], 350);  // apatite with CN_5
    EXPECT_EQ(s.Zeta_Tab[2][1], 125);  // zircon with CN_1
    EXPECT_EQ(s.Glass_U[1], 39.0);
    EXPECT_EQ(s.Glass_U[2], 37.0);
    EXPECT_EQ(s.Glass_U[3], 12.17);
    EXPECT_EQ(s.Glass_U[5], 37.38);
    EXPECT_EQ(s.Glass_U[6], 0.823);
    EXPECT_GT(a.calibration.Lambda_F, 0);
    EXPECT_GT(a.calibration.Grid_Area_Set, 0);
    // At least one irradiation pair is present.
    EXPECT_GE(s.Irr_Last, 0);
}

}  // namespace
}  // namespace ft
