// The sample data file parser's statuses: what fails, in which field and grain.
#include "formats/core/sample_file.h"

#include <gtest/gtest.h>

#include <string>

namespace ft {
namespace {

// The rest of the current layout's first line, after the grain count. current() appends it to the
// count, and the Count301HeaderCut case uses it alone to build a file that ends right after that
// line.
const std::string kLine1 = "\"\",\"3.3 SV version\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
// The heading line of the current layout, which sits between the calibration line and the grains.
// Its twelve headings match the three required items and nine optional items of each grain line.
const std::string kHeadings =
    "\"Ns\",\"Ni\",\"Area\",\"Cl(wt%)\",\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\","
    "\"Goodness\",\"Comment\"\r\n";

// Two grains in the current layout; count, calibration and grains given as lines.
std::string current(const std::string& count = "2", const std::string& calibration = "350.5,6.2,100,12.345",
                    const std::string& grain1 = "12,34,25", const std::string& grain2 = "0,20,16.5") {
    // The parts in order are: the count and kLine1, a header line of twelve text items, then the
    // calibration followed by the zeta standard and mineral name, the headings, and the two
    // grains. The calibration order, as the status cases show, is Zeta, Zeta_Err, Grid_Area,
    // Rho_D. grain1 ends with nine optional items: 0.45, three empties, "E", two empties, 3 and
    // "fine".
    return count + "," + kLine1 +
           "\"Loc\",\"AB-12\",\"granite\",\"Miocene\",\"IRR-2\",\"J. Smith\",\"12 Mar. 24\",\"Zeiss\",\"\",\"\",\"\",\"\"\r\n" +
           calibration + ",\"CN_5\",\"Apatite\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + kHeadings + grain1 +
           ",0.45,,,,\"E\",,,3,\"fine\"\r\n" + grain2 + ",,,,,,,,,\r\n";
}

// The older layout has no first-line text and no headings. Its header spans two lines, and Rho_D
// stands on its own line after the other three calibration values. The first grain is fixed at
// 10,20,30, and only the second can be changed.
std::string older(const std::string& count = "2", const std::string& calibration = "350,6,100\r\n12.5",
                  const std::string& grain2 = "0,5,.5") {
    return count + ",\"Locality A\",\"S-1\"\r\n\"granite\",\"Miocene\",\"IRR-1\"\r\n" + calibration +
           ",\"CN_5\",\"Apatite\"\r\n10,20,30\r\n" + grain2 + "\r\n";
}

// A successful case expects field "" and grain 0. Grain 0 also marks faults in the count, header
// or calibration, while grain faults count from 1, as NiText shows.
struct StatusCase {
    const char* name;
    std::string bytes;
    ParseFault fault;
    const char* field;
    int grain;
};

class SampleFileStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(SampleFileStatus, NamesWhatFailed) {
    const StatusCase& c = GetParam();
    SampleFileContent f;
    // 300 is the caller's grain limit, so a count of 301 gives TooManyGrains.
    const ParseStatus s = parseSampleFile(c.bytes, f, 300);
    EXPECT_EQ(s.fault, c.fault);
    EXPECT_EQ(s.field, c.field);
    EXPECT_EQ(s.grain, c.grain);
    // A negative value is exempt from the empty-list check, so only the other faults are held to
    // it.
    if (!s.ok() && c.fault != ParseFault::NegativeValue) {
        EXPECT_TRUE(f.grains.empty());
    }
}

// Count301HeaderCut fails on the header, not TooManyGrains, so the header is read before the count
// meets the limit. TooFewGrains announces 3 grains but supplies 2, so the fault lands on grain 3's
// Ns. ZetaErrorBeyondASingle fails because 4E38 exceeds the largest single-precision value.
// ZetaBeforeGrain shows that a negative calibration value is named before a negative grain.
INSTANTIATE_TEST_SUITE_P(
    Files, SampleFileStatus,
    ::testing::Values(
        StatusCase{"Current", current(), ParseFault::None, "", 0},
        StatusCase{"Older", older(), ParseFault::None, "", 0},
        StatusCase{"ByteOrderMark", "\xEF\xBB\xBF" + current(), ParseFault::None, "", 0},
        StatusCase{"EmptyCalibration", current("2", ",,,"), ParseFault::None, "", 0},
        StatusCase{"Empty", "", ParseFault::Unreadable, "grain count", 0},
        StatusCase{"CountText", current("abc"), ParseFault::Unreadable, "grain count", 0},
        StatusCase{"CountNotWhole", current("2.5"), ParseFault::Unreadable, "grain count", 0},
        StatusCase{"CountNegative", current("-1"), ParseFault::Unreadable, "grain count", 0},
        StatusCase{"TextAfterAQuote", older("2,\"x\"y"), ParseFault::Unreadable, "header", 0},
        StatusCase{"ZetaText", current("2", "\"n.a.\",6.2,100,12.345"), ParseFault::Unreadable, "Zeta", 0},
        StatusCase{"ZetaErrorBeyondASingle", current("2", "350,4E38,100,12.345"), ParseFault::Unreadable,
                   "Zeta_Err", 0},
        StatusCase{"NiText", current("2", "350.5,6.2,100,12.345", "12,34x,25"), ParseFault::Unreadable, "Ni", 1},
        StatusCase{"AreaEmpty", current("2", "350.5,6.2,100,12.345", "12,34,25", "0,20,"), ParseFault::Unreadable,
                   "Area", 2},
        StatusCase{"TooFewGrains", current("3"), ParseFault::Unreadable, "Ns", 3},
        StatusCase{"OlderTooFewGrains", older("3"), ParseFault::Unreadable, "Ns", 3},
        StatusCase{"Count301", current("301"), ParseFault::TooManyGrains, "grain count", 0},
        StatusCase{"OlderCount301", older("301"), ParseFault::TooManyGrains, "grain count", 0},
        StatusCase{"Count301HeaderCut", "301," + kLine1, ParseFault::Unreadable, "header", 0},
        StatusCase{"CountZero", current("0"), ParseFault::NoGrain, "grain count", 0},
        StatusCase{"OlderCountZero", older("0"), ParseFault::NoGrain, "grain count", 0},
        StatusCase{"NsNegative", current("2", "350.5,6.2,100,12.345", "12,34,25", "-1,20,16.5"),
                   ParseFault::NegativeValue, "Ns", 2},
        StatusCase{"NiNegative", current("2", "350.5,6.2,100,12.345", "12,-34,25"), ParseFault::NegativeValue,
                   "Ni", 1},
        StatusCase{"AreaNegative", older("2", "350,6,100\r\n12.5", "0,5,-.5"), ParseFault::NegativeValue, "Area",
                   2},
        StatusCase{"ZetaNegative", current("2", "-350.5,6.2,100,12.345"), ParseFault::NegativeValue, "Zeta", 0},
        StatusCase{"ZetaErrorNegative", current("2", "350.5,-6.2,100,12.345"), ParseFault::NegativeValue,
                   "Zeta_Err", 0},
        StatusCase{"GridAreaNegative", older("2", "350,6,-100\r\n12.5"), ParseFault::NegativeValue, "Grid_Area",
                   0},
        StatusCase{"RhoDNegative", current("2", "350.5,6.2,100,-12.345"), ParseFault::NegativeValue, "Rho_D", 0},
        // The header comes first: a negative zeta is named before a negative grain.
        StatusCase{"ZetaBeforeGrain", current("2", "-1,6.2,100,12.345", "12,-34,25"), ParseFault::NegativeValue,
                   "Zeta", 0}),
    [](const auto& c) { return std::string(c.param.name); });

// Zeta_Err is kept twice: rounded to single precision, and as the exact double that was read.
TEST(SampleFile, CurrentLayoutContent) {
    SampleFileContent f;
    ASSERT_TRUE(parseSampleFile(current(), f, 300).ok());
    EXPECT_TRUE(f.currentLayout);
    EXPECT_EQ(f.count, 2);
    EXPECT_EQ(f.header.Locality, "Loc");
    EXPECT_EQ(f.header.Microscope, "Zeiss");
    EXPECT_DOUBLE_EQ(f.Zeta, 350.5);
    EXPECT_FLOAT_EQ(f.Zeta_Err, 6.2f);
    EXPECT_DOUBLE_EQ(f.Zeta_Err_Exact, 6.2);
    EXPECT_DOUBLE_EQ(f.Rho_D, 12.345);
    EXPECT_EQ(f.Mineral_Name, "Apatite");
    ASSERT_EQ(f.grains.size(), 2u);
    EXPECT_DOUBLE_EQ(f.grains[0].Ni, 34);
    EXPECT_FLOAT_EQ(f.grains[1].Area, 16.5f);
    EXPECT_EQ(f.grains[0].optional[0], Value{0.45});
    EXPECT_EQ(f.grains[0].optional[8], Value{std::string("fine")});
}

// With limit 1, the two-grain file is refused and no grain is stored. With limit 2, equal to the
// count, it passes, so a count equal to the limit is allowed.
TEST(SampleFile, LimitIsTheCallers) {
    SampleFileContent f;
    EXPECT_EQ(parseSampleFile(current(), f, 1).fault, ParseFault::TooManyGrains);
    EXPECT_TRUE(f.grains.empty());
    EXPECT_TRUE(parseSampleFile(current(), f, 2).ok());
}

// The file is cut just before the first grain line. With the header-only flag the count is still
// read and no grain is stored. A full read of the same bytes fails as unreadable.
TEST(SampleFile, HeaderOnlyReadsNoGrain) {
    SampleFileContent f;
    const std::string cut = current("2").substr(0, current("2").find("12,34,25"));
    ASSERT_TRUE(parseSampleFile(cut, f, 300, true).ok());
    EXPECT_EQ(f.count, 2);
    EXPECT_TRUE(f.grains.empty());
    EXPECT_EQ(parseSampleFile(cut, f, 300).fault, ParseFault::Unreadable);
}

}  // namespace
}  // namespace ft
