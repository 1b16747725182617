// The four result copies of the Edit menu, as built strings. The statistics of the
// sample come from the program's own calculation; the expected texts were worked
// out from the counts by result_copy_reference.py (in this folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sarvel/sample/core/grain_values.h"
#include "tests/support/recording_port.h"
#include "sarvel/main_window/core/result_copy.h"
#include "zeta_sample.h"

namespace ft {
namespace {

using testsample::kSixGrains;
using testsample::zetaSample;

// Appends a TAB after every field, including the last, so the text always ends with a TAB; {"a",
// "b"} gives "a\tb\t" and an empty list gives an empty string.
std::string tabbed(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& f : fields) out += f + "\t";
    return out;
}

// Reverses tabbed(): each TAB closes one field and empty fields are kept, so "a\t\tb\t" gives
// {"a", "", "b"}. Tests compare whole field vectors so that a mismatch points at one column
// instead of one long string.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == '\t') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Text after the last TAB is never pushed, so a line that is not in tabbed() form would
    // silently lose its last field; this check reports that instead.
    EXPECT_TRUE(cur.empty()) << "the line does not end with a TAB";
    return out;
}

// A fixed byte string that fills a field of its own between the central age and its error in the
// short heading and the short data.
const std::string kPm = "\xC2\xB1";

// The 17 headings of the Selected layout. The counts here are captioned in square brackets, and
// the data line brackets their values the same way.
const std::string kShortHeading = tabbed({"File name", "Locality", "Code", "Stratigraphy", "Petrography", "Crystal",
                                          "RhoS", "[Ns]", "RhoI", "[Ni]", "RhoD", "[Nd]", "Chi-sq. P (%)",
                                          "Dispersion", "Central Age", kPm, "1s"});

// Builds the 34-field All heading: ten leading fields, of which the first two are empty, then the
// four calibration captions the caller passes, then twenty result captions. The four captions vary
// by method: zeta below, four empty ones for a composite, and fluence captions in the activation
// test.
std::string fullHeading(std::vector<std::string> calibration) {
    std::vector<std::string> f{"", "", "File name", "Locality", "Code", "Stratigraphy", "Petrography",
                               "Observer", "Microscope", "Count Date"};
    f.insert(f.end(), calibration.begin(), calibration.end());
    f.insert(f.end(), {"Grid size", "Crystal", "RhoS", "(Ns)", "RhoI", "(Ni)", "RhoD", "(Nd)", "Chi-sq. P (%)",
                       "Dispersion", "Pooled Age", "+- 1s", "Mean Age", "+- 1s", "Central Age", "+- 1s", "Uran.",
                       "U rel %", "Kurtosis", "Skewness"});
    return tabbed(f);
}

// The zeta-method heading. Field 10 is Zeta, 11 Zeta err., 12 U glass and 13 Irrad. code, matching
// 350.5, 12.3, CN_5 and IRR-07 in kFullData.
const std::string kZetaHeading = fullHeading({"Zeta", "Zeta err.", "U glass", "Irrad. code"});

// All six grains accepted.
const std::string kShortData = tabbed({"sample.apa", "Loc", "Code", "Strat", "Petro", "6", "9.008", "[118]",
                                       "19.847", "[260]", "10.12", "[2345]", "2.15", "0.33", "71.7", kPm, "13.4"});
// Field positions used by later tests: 22 is the chi-square probability, 27 the mean-age error, 28
// the central age, 32 kurtosis and 33 skewness. Unlike the short line, the counts at 17, 19 and 21
// carry no brackets.
const std::string kFullData =
    tabbed({"", "", "sample.apa", "Loc", "Code", "Strat", "Petro", "Observer", "Micro", "12.05.2003", "350.5",
            "12.3", "CN_5", "IRR-07", "100", "6", "9.008", "118", "19.847", "260", "10.12", "2345", "2.15", "0.33",
            "80.0", "9.5", "67.0", "16.4", "71.7", "13.4", "12.7", "77", "0.62", "-0.85"});
// Grain 4 rejected.
const std::string kShortDataRejected =
    tabbed({"sample.apa", "Loc", "Code", "Strat", "Petro", "5", "9.703", "[98]", "21.782", "[220]", "10.12",
            "[2345]", "1.06", "0.46", "65.0", kPm, "16.5"});
// Against kFullData, 118 − 98 = 20 spontaneous and 260 − 220 = 40 induced tracks leave with grain
// 4. RhoD, Nd and the calibration fields are unchanged because they do not depend on the grains.
const std::string kFullDataRejected =
    tabbed({"", "", "sample.apa", "Loc", "Code", "Strat", "Petro", "Observer", "Micro", "12.05.2003", "350.5",
            "12.3", "CN_5", "IRR-07", "100", "5", "9.703", "98", "21.782", "220", "10.12", "2345", "1.06", "0.46",
            "78.5", "10.1", "62.8", "19.4", "65.0", "16.5", "13.7", "78", "0.08", "-0.50"});

// One row of the table. name becomes the test-name suffix; rejectFour chooses the sample with
// grain 4 rejected; expected is the whole clipboard text.
struct CopyCase {
    const char* name;
    bool rejectFour;
    CopyLayout layout;
    bool heading;
    std::string expected;
};

class ResultCopyText : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ResultCopyText, IsTheSpreadsheetRowByteForByte) {
    const CopyCase& c = GetParam();
    // The list {4} names the grain that is rejected before the statistics are computed.
    const auto s = c.rejectFour ? zetaSample(kSixGrains, {4}) : zetaSample(kSixGrains);
    EXPECT_EQ(resultCopyText(*s, c.layout, c.heading), c.expected);
}

// In every case with a heading, the heading and data lines are joined by a single "\r" and nothing
// else, and the text ends with the data line's own trailing TAB.
INSTANTIATE_TEST_SUITE_P(
    FourCommands, ResultCopyText,
    ::testing::Values(CopyCase{"Selected", false, CopyLayout::Selected, false, kShortData},
                      CopyCase{"SelectedWithHeading", false, CopyLayout::Selected, true, kShortHeading + "\r" + kShortData},
                      CopyCase{"All", false, CopyLayout::All, false, kFullData},
                      CopyCase{"AllWithHeading", false, CopyLayout::All, true, kZetaHeading + "\r" + kFullData},
                      CopyCase{"SelectedOneRejected", true, CopyLayout::Selected, false, kShortDataRejected},
                      CopyCase{"AllWithHeadingOneRejected", true, CopyLayout::All, true,
                               kZetaHeading + "\r" + kFullDataRejected}),
    [](const auto& p) { return std::string(p.param.name); });

// Checks all four layout and heading combinations: the last character is a TAB, no LF appears, and
// exactly one CR appears when there is a heading and none otherwise.
TEST(ResultCopy, NoTextEndsWithALineEndAndTheHeadingEndsWithACrAlone) {
    const auto s = zetaSample(kSixGrains);
    for (CopyLayout layout : {CopyLayout::Selected, CopyLayout::All}) {
        for (bool heading : {false, true}) {
            const std::string t = resultCopyText(*s, layout, heading);
            EXPECT_EQ(t.back(), '\t');
            EXPECT_EQ(t.find('\n'), std::string::npos);
            EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), heading ? 1 : 0);
            if (heading) {
                // The heading line keeps its trailing TAB before the CR, so both lines have the
                // same number of TAB-ended columns.
                EXPECT_EQ(t[t.find('\r') - 1], '\t');
            }
        }
    }
}

// A chi-square that cannot be computed leaves the text "---" in place of the
// probability; the copies carry it unchanged, with no pattern applied.
TEST(ResultCopy, FailedChiSquareIsCopiedAsItsText) {
    const auto s = zetaSample(kSixGrains);
    // Both chi-square fields receive the failure marker, so the calculated probability cannot leak
    // into the copy.
    s->ages.Chi_Square = kChiFailed;
    s->ages.Chi_Prob = kChiFailed;
    std::string shortLine = kShortData;
    // The TABs on both sides make the match a whole field, so the six characters replaced are
    // exactly the probability field and its two separators.
    shortLine.replace(shortLine.find("\t2.15\t"), 6, "\t---\t");
    EXPECT_EQ(resultCopyText(*s, CopyLayout::Selected, true), kShortHeading + "\r" + shortLine);
    const std::vector<std::string> full = splitFields(resultCopyText(*s, CopyLayout::All, false));
    // Stops here if the count is wrong, before full[22] could index past the end.
    ASSERT_EQ(full.size(), 34u);
    EXPECT_EQ(full[22], "---");
    // Comparing the whole vector shows that only field 22 changed; all other 33 fields match
    // kFullData.
    std::vector<std::string> expected = splitFields(kFullData);
    expected[22] = "---";
    EXPECT_EQ(full, expected);
}

// Three grains or fewer: the mean-age error, kurtosis and skewness are not defined and
// their fields stay empty; the line keeps its 34 fields.
TEST(ResultCopy, UndefinedSpreadLeavesItsFieldsEmpty) {
    const auto s = zetaSample(kSixGrains);
    clearAgeSpread(s->ages);
    std::vector<std::string> expected = splitFields(kFullData);
    // In the All layout, fields 27, 32 and 33 hold the mean-age error, kurtosis and skewness.
    expected[27] = expected[32] = expected[33] = "";
    EXPECT_EQ(splitFields(resultCopyText(*s, CopyLayout::All, false)), expected);
    EXPECT_EQ(resultCopyText(*s, CopyLayout::Selected, false), kShortData);  // none of them in the short line
}

// A composite grain-age set carries no calibration: four empty calibration fields
// keep heading and data at 34 fields each.
TEST(ResultCopy, CompositeWritesFourEmptyCalibrationFields) {
    Adatok1 s;
    s.flags.Data_State = 6;
    s.calibration.Glass_Index = 0;
    s.calibration.Grid_Area = 0;
    s.calibration.Nd = 5123;
    s.calibration.Rho_D = 0;
    s.files.Data_File_Name = "compo.gra";
    s.header.Locality = "Composite";
    s.header.Observer = "AB";
    s.grains.N_Accepted = 40;
    // The 3 × 1e-7 residue must not show: both layouts print 1200. The expected texts also show
    // how halves round: 57.25 gives 57.3, 20.005 gives 20.01 and 44.5 gives 45.
    s.stats.Sum_Ns = 1200 + 3 * 1e-7;
    s.stats.Sum_Ni = 2400;
    s.stats.Pooled_RhoS = 0.4567;
    // RhoS 0.4567 prints as 0.457 and RhoI 1.5 as 1.5, so densities keep up to three decimals
    // without padding zeros.
    s.stats.Pooled_RhoI = 1.5f;
    s.ages.Chi_Prob = 0.04;
    s.ages.Dispersion = 0.2049;
    s.ages.Pooled_Age = 55.55;
    s.ages.Pooled_Age_Err = 2.04;
    s.ages.Mean_Age = 60;
    s.ages.Mean_Age_Err = 3.96;
    s.ages.Central_Age = 57.25;
    s.ages.Central_Age_Err = 2.5;
    s.stats.Mean_U = 20.005;
    s.stats.U_Rel_SD = 44.5;
    s.ages.Kurtosis = -1.234;
    s.ages.Skewness = 0.005;
    const std::string expected =
        fullHeading({"", "", "", ""}) + "\r" +
        tabbed({"", "", "compo.gra", "Composite", "", "", "", "AB", "", "", "", "", "", "", "0", "40", "0.457",
                "1200", "1.5", "2400", "0", "5123", "0.04", "0.20", "55.6", "2.0", "60.0", "4.0", "57.3", "2.5",
                "20.01", "45", "-1.23", "0.01"});
    // Grid_Area and Rho_D of 0 print as "0", not as empty fields. Code, Stratigraphy and the other
    // unset texts stay empty.
    EXPECT_EQ(resultCopyText(s, CopyLayout::All, true), expected);
    EXPECT_EQ(resultCopyText(s, CopyLayout::Selected, false),
              tabbed({"compo.gra", "Composite", "", "", "", "40", "0.457", "[1200]", "1.5", "[2400]", "0", "[5123]",
                      "0.04", "0.20", "57.3", kPm, "2.5"}));
}

TEST(ResultCopy, ActivationMethodCopiesFluenceAndLambda) {
    Adatok1 s;
    // Glass index 7 selects the fluence captions in heading fields 10 to 13 instead of the zeta
    // ones.
    s.calibration.Glass_Index = 7;
    s.calibration.Glass_Name = "Activation";
    s.calibration.Fluence = 1.25;
    s.calibration.Fluence_Err = 0.03;
    s.calibration.Lambda_F = 8.46e-17;
    s.header.Sample_Irr_Code = "R-12";
    // Cuts the heading line off at its CR so that splitFields() sees one TAB-ended line.
    const std::vector<std::string> heading = splitFields(resultCopyText(s, CopyLayout::All, true).substr(
        0, resultCopyText(s, CopyLayout::All, true).find('\r')));
    ASSERT_EQ(heading.size(), 34u);
    EXPECT_EQ(std::vector<std::string>(heading.begin() + 10, heading.begin() + 14),
              (std::vector<std::string>{"Fluence", "Fluence err.", "Lambda F", "Irrad. code"}));
    const std::vector<std::string> data = splitFields(resultCopyText(s, CopyLayout::All, false));
    ASSERT_EQ(data.size(), 34u);
    // Lambda_F 8.46e-17 is written in exponent form with a capital E.
    EXPECT_EQ(std::vector<std::string>(data.begin() + 10, data.begin() + 14),
              (std::vector<std::string>{"1.25", "0.03", "8.46E-17", "R-12"}));
}

// Heading and data keep their length whatever the glass index holds.
class ResultCopyFieldCount : public ::testing::TestWithParam<short> {};

TEST_P(ResultCopyFieldCount, HeadingAndDataHaveTheSameNumberOfFields) {
    Adatok1 s;
    s.calibration.Glass_Index = GetParam();
    for (CopyLayout layout : {CopyLayout::Selected, CopyLayout::All}) {
        // Expected field counts come from the library's own constants, so this test tracks any
        // change to the layouts.
        const std::size_t n = layout == CopyLayout::Selected ? kCopyFieldsSelected : kCopyFieldsAll;
        EXPECT_EQ(copyHeadingFields(s, layout).size(), n);
        EXPECT_EQ(copyDataFields(s, layout).size(), n);
        const std::string t = resultCopyText(s, layout, true);
        const std::size_t cr = t.find('\r');
        // Each field ends with exactly one TAB, so the TAB count on each side of the CR equals the
        // field count.
        EXPECT_EQ(static_cast<std::size_t>(std::count(t.begin(), t.begin() + static_cast<long>(cr), '\t')), n);
        EXPECT_EQ(static_cast<std::size_t>(std::count(t.begin() + static_cast<long>(cr), t.end(), '\t')), n);
    }
}

// The values include −1 and 100, outside the indexes used elsewhere, to show that unknown glasses
// still keep both lines the same length.
INSTANTIATE_TEST_SUITE_P(GlassIndexes, ResultCopyFieldCount, ::testing::Values<short>(-1, 0, 1, 4, 6, 7, 8, 100));

struct TrackSumCase {
    double sum;
    const char* expected;
};

class WholeTrackCount : public ::testing::TestWithParam<TrackSumCase> {};

// wholeTrackCount drops small fractional additions: 75 + 1e-7 gives "75", 300 × 1e-7 = 3e-5 gives
// "0", and 12345 + 1.7e-6 gives "12345".
TEST_P(WholeTrackCount, ZeroTrackPlaceholdersNeverShow) {
    EXPECT_EQ(wholeTrackCount(GetParam().sum), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sums, WholeTrackCount,
                         ::testing::Values(TrackSumCase{75 + 1e-7, "75"}, TrackSumCase{300 * 1e-7, "0"},
                                           TrackSumCase{12345 + 17 * 1e-7, "12345"}, TrackSumCase{260, "260"},
                                           TrackSumCase{0, "0"}));

TEST(ResultCopy, NumbersUseTheGivenDecimalSeparator) {
    const auto s = zetaSample(kSixGrains);
    // The fourth argument replaces the decimal point in every number. The bracketed count at field
    // 7 has no decimals, so it is unchanged.
    const std::vector<std::string> f = splitFields(resultCopyText(*s, CopyLayout::Selected, false, ','));
    ASSERT_EQ(f.size(), 17u);
    EXPECT_EQ(f[6], "9,008");
    EXPECT_EQ(f[10], "10,12");
    EXPECT_EQ(f[14], "71,7");
    EXPECT_EQ(f[7], "[118]");
}

}  // namespace
}  // namespace ft
