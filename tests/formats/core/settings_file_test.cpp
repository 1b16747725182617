// The settings parser's statuses, its content, and the fields a stopped read leaves
// as the caller held them.
#include "formats/core/settings_file.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/formats/core/parse_status_expect.h"

namespace ft {
namespace {

using namespace formats_testing;

// Reads the fixture in binary mode, so its CR LF line ends reach the parser unchanged.
std::string settingsFixture() {
    std::ifstream in(std::string(FT_TEST_DATA_DIR) + "/qualto/settings.set", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SettingsCase {
    const char* name;
    std::string bytes;
    Expected expected;
};

// A limit of 3 matches the fixture's three irradiation pairs, so PairsBeyondTheLimit, which
// appends a fourth, fails on "irradiations".
class SettingsStatus : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsStatus, NamesWhatFailed) {
    SettingsFileContent f;
    expectStatus(parseSettingsFile(GetParam().bytes, f, 3), GetParam().expected);
}

// Empty fails on Default_Path, the first field read. GeometryFactorText passes, so that field
// accepts text. CodeWithoutNd drops a pair's Nd, which leaves a code without its number and fails
// on the irradiation list.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStatus,
    ::testing::Values(
        SettingsCase{"Fixture", settingsFixture(), {ParseFault::None, "", 0}},
        SettingsCase{"Empty", "", {ParseFault::Unreadable, "Default_Path", 0}},
        SettingsCase{"SwitchText", replaced(settingsFixture(), "0,\"Wieghted", "x,\"Wieghted"),
                     {ParseFault::Unreadable, "Weight_Prompt", 0}},
        SettingsCase{"SwitchNotWhole", replaced(settingsFixture(), "0,\"Linear", "0.5,\"Linear"),
                     {ParseFault::Unreadable, "Spe_Log", 0}},
        SettingsCase{"ZetaCellText", replaced(settingsFixture(), "340,119", "abc,119"),
                     {ParseFault::Unreadable, "Zeta_Tab", 0}},
        SettingsCase{"GeometryFactorText", replaced(settingsFixture(), "0.5,\"Geometry", "\"half\",\"Geometry"),
                     {ParseFault::None, "", 0}},
        SettingsCase{"CodeWithoutNd", replaced(settingsFixture(), "\"IRR-1\",6000", "\"IRR-3\""),
                     {ParseFault::Unreadable, "irradiations", 0}},
        SettingsCase{"PairsBeyondTheLimit", settingsFixture() + "\"IRR-3\",1\r\n",
                     {ParseFault::Unreadable, "irradiations", 0}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SettingsFile, ContentAndFieldsNotReachedKept) {
    SettingsFileContent f;
    ASSERT_TRUE(parseSettingsFile(settingsFixture(), f, 301).ok());
    EXPECT_EQ(f.Default_Path, "C:\\Data\\FT");
    EXPECT_EQ(f.Age_Prompt, 1);
    EXPECT_DOUBLE_EQ(f.Zeta_Tab[2][3], 125.5);  // zircon, CN_5
    EXPECT_DOUBLE_EQ(f.Zeta_Err_Tab[1][6], 13.5);
    EXPECT_EQ(f.Special_Glass, "MyGlass");
    EXPECT_DOUBLE_EQ(f.Glass_U[6], 0.8);
    EXPECT_DOUBLE_EQ(f.Acti_Const[3], 1300);
    EXPECT_EQ(f.Settings_Comment, "Lab settings");
    ASSERT_EQ(f.irradiations.size(), 3u);
    EXPECT_EQ(f.irradiations[1].code, "IRR-2");
    EXPECT_EQ(f.irradiations[1].Nd, 4321);

    // A read that stops at the bar width keeps what the caller held beyond it.
    SettingsFileContent partial;
    // These fields are set before the read so the test can see which ones the stopped read leaves
    // alone.
    partial.Special_Glass = "held";
    partial.irradiations.push_back({"old", 1});
    // Turning the bar width into text stops the read there. Age_Prompt, read earlier, comes from
    // the file and Special_Glass keeps "held", but the old irradiation list does not survive: it
    // comes out empty.
    const std::string cut = replaced(settingsFixture(), "5,\"Bar", "x,\"Bar");
    EXPECT_EQ(parseSettingsFile(cut, partial, 301).field, "Bar_Width");
    EXPECT_EQ(partial.Age_Prompt, 1);
    EXPECT_EQ(partial.Special_Glass, "held");
    EXPECT_TRUE(partial.irradiations.empty());
}

// The pair an irradiation code names: the later of two equal codes, nothing past the
// last pair in use, and a last beyond the list's capacity read as its end.
struct IrradiationCase {
    // last is the index of the last pair in use, with -1 meaning none. index is nullopt when no
    // pair in range matches.
    const char* name;
    int last;
    const char* code;
    std::optional<int> index;
};

TEST(SettingsFile, IrradiationIndexFindsTheLaterPairOfACode) {
    // Slot 300 is filled so the last slot can be found. The gap between slots 3 and 300 is left as
    // empty codes.
    std::array<std::string, kMaxIrradiations> codes{};
    codes[0] = "IRR-A";
    codes[1] = "IRR-B";
    codes[2] = "IRR-A";
    codes[3] = "IRR-C";
    codes[300] = "IRR-Z";
    const IrradiationCase cases[] = {
        {"empty list", -1, "IRR-A", std::nullopt},
        {"first pair", 1, "IRR-A", 0},
        {"later pair of a repeated code", 3, "IRR-A", 2},
        {"only pair", 3, "IRR-B", 1},
        {"past the last pair in use", 2, "IRR-C", std::nullopt},
        {"unknown code", 3, "IRR-X", std::nullopt},
        {"case counts", 3, "irr-b", std::nullopt},
        {"last slot", 300, "IRR-Z", 300},
        {"last beyond the capacity", 5000, "IRR-Z", 300},
    };
    // For example, with last 3 the code "IRR-A" matches slots 0 and 2, and slot 2 is returned.
    // With last 5000, the search runs only to slot 300.
    for (const IrradiationCase& c : cases)
        EXPECT_EQ(irradiationIndex(codes, c.last, c.code), c.index) << c.name;
}

}  // namespace
}  // namespace ft
