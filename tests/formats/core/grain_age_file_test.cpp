// The grain-age file parser's statuses: what fails, in which field and grain, and
// whether grain labels must be numbers.
#include "formats/core/grain_age_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/formats/core/parse_status_expect.h"

namespace ft {
namespace {

using namespace formats_testing;

const std::string kHeadings18 =
    "\"Cryst\",\"Ns\",\"Ni\",\"Area\",\"RhoS (e5)\",\"RhoI (e5)\",\"Age (Ma)\",\"+- 1s\",\"U (ppm)\",\"Cl(wt%)\","
    "\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\",\"Goodness\",\"Comment\"\r\n";

const std::string kAgeSample = "2,\"\",\"3.3 SV version\",\"Loc\",\"S-1\",\"Strat\",\"Petro\"\r\n"
                               "\"Zeta:\",350,\"Zeta err.:\",6,\"Apatite\",\"Obs\",\"Date\",\"Mic\"\r\n"
                               "\"Irrad.:\",\"IRR-1\",\"RhoD:\",12.5,\"CN_5\"\r\n"
                               "\"Grid Size:\",100,\"Nd:\",5000\r\n" +
                               kHeadings18 +
                               "1.001,10,20,30,3,6,40.5,15.2,10,,,,,,,,,\r\n"
                               "1.002,0,18,25,0,6,0,0,11,,,,,,,,,\r\n";

const std::string kAgeComposite = "2,\"\",\"3.3 SV version\",\"Loc\",\"K-1\",\"Strat\",\"Petro\"\r\n"
                                  "\"Composite\",\"\",\"\",\"\",\"Apatite\",\"Obs\",\"Date\",\"Mic\"\r\n"
                                  "\"Files: \",2,\"\",\"\",\"1 + 1\"\r\n"
                                  "\"\",\"\",\"Nd:\",4800,\"k1.apa + k2.apa\"\r\n" +
                                  kHeadings18 +
                                  "1.001,10,20,30,3,6,40.5,15.2,10,,,,,,,,,\r\n"
                                  "2.001,25,20,40,5,4,101.75,30,7,,,,,,,,,\r\n";

const std::string kAgeOlder = "2,\"Loc E\",\"QE-1\",\"Cretaceous\",\"Basalt\"\r\n"
                              "\"Zeta:\",125,\"Zeta err.:\",4,\"Zircon\"\r\n"
                              "\"Irrad.:\",\"IRR-1\",\"RhoD:\",3.5,\"CN_2\"\r\n"
                              "\"Grid Size:\",80,\"Nd:\",3900\r\n"
                              "\"Cryst\",\"Ns\",\"Ni\",\"Area\",\"RhoS\",\"RhoI\",\"Age\",\"+- 1s\",\"U\"\r\n"
                              "1.001,10,20,30,3,6,40.5,15.2,10\r\n"
                              "1.002,12,18,25,4,6,55.25,20.5,11\r\n";

struct GrainAgeCase {
    const char* name;
    std::string bytes;
    bool numberedGrains;
    Expected expected;
};

class GrainAgeStatus : public ::testing::TestWithParam<GrainAgeCase> {};

TEST_P(GrainAgeStatus, NamesWhatFailed) {
    const GrainAgeCase& c = GetParam();
    GrainAgeFileContent f;
    expectStatus(parseGrainAgeFile(c.bytes, f, GrainAgeParseRules{300, c.numberedGrains}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GrainAgeStatus,
    ::testing::Values(
        GrainAgeCase{"Sample", kAgeSample, true, {ParseFault::None, "", 0}},
        GrainAgeCase{"Composite", kAgeComposite, true, {ParseFault::None, "", 0}},
        GrainAgeCase{"Older", kAgeOlder, true, {ParseFault::None, "", 0}},
        GrainAgeCase{"ByteOrderMark", "\xEF\xBB\xBF" + kAgeSample, true, {ParseFault::None, "", 0}},
        GrainAgeCase{"CountText", replaced(kAgeSample, "2,\"\"", "two,\"\""), true,
                     {ParseFault::Unreadable, "grain count", 0}},
        GrainAgeCase{"Count301", replaced(kAgeSample, "2,\"\"", "301,\"\""), true,
                     {ParseFault::TooManyGrains, "grain count", 0}},
        GrainAgeCase{"CountZero", replaced(kAgeOlder, "2,\"Loc", "0,\"Loc"), true,
                     {ParseFault::NoGrain, "grain count", 0}},
        // A label that is not a number: refused where the caller keeps labels.
        GrainAgeCase{"LabelTextKept", replaced(kAgeSample, "1.002,", "\"b\","), true,
                     {ParseFault::Unreadable, "Cryst", 2}},
        GrainAgeCase{"LabelTextNotKept", replaced(kAgeSample, "1.002,", "\"b\","), false, {ParseFault::None, "", 0}},
        GrainAgeCase{"FileCountTextKept", replaced(kAgeComposite, "\"Files: \",2", "\"Files: \",\"two\""), true,
                     {ParseFault::Unreadable, "Comp_File_Count", 0}},
        GrainAgeCase{"FileCountTextNotKept", replaced(kAgeComposite, "\"Files: \",2", "\"Files: \",\"two\""), false,
                     {ParseFault::None, "", 0}},
        GrainAgeCase{"AgeText", replaced(kAgeOlder, "40.5,", "\"old\","), true, {ParseFault::Unreadable, "Age", 1}},
        GrainAgeCase{"TextAfterAQuote", replaced(kAgeSample, "\"Apatite\"", "\"Apatite\"x"), true,
                     {ParseFault::Unreadable, "Mineral_Name", 0}},
        GrainAgeCase{"NiNegative", replaced(kAgeSample, "1.002,0,18", "1.002,0,-18"), true,
                     {ParseFault::NegativeValue, "Ni", 2}},
        GrainAgeCase{"NsNegative", replaced(kAgeOlder, "1.001,10,", "1.001,-10,"), true,
                     {ParseFault::NegativeValue, "Ns", 1}},
        GrainAgeCase{"AreaNegative", replaced(kAgeComposite, "2.001,25,20,40", "2.001,25,20,-40"), true,
                     {ParseFault::NegativeValue, "Area", 2}},
        GrainAgeCase{"ZetaNegative", replaced(kAgeSample, "\"Zeta:\",350", "\"Zeta:\",-350"), true,
                     {ParseFault::NegativeValue, "Zeta", 0}},
        GrainAgeCase{"RhoDNegative", replaced(kAgeOlder, "3.5,", "-3.5,"), true, {ParseFault::NegativeValue, "Rho_D", 0}},
        GrainAgeCase{"GridNegative", replaced(kAgeSample, "\"Grid Size:\",100", "\"Grid Size:\",-100"), true,
                     {ParseFault::NegativeValue, "Grid_Area", 0}},
        GrainAgeCase{"NdNegative", replaced(kAgeComposite, "4800", "-4800"), true, {ParseFault::NegativeValue, "Nd", 0}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(GrainAgeFile, CompositeContent) {
    GrainAgeFileContent f;
    ASSERT_TRUE(parseGrainAgeFile(kAgeComposite, f, GrainAgeParseRules{}).ok());
    EXPECT_TRUE(f.composite);
    EXPECT_TRUE(f.Zeta.isEmpty());
    EXPECT_EQ(f.Comp_File_Count, 2);
    EXPECT_EQ(f.Comp_Cryst_List, "1 + 1");
    EXPECT_EQ(f.Comp_File_List, "k1.apa + k2.apa");
    EXPECT_EQ(f.Nd, 4800);
    EXPECT_EQ(f.header.Microscope, "Mic");
    ASSERT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[1].Gr_Label, 2.001);
    EXPECT_EQ(f.rows[1].Age, 101.75);
}

}  // namespace
}  // namespace ft
