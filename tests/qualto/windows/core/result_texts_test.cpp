// The four clipboard texts: field counts, TAB and CR rules, patterns and headings.
#include "qualto/windows/core/result_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// Counts the occurrences of one character, used to check field separators.
int count(const std::string& s, char c) { return static_cast<int>(std::count(s.begin(), s.end(), c)); }

// "80.5abc" reads as its leading number, 80.5, and the empty SD2 reads as 0.
class ResultTexts : public ::testing::Test {
protected:
    QtoData d;
    RecordingQtoPort port;
    // Shown as ".", ".5", "1.25" and ".667": a zero prints as a bare point.
    ShownStatistics stats{0, 0.5, 1.25, 2.0 / 3};
    void SetUp() override {
        d.files.Data_File_Name = "sample.dat";
        d.header.Locality = "Rila";
        d.ages.N_Accepted = 42;
        d.fit.Fit_Name = "RMS";
        d.mixture.Comp_Number = 2;
        port.setCaption("txtMean1", "35.");
        port.setCaption("txtSD1", "4.2");
        port.setCaption("txtPercent", "40");
        port.setCaption("txtMean2", "80.5abc");
        port.setCaption("txtSD2", "");
        port.setCaption("lbl_Dist", "Gaussian");
    }
};

// No fit yet: the fitted labels are empty and read as 0.
TEST_F(ResultTexts, TwoComponentLineBeforeAnyFit) {
    // The line ends with a TAB after its last field, so 19 TABs separate and close 19 fields.
    EXPECT_EQ(resultLine(d, port, stats),
              "sample.dat\tRila\t42\t35\t4.2\t40\t80.5\t0\tRMS\tGaussian\t0\t0\t0\t0\t0\t.\t.5\t1.25\t.667\t");
    EXPECT_EQ(count(resultLine(d, port, stats), '\t'), 19);
    EXPECT_EQ(count(resultHeadingLine(d), '\t'), 19);
}

// The third share is copied from its label's caption into the line.
TEST_F(ResultTexts, ThreeComponentsCarryEightMoreFieldsInHeadingAndLine) {
    d.mixture.Comp_Number = 3;
    port.setCaption("lblSIMP3perc", "33.4");
    const std::string line = resultLine(d, port, stats);
    EXPECT_EQ(count(line, '\t'), 27);
    EXPECT_EQ(count(resultHeadingLine(d), '\t'), 27);
    EXPECT_NE(line.find("\t0\t0\t0\t33.4\t."), std::string::npos);
    EXPECT_EQ(resultHeadingLine(d).rfind(
                  "File name\tLocality\tCrystal\tM1 -Pu\tSD1 -Pu\t%C1 -Pu\tM2 -Pu\tSD2 -Pu\t%C2 -Pu\tM3 -Pu\t", 0),
              0u);
}

// One CR joins the heading and the line. Nothing follows the line's final TAB, and no LF appears
// anywhere.
TEST_F(ResultTexts, HeadingThenCrThenTheLineWithoutLineEnd) {
    const std::string text = resultTextWithHeading(d, port, stats);
    EXPECT_EQ(text, resultHeadingLine(d) + "\r" + resultLine(d, port, stats));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.back(), '\t');
    EXPECT_NE(text.find("\tK-S\t\r"), std::string::npos);
}

// Each row gives the age, i / N (0.2 per grain for five), user[i] (user[0] is skipped) and an
// empty Simplex column. Each row, the heading included, ends with a CR.
TEST_F(ResultTexts, CumulativeTableOfFiveGrains) {
    d.ages.N_Crystals = 5;
    for (int i = 1; i <= 5; ++i) d.ages.Age_Sorted[static_cast<std::size_t>(i)] = 10.0 * i;
    const std::vector<double> user = {0, 0.1, 0.3, 0.5, 0.7, 0.9};
    EXPECT_EQ(cumulativeTableText(d, user, {}),
              "Age [Ma}\tData\tUser Defined\tSimplex\r"
              "10\t0.2\t0.1\t\r20\t0.4\t0.3\t\r30\t0.6\t0.5\t\r40\t0.8\t0.7\t\r50\t1\t0.9\t\r");
}

// There are 401 rows plus the heading, so 402 CRs. Ages step by 200 / 400 = 0.5 from 0 to 200. An
// empty mean or spread box shows as 0 in the heading.
TEST_F(ResultTexts, UserSpectrumOf401RowsAndAllThreeHeadings) {
    port.setCaption("lblMax", "200");
    port.setCaption("txtMean3", "");
    const std::vector<double> one(401, 0.25);
    const std::string text = userSpectrumText(port, one, one, {});
    EXPECT_EQ(count(text, '\r'), 402);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.substr(0, text.find('\r')),
              "Age [Ma]\tComp I.  35 \xC2\xB1 4.2 Ma\tComp II.  80.5 \xC2\xB1 0 Ma\tComp III.  0 \xC2\xB1 0 Ma");
    EXPECT_NE(text.find("\r0\t0.25\t0.25\t\r0.5\t"), std::string::npos);
    EXPECT_NE(text.find("\r200\t0.25\t0.25\t\r"), std::string::npos);
}

}  // namespace
}  // namespace ft::qto
