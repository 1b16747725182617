// The Binomfit parser's statuses: what fails, in which field and grain, and the two
// title rules.
#include "formats/core/binomfit_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/formats/core/parse_status_expect.h"

namespace ft {
namespace {

using namespace formats_testing;

const std::string kBinomfit = "Title\r\n;first\r\n;second\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n5,10,3\r\n0,8,2.5\r\n";

struct BinomfitCase {
    const char* name;
    std::string bytes;
    Expected expected;
};

class BinomfitStatus : public ::testing::TestWithParam<BinomfitCase> {};

TEST_P(BinomfitStatus, NamesWhatFailed) {
    BinomfitFileContent f;
    expectStatus(parseBinomfitFile(GetParam().bytes, f, 2, BinomfitTitle::Line), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BinomfitStatus,
    ::testing::Values(
        BinomfitCase{"Plain", kBinomfit, {ParseFault::None, "", 0}},
        BinomfitCase{"Empty", "", {ParseFault::Unreadable, "title", 0}},
        BinomfitCase{"CutInCalibration", "T\r\n-2500000,10,39.5\r\n350,12\r\n", {ParseFault::Unreadable, "Grid_Area", 0}},
        BinomfitCase{"RelativeErrorZero", replaced(kBinomfit, ",10,", ",0,"),
                     {ParseFault::Unreadable, "Rho_D_Rel_Err", 0}},
        BinomfitCase{"ZetaText", replaced(kBinomfit, "350,", "abc,"), {ParseFault::Unreadable, "Zeta", 0}},
        BinomfitCase{"CutInARow", "T\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n5,10\r\n", {ParseFault::Unreadable, "Area", 1}},
        BinomfitCase{"NiText", replaced(kBinomfit, "5,10,3", "5,x,3"), {ParseFault::Unreadable, "Ni", 1}},
        BinomfitCase{"TextAfterAQuote", replaced(kBinomfit, "0,8,2.5", "0,\"8\"x,2.5"),
                     {ParseFault::Unreadable, "Ni", 2}},
        BinomfitCase{"ThirdRow", kBinomfit + "1,2,3\r\n", {ParseFault::TooManyGrains, "grain rows", 0}},
        BinomfitCase{"NoGrain", "T\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n", {ParseFault::NoGrain, "grain rows", 0}},
        BinomfitCase{"NsNegative", replaced(kBinomfit, "5,10,3", "-5,10,3"), {ParseFault::NegativeValue, "Ns", 1}},
        BinomfitCase{"AreaNegative", replaced(kBinomfit, "0,8,2.5", "0,8,-2.5"),
                     {ParseFault::NegativeValue, "Area", 2}},
        BinomfitCase{"ZetaNegative", replaced(kBinomfit, "350,", "-350,"), {ParseFault::NegativeValue, "Zeta", 0}},
        BinomfitCase{"ZetaErrorNegative", replaced(kBinomfit, ",12,", ",-12,"),
                     {ParseFault::NegativeValue, "Zeta_Err", 0}},
        BinomfitCase{"GridNegative", replaced(kBinomfit, "1e-6", "-1e-6"), {ParseFault::NegativeValue, "Grid_Area", 0}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(BinomfitFile, TitleRules) {
    struct Case {
        const char* bytes;
        BinomfitTitle rule;
        const char* title;
        ParseFault fault;
    };
    for (const Case& c : {Case{"Title\r\n-1,10,1\r\n1,0,1\r\n1,1,1\r\n", BinomfitTitle::Line, "Title", ParseFault::None},
                          Case{"Title\n-1,10,1\n1,0,1\n1,1,1\n", BinomfitTitle::Line, "Title", ParseFault::None},
                          Case{"Title\r\n-1,10,1\r\n1,0,1\r\n1,1,1\r\n", BinomfitTitle::UpToLineFeedLessTwo, "Title",
                               ParseFault::None},
                          Case{"Title\n-1,10,1\n1,0,1\n1,1,1\n", BinomfitTitle::UpToLineFeedLessTwo, "Titl",
                               ParseFault::None},
                          Case{"Title\r-1,10,1\r1,0,1\r1,1,1\r", BinomfitTitle::UpToLineFeedLessTwo, "",
                               ParseFault::Unreadable}}) {
        SCOPED_TRACE(c.bytes);
        BinomfitFileContent f;
        EXPECT_EQ(parseBinomfitFile(c.bytes, f, 300, c.rule).fault, c.fault);
        EXPECT_EQ(f.title, c.title);
    }
}

TEST(BinomfitFile, Content) {
    BinomfitFileContent f;
    ASSERT_TRUE(parseBinomfitFile(kBinomfit, f, 300, BinomfitTitle::Line).ok());
    EXPECT_EQ(f.comment, std::optional<std::string>("second"));
    EXPECT_DOUBLE_EQ(f.Rho_D, 25);  // |-2500000| tracks/cm2 in 1e5 tracks/cm2
    EXPECT_DOUBLE_EQ(f.Rho_D_Rel_Err, 10);
    EXPECT_DOUBLE_EQ(f.glassU, 39.5);
    EXPECT_DOUBLE_EQ(f.Grid_Area, 100);  // 1e-6 cm2 in um2
    EXPECT_FALSE(f.zetaErrMissing);
    ASSERT_EQ(f.grains.size(), 2u);
    EXPECT_EQ(f.grains[1].Area, 2.5F);
}

}  // namespace
}  // namespace ft
