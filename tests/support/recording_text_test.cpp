// The folding of golden recordings into polylines and back, and the line diff a
// golden mismatch shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/recording_text.h"

namespace ft::testing_support {
namespace {

// One fold case: a recording, the text foldPolylines must make of it, and a name that the
// instantiation's lambda turns into the test name, so it may hold only letters, digits and
// underscores.
struct FoldCase {
    const char* name;
    const char* recording;
    const char* folded;
};

class FoldPolylines : public ::testing::TestWithParam<FoldCase> {};

// Each case is checked both ways, so every folded text must also unfold to its recording letter
// for letter; lone lines pass through unfoldPolylines untouched.
TEST_P(FoldPolylines, FoldsRunsAndUnfoldsToTheRecording) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(foldPolylines(c.recording), c.folded);
    EXPECT_EQ(unfoldPolylines(c.folded), c.recording);
}

// In ARunOfThree each segment starts at the end of the one before, (0,0)→(1,2)→(2,0.5)→(3,1E-07),
// so the three calls become one polyline of four vertices. In OtherColourStartsAnew the qb1 run
// repeats its first vertex 2 2. In NoLineEndAtTheEnd endedLike keeps the missing final line end
// missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoldPolylines,
    ::testing::Values(
        FoldCase{"Empty", "", ""},
        FoldCase{"OneSegmentStaysALine", "cls\nline 0 0 1 2 line fore\n", "cls\nline 0 0 1 2 line fore\n"},
        FoldCase{"ARunOfThree", "line 0 0 1 2 line qb10\nline 1 2 2 0.5 line qb10\nline 2 0.5 3 1E-07 line qb10\n",
                 "polyline qb10\n  0 0\n  1 2\n  2 0.5\n  3 1E-07\n"},
        // Another colour, a gap, a box or any other call between two lines ends the run.
        FoldCase{"OtherColourStartsAnew",
                 "line 0 0 1 1 line fore\nline 1 1 2 2 line fore\nline 2 2 3 3 line qb1\nline 3 3 4 4 line qb1\n",
                 "polyline fore\n  0 0\n  1 1\n  2 2\npolyline qb1\n  2 2\n  3 3\n  4 4\n"},
        FoldCase{"AGapStartsAnew", "line 0 0 1 1 line fore\nline 1 1.5 2 2 line fore\n",
                 "line 0 0 1 1 line fore\nline 1 1.5 2 2 line fore\n"},
        FoldCase{"BoxesStay", "line 0 0 1 1 box fore\nline 1 1 2 2 box fore\nline 2 2 3 3 fill qb2\n",
                 "line 0 0 1 1 box fore\nline 1 1 2 2 box fore\nline 2 2 3 3 fill qb2\n"},
        FoldCase{"OtherCallBetween", "line 0 0 1 1 line fore\ndrawwidth 2\nline 1 1 2 2 line fore\n",
                 "line 0 0 1 1 line fore\ndrawwidth 2\nline 1 1 2 2 line fore\n"},
        // Numbers are compared as written: 1 and 1.0 are not the same point.
        FoldCase{"NumbersAsWritten", "line 0 0 1 1 line fore\nline 1.0 1 2 2 line fore\n",
                 "line 0 0 1 1 line fore\nline 1.0 1 2 2 line fore\n"},
        FoldCase{"NoLineEndAtTheEnd", "line 0 0 1 1 line fore\nline 1 1 2 2 line fore",
                 "polyline fore\n  0 0\n  1 1\n  2 2"},
        FoldCase{"LabelsAfterTheRun", "line 0 0 1 1 line fore\nline 1 1 2 2 line fore\nlabel lblX \"line 2 2\"\n",
                 "polyline fore\n  0 0\n  1 1\n  2 2\nlabel lblX \"line 2 2\"\n"}),
    [](const ::testing::TestParamInfo<FoldCase>& i) { return std::string(i.param.name); });

// Curves drawn a step of each in turn come out one after the other; a run of line calls
// ends at any other call, as in the call-order form.
struct CurveCase {
    const char* name;
    const char* recording;
    const char* folded;
};

// foldCurves is checked one way only: its folded form no longer keeps the order of the calls, so
// unfolding it would not give back the recording.
class FoldCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(FoldCurves, GathersEachCurve) { EXPECT_EQ(foldCurves(GetParam().recording), GetParam().folded); }

// In OneColourTwoCurves the second segment does not continue the first, so it starts a second
// curve. The third segment continues only the first curve and joins it; the fourth joins the
// second. In OtherCallEndsTheRun the segment after cls is alone in its run and stays a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoldCurves,
    ::testing::Values(
        CurveCase{"TwoCurvesInTurn",
                  "line 0 0 1 1 line qb7\nline 0 5 1 5 line fore\nline 1 1 2 0 line qb7\nline 1 5 2 6 line fore\n",
                  "polyline qb7\n  0 0\n  1 1\n  2 0\npolyline fore\n  0 5\n  1 5\n  2 6\n"},
        CurveCase{"OneColourTwoCurves",
                  "line 0 0 1 1 line fore\nline 0 5 1 5 line fore\nline 1 1 2 0 line fore\nline 1 5 2 6 line fore\n",
                  "polyline fore\n  0 0\n  1 1\n  2 0\npolyline fore\n  0 5\n  1 5\n  2 6\n"},
        CurveCase{"ASingleSegmentStaysALine", "line 0 0 1 1 line qb7\nline 3 3 4 4 line fore\n",
                  "line 0 0 1 1 line qb7\nline 3 3 4 4 line fore\n"},
        CurveCase{"OtherCallEndsTheRun",
                  "line 0 0 1 1 line qb7\nline 1 1 2 2 line qb7\ncls\nline 2 2 3 3 line qb7\n",
                  "polyline qb7\n  0 0\n  1 1\n  2 2\ncls\nline 2 2 3 3 line qb7\n"}),
    [](const ::testing::TestParamInfo<CurveCase>& i) { return std::string(i.param.name); });

// Numbers at six significant digits, rounded in decimal, in the recording's general
// form; colours, keywords and texts stay.
struct NumberCase {
    // Without a name field these cases take gtest's default names, numbered in order from 0.
    const char* recording;
    const char* golden;
};

class GoldenNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(GoldenNumbers, SixSignificantDigits) { EXPECT_EQ(goldenNumbers(GetParam().recording), GetParam().golden); }

// 99999.96 rounds to 1.00000e5 and is written 100000; 1234567 rounds to 1.23457e6 and is written
// 1234570. Words that from_chars cannot read whole, such as qb12 and &H80C0FF, stay as they are,
// and so does any line with a quote, print included. The pset case keeps its missing final line
// end.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenNumbers,
    ::testing::Values(NumberCase{"scale 0 220 400 -220\n", "scale 0 220 400 -220\n"},
                      NumberCase{"pset 0.333333333333333 0.666666666666667", "pset 0.333333 0.666667"},
                      NumberCase{"arc 0 0 100 0 1.5707963267949\n", "arc 0 0 100 0 1.5708\n"},
                      NumberCase{"line 99999.96 1234567 20.0666666666667 -2.5 line qb12\n",
                                 "line 100000 1234570 20.0667 -2.5 line qb12\n"},
                      NumberCase{"line 0.0000240579013632238 3.14096789265464E-07 1E-07 16838 fill &H80C0FF\n",
                                 "line 0.0000240579 3.14097E-07 1E-07 16838 fill &H80C0FF\n"},
                      NumberCase{"print \"Age: 12.3456789 Ma\"\ncls\n", "print \"Age: 12.3456789 Ma\"\ncls\n"},
                      NumberCase{"forecolor qb12\ndrawwidth 2\n", "forecolor qb12\ndrawwidth 2\n"}));

TEST(LineDiff, EqualTextsHaveNone) { EXPECT_EQ(lineDiff("a\nb\n", "a\nb\n"), ""); }

TEST(LineDiff, NamesTheDifferingLinesByNumberAndColumn) {
    EXPECT_EQ(lineDiff("a\nb 1\nc\nd\n", "a\nb 2\nc\ne\n"),
              "lines: 4 expected, 4 recorded\n"
              "line 2, column 3:\n  expected: b 1\n  recorded: b 2\n"
              "line 4, column 1:\n  expected: d\n  recorded: e\n");
}

// A line present on one side only gets no column, and "(no line)" stands for the missing side.
TEST(LineDiff, MissingAndExtraLines) {
    EXPECT_EQ(lineDiff("a\nb\n", "a\n"), "lines: 2 expected, 1 recorded\nline 2:\n  expected: b\n  recorded: (no line)\n");
    EXPECT_EQ(lineDiff("a\n", "a\nb\n"), "lines: 1 expected, 2 recorded\nline 2:\n  expected: (no line)\n  recorded: b\n");
}

// Both texts split into the single line "a", so no line is listed; only the header notes the final
// line end.
TEST(LineDiff, OnlyTheLastLineEnd) {
    EXPECT_EQ(lineDiff("a\n", "a"), "lines: 1 expected, 1 recorded; only one ends with a line end\n");
}

// All eight lines differ; with most set to 2, two are shown and the other six are counted.
TEST(LineDiff, ShowsTheFirstFewAndCountsTheRest) {
    std::string e, a;
    for (int i = 0; i < 8; ++i) {
        e += "x\n";
        a += "y\n";
    }
    const std::string d = lineDiff(e, a, 2);
    EXPECT_EQ(d, "lines: 8 expected, 8 recorded\n"
                 "line 1, column 1:\n  expected: x\n  recorded: y\n"
                 "line 2, column 1:\n  expected: x\n  recorded: y\n"
                 "(6 more lines differ)\n");
}

// The lines are 401 characters long, so they are cut. The first difference is at index 200, so the
// excerpt starts 25 characters earlier at 175; 175 > 0 gives the leading "...", and 175 + 100 <
// 401 gives the trailing one.
TEST(LineDiff, ALongLineIsShownAroundItsFirstDifference) {
    const std::string head(200, 'p');
    const std::string tail(200, 'q');
    const std::string d = lineDiff(head + "1" + tail + "\n", head + "2" + tail + "\n");
    // 25 characters before the difference, 100 in all, cut on both sides.
    EXPECT_EQ(d, "lines: 1 expected, 1 recorded\nline 1, column 201:\n"
                 "  expected: ..." + std::string(25, 'p') + "1" + std::string(74, 'q') + "...\n"
                 "  recorded: ..." + std::string(25, 'p') + "2" + std::string(74, 'q') + "...\n");
}

}  // namespace
}  // namespace ft::testing_support
