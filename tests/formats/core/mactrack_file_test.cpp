// The MacTrack parser's statuses: what fails, in which field and grain.
#include "formats/core/mactrack_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/formats/core/parse_status_expect.h"

namespace ft {
namespace {

using namespace formats_testing;

const std::string kZeta = "\"Zeta calibration factor value: 350.5 \xB1 12.3\"";

std::string macTrack(const std::string& rows, const std::string& zeta = kZeta,
                     const std::string& endRow = "Total,1,2,3,x,x,x,\"Grid area (cm^2):   1.0E-06 cm^2\",x,x",
                     const std::string& rhoD = "\"RhoD = 1234567\"") {
    std::string s = "Apatite\r\n";
    for (int i = 1; i <= 7; ++i) s += "line" + std::to_string(i) + "\r\n";
    s += rows + endRow + "\r\nSummary\r\n";
    for (int i = 1; i <= 12; ++i) s += "tail\r\n";
    return s + zeta + "\r\n" + rhoD + "\r\n";
}

std::string macRows(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + ",1,2,3,a,b,c,d,e,f\r\n";
    return s;
}

struct MacTrackCase {
    const char* name;
    std::string bytes;
    int maxGrains;
    Expected expected;
};

class MacTrackStatus : public ::testing::TestWithParam<MacTrackCase> {};

TEST_P(MacTrackStatus, NamesWhatFailed) {
    MacTrackFileContent f;
    expectStatus(parseMacTrackFile(GetParam().bytes, f, GetParam().maxGrains), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MacTrackStatus,
    ::testing::Values(
        MacTrackCase{"Plain", macTrack(macRows(2)), 300, {ParseFault::None, "", 0}},
        MacTrackCase{"Empty", "", 300, {ParseFault::Unreadable, "title", 0}},
        MacTrackCase{"NiText", macTrack("1,5,x,3,a,b,c,d,e,f\r\n"), 300, {ParseFault::Unreadable, "Ni", 1}},
        MacTrackCase{"EndRowFourthText", macTrack(macRows(2), kZeta, "Total,1,2,abc,x,x,x,\"Grid area: 1 cm^2\",x,x"),
                     300, {ParseFault::Unreadable, "end row", 0}},
        MacTrackCase{"ShortGrid", macTrack(macRows(2), kZeta, "Total,1,2,3,x,x,x,cm,x,x"), 300,
                     {ParseFault::Unreadable, "Grid_Area", 0}},
        MacTrackCase{"ZetaErrorBeyondASingle",
                     macTrack(macRows(2), "\"Zeta calibration factor value: 350.5 \xB1 1E39\""), 300,
                     {ParseFault::Unreadable, "Zeta", 0}},
        MacTrackCase{"NoRhoD", macTrack(macRows(2)).substr(0, macTrack(macRows(2)).rfind("\"RhoD")), 300,
                     {ParseFault::Unreadable, "Rho_D", 0}},
        MacTrackCase{"RowsAtTheLimit", macTrack(macRows(3)), 3, {ParseFault::None, "", 0}},
        MacTrackCase{"RowsBeyondTheLimit", macTrack(macRows(4)), 3, {ParseFault::TooManyGrains, "grain rows", 0}},
        MacTrackCase{"NoGrain", macTrack(""), 300, {ParseFault::NoGrain, "grain rows", 0}},
        MacTrackCase{"NiNegative", macTrack("1,5,-2,3,a,b,c,d,e,f\r\n"), 300, {ParseFault::NegativeValue, "Ni", 1}},
        MacTrackCase{"AreaNegative", macTrack(macRows(1) + "2,5,2,-3,a,b,c,d,e,f\r\n"), 300,
                     {ParseFault::NegativeValue, "Area", 2}},
        MacTrackCase{"ZetaNegative", macTrack(macRows(1), "\"Zeta calibration factor value: -350.5\""), 300,
                     {ParseFault::NegativeValue, "Zeta", 0}},
        // A negative value is told before a missing grain: a caller that takes a file
        // without grains still refuses it.
        MacTrackCase{"NoGrainRhoDNegative", macTrack("", kZeta,
                                                     "Total,1,2,3,x,x,x,\"Grid area (cm^2):   1.0E-06 cm^2\",x,x",
                                                     "\"RhoD = -1234567\""),
                     300, {ParseFault::NegativeValue, "Rho_D", 0}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(MacTrackFile, Content) {
    MacTrackFileContent f;
    ASSERT_TRUE(parseMacTrackFile(macTrack(macRows(2)), f, 300).ok());
    EXPECT_EQ(f.mineralName, std::optional<std::string>("Apatite"));
    ASSERT_EQ(f.grains.size(), 2u);
    EXPECT_EQ(f.grains[1].Ns, 1);
    EXPECT_EQ(f.grains[1].Area, 3.0F);
    EXPECT_DOUBLE_EQ(f.Grid_Area, 100);  // 1E-06 cm2 in um2
    EXPECT_DOUBLE_EQ(f.Zeta, 350.5);
    EXPECT_FLOAT_EQ(f.Zeta_Err, 12.3F);
    EXPECT_DOUBLE_EQ(f.Rho_D, 12.34567);  // tracks/cm2 in 1e5 tracks/cm2
}

}  // namespace
}  // namespace ft
