// Sarvel's settings file as Qualto reads it, and the start window's three choices.
#include "qualto/data/core/settings_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "qualto/data/core/load_messages.h"
#include "qualto/data/core/startup.h"
#include "tests/support/negative_settings_cases.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// The fixture's 38 fixed lines without the irradiation pairs.
std::string fixedLines() {
    const std::string all = readBytes(fixture("settings.set"));
    std::size_t pos = 0;
    // Each pass finds the next CRLF from pos and steps past its two bytes, so after 38 passes pos
    // sits just behind the 38th line end and the substring keeps those lines with their ends; the
    // fixture must use CRLF and have at least 38 lines.
    for (int line = 0; line < 38; ++line) pos = all.find("\r\n", pos) + 2;
    return all.substr(0, pos);
}

// Pair k is the quoted code "P<k>" with Nd 1000+k, so any pair can be checked from its index
// alone: withPairs(3) ends in "P0",1000 then "P1",1001 then "P2",1002, each with CRLF.
std::string withPairs(int n) {
    std::string s = fixedLines();
    for (int k = 0; k < n; ++k) s += "\"P" + std::to_string(k) + "\"," + std::to_string(1000 + k) + "\r\n";
    return s;
}

TEST(QtoSettingsFile, KeepsTheValuesQualtoUses) {
    auto d = startedWithSettings();
    ASSERT_TRUE(d);
    const Settings_Record& s = d->settings;
    EXPECT_EQ(d->files.Default_Path, "C:\\Data\\FT");
    EXPECT_EQ(s.Grid_Area_Set, 100);
    EXPECT_EQ(s.Zeta_From, 0);
    // Exact equality on doubles holds here because the parsed text and the literal are the same
    // decimal, which maps to the same nearest double.
    EXPECT_EQ(d->calibration.Lambda_F, 0.846);
    EXPECT_EQ(d->calibration.Lambda_F_Err, 0.012);
    // Zeta lines: glass by glass, apatite, zircon, sphene, no label.
    EXPECT_EQ(s.Zeta_Tab[1][1], 330);
    EXPECT_EQ(s.Zeta_Tab[2][1], 118);
    EXPECT_EQ(s.Zeta_Tab[2][3], 125.5);
    EXPECT_EQ(s.Zeta_Tab[1][6], 365);
    EXPECT_EQ(s.Zeta_Tab[3][6], 0);
    EXPECT_EQ(s.Zeta_Err_Tab[2][3], 3.5);
    EXPECT_EQ(s.Zeta_Err_Tab[1][6], 13.5);
    EXPECT_EQ(d->diagram.Bar_Width, 5);  // replaces the start value 2
    EXPECT_EQ(s.Special_Glass, "MyGlass");
    // These arrays leave slot 0 at 0 and keep the file's values from index 1, so the expected
    // arrays start with a 0.
    EXPECT_EQ(s.Glass_U, (std::array<double, 7>{0, 12.5, 39.6, 12.17, 15, 50, 0.8}));
    EXPECT_EQ(s.Range_Ratio, (std::array<double, 4>{0, 1, 0.98, 0.95}));
    EXPECT_EQ(s.Acti_Const, (std::array<double, 4>{0, 1100, 1200, 1300}));
    // The first pair goes to index 0.
    EXPECT_EQ(s.Irr_Last, 2);
    EXPECT_EQ(s.Irr_Code[0], "IRR-1");
    EXPECT_EQ(s.Irr_Nd[0], 5000);
    EXPECT_EQ(s.Irr_Code[1], "IRR-2");
    EXPECT_EQ(s.Irr_Nd[1], 4321);
    EXPECT_EQ(s.Irr_Code[2], "IRR-1");
    EXPECT_EQ(s.Irr_Nd[2], 6000);
}

// Irr_Last is always pairs minus 1, so zero pairs give -1, the same value the start-up table
// expects before any settings file is read.
struct PairsCase {
    int pairs;
    int irrLast;
};

class QtoSettingsPairs : public ::testing::TestWithParam<PairsCase> {};

// The entry at Irr_Last holds the last pair's Nd: with 301 pairs, index 300 holds 1300.
TEST_P(QtoSettingsPairs, IrradiationListFromIndexZero) {
    SettingsFileContent f;
    ASSERT_TRUE(parseSettingsFile(withPairs(GetParam().pairs), f));
    EXPECT_EQ(f.settings.Irr_Last, GetParam().irrLast);
    if (GetParam().pairs > 0) {
        EXPECT_EQ(f.settings.Irr_Code[0], "P0");
        EXPECT_EQ(f.settings.Irr_Nd[GetParam().irrLast], 1000 + GetParam().irrLast);
    }
}

// 301 pairs is the largest count these cases accept, filling index 300; the refused case Pairs302
// has one more.
INSTANTIATE_TEST_SUITE_P(Counts, QtoSettingsPairs,
                         ::testing::Values(PairsCase{0, -1}, PairsCase{1, 0}, PairsCase{301, 300}));

// Any line end; blank lines at the end are no pair.
class QtoSettingsLineEnds : public ::testing::TestWithParam<const char*> {};

// The fixture is parsed once as it stands, then again with every line end swapped and two extra
// line ends appended. The trailing ends must not add a pair, and the settings, path and bar width
// must match the CRLF reading.
TEST_P(QtoSettingsLineEnds, ReadTheSame) {
    SettingsFileContent crlf, other;
    const std::string bytes = readBytes(fixture("settings.set"));
    ASSERT_TRUE(parseSettingsFile(bytes, crlf));
    ASSERT_TRUE(parseSettingsFile(withLineEnds(bytes, GetParam()) + GetParam() + GetParam(), other));
    EXPECT_EQ(other.settings, crlf.settings);
    EXPECT_EQ(other.Default_Path, crlf.Default_Path);
    EXPECT_EQ(other.Bar_Width, crlf.Bar_Width);
}

// Test names must be identifiers, so the name generator maps the parameter index to a label in the
// order of Values instead of using the raw line-end bytes.
INSTANTIATE_TEST_SUITE_P(Ends, QtoSettingsLineEnds, ::testing::Values("\n", "\r", "\r\n"),
                         [](const auto& c) { return std::string(c.index == 0 ? "LF" : c.index == 1 ? "CR" : "CRLF"); });

// operator<< prints only the name, so a failure shows which case failed rather than the whole file
// content.
struct RefusedCase {
    const char* name;
    std::string content;
    friend std::ostream& operator<<(std::ostream& os, const RefusedCase& c) { return os << c.name; }
};

class QtoSettingsRefused : public ::testing::TestWithParam<RefusedCase> {};

// The bad content goes into a temporary file and the program state is snapshotted first. The read
// must fail with exactly one exclamation message naming the full path, leave the state equal to
// the snapshot, and keep frmQTO hidden.
TEST_P(QtoSettingsRefused, MessageNamesTheFileAndNothingChanges) {
    TempDir dir;
    const std::string path = dir.file("bad.set");
    writeBytes(path, GetParam().content);
    auto d = startedProgram();
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::ReadSettingFileFrom(*d, port, path));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0],
              exclamation("Error occurred while trying to load file: " + path + " , please retry or check the file.",
                          std::string("SARVEL")));
    EXPECT_EQ(*d, *before);
    EXPECT_FALSE(port.isVisible("frmQTO"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, QtoSettingsRefused,
    ::testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"CutInTheZetaLines", fixedLines().substr(0, 200)},
                      RefusedCase{"NoComment", fixedLines().substr(0, fixedLines().rfind("\"Lab"))},
                      RefusedCase{"CodeWithoutNd", fixedLines() + "\"IRR-1\"\r\n"},
                      RefusedCase{"FlagNotWhole", [] {
                                      std::string s = fixedLines();
                                      // Replaces the single "0" in front of ,"Zeta from with
                                      // "0.5", giving that line a fractional value.
                                      s.replace(s.find("0,\"Zeta from"), 1, "0.5");
                                      return s;
                                  }()},
                      RefusedCase{"ZetaCellText", [] {
                                      std::string s = fixedLines();
                                      // Overwrites the three characters of the first zeta cell,
                                      // 330, with text.
                                      s.replace(s.find("330,118,0"), 3, "abc");
                                      return s;
                                  }()},
                      RefusedCase{"Pairs302", withPairs(302)}),
    [](const auto& c) { return std::string(c.param.name); });

// The same negative calibration values that Sarvel refuses.
std::vector<RefusedCase> negativeCases() {
    // Each shared negative case becomes a RefusedCase with its name and the bytes
    // negativeSettingsBytes builds for it.
    std::vector<RefusedCase> out;
    for (const auto& c : ft::testing_support::negativeSettingsCases())
        out.push_back({c.name, ft::testing_support::negativeSettingsBytes(c)});
    return out;
}

// These cases run through the same refusal test, so each negative value must also give the one
// message and leave the state unchanged.
INSTANTIATE_TEST_SUITE_P(NegativeValues, QtoSettingsRefused, ::testing::ValuesIn(negativeCases()),
                         [](const auto& c) { return std::string(c.param.name); });

// The settings editor may leave a value empty: it reads as 0.
TEST(QtoSettingsFile, EmptyValuesReadAsZero) {
    std::string s = fixedLines();
    // Erasing 330 leaves ",118,0", so the first cell is empty and reads 0, while the next cell
    // still reads 118.
    s.replace(s.find("330,118,0"), 3, "");
    // A quoted empty string in place of 0.846 also reads as 0.
    s.replace(s.find("0.846"), 5, "\"\"");
    // This code has a comma but no Nd after it, so it is kept as pair 0 with Nd 0. CodeWithoutNd,
    // which has no comma, is refused.
    s += "\"IRR-5\",\r\n";
    SettingsFileContent f;
    ASSERT_TRUE(parseSettingsFile(s, f));
    EXPECT_EQ(f.settings.Zeta_Tab[1][1], 0);
    EXPECT_EQ(f.settings.Zeta_Tab[2][1], 118);
    EXPECT_EQ(f.Lambda_F, 0);
    EXPECT_EQ(f.settings.Irr_Last, 0);
    EXPECT_EQ(f.settings.Irr_Nd[0], 0);
}

TEST(QtoSettingsFile, MissingFileIsRefusedWithItsName) {
    auto d = startedProgram("/nonexistent/qualto");
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    // The default start reads sv-base.set from the given program folder. That folder does not
    // exist here, so the message names the joined path and the start window stays open.
    EXPECT_EQ(startWithDefaultSettings(*d, port), StartOutcome::StayOpen);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text, "Error occurred while trying to load file: /nonexistent/qualto/sv-base.set , "
                                     "please retry or check the file.");
    EXPECT_EQ(*d, *before);
    EXPECT_FALSE(port.isVisible("frmQTO"));
}

TEST(QtoStartWindow, DefaultReadsSvBaseOfTheProgramFolder) {
    TempDir dir;
    writeBytes(dir.file("sv-base.set"), readBytes(fixture("settings.set")));
    auto d = startedProgram(dir.path().string());
    RecordingQtoPort port;
    EXPECT_EQ(startWithDefaultSettings(*d, port), StartOutcome::MainWindowShown);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.calls, std::vector<std::string>{"visible frmQTO=1"});
    EXPECT_EQ(d->settings.Irr_Last, 2);
    // The file was written in lower case, but the name is kept in upper case.
    EXPECT_EQ(d->files.Set_File_Name, "SV-BASE.SET");
    EXPECT_FALSE(d->flags.General_Mode);
}

TEST(QtoStartWindow, UserDefinedFileShowsTheMainWindow) {
    auto d = startedProgram();
    RecordingQtoPort port;
    // The dialog offers two filters, starts on entry 2 (*.set), and opens in the program folder.
    EXPECT_EQ(settingsDialog(*d),
              (FileDialogRequest{"All Files (*.*)|*.*|Standard Files (*.set)|*.set", 2, "/opt/qualto"}));
    EXPECT_EQ(startWithSettingsFrom(*d, port, fixture("settings.set")), StartOutcome::MainWindowShown);
    EXPECT_EQ(port.calls, std::vector<std::string>{"visible frmQTO=1"});
    EXPECT_EQ(d->diagram.Bar_Width, 5);
    EXPECT_EQ(d->files.Dlg_File_Name, fixture("settings.set"));
}

TEST(QtoStartWindow, CancelledDialogStaysSilently) {
    auto d = startedProgram();
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    // An empty path stands for a cancelled dialog: no port call, no message, and no change to the
    // state.
    EXPECT_EQ(startWithSettingsFrom(*d, port, ""), StartOutcome::StayOpen);
    EXPECT_TRUE(port.calls.empty());
    EXPECT_EQ(*d, *before);
}

TEST(QtoStartWindow, GeneralModeReadsNoSettings) {
    auto d = startedProgram();
    auto expected = copyOf(*d);
    expected->flags.General_Mode = true;
    RecordingQtoPort port;
    EXPECT_EQ(startInGeneralMode(*d, port), StartOutcome::MainWindowShown);
    EXPECT_EQ(port.calls, std::vector<std::string>{"visible frmQTO=1"});
    // General mode changes only General_Mode from the start state, because no settings file is
    // read.
    EXPECT_EQ(*d, *expected);  // Bar_Width stays 2, Default_Path empty
}

}  // namespace
}  // namespace ft::qto
