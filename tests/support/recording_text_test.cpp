// The folding of golden recordings into polylines and back, and the line diff a
// golden mismatch shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/recording_text.h"

namespace ft::testing_support {
namespace {

struct FoldCase {
    const char* name;
    const char* recording;
    const char* folded;
};

class FoldPolylines : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldPolylines, FoldsRunsAndUnfoldsToTheRecording) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(foldPolylines(c.recording), c.folded);
    EXPECT_EQ(unfoldPolylines(c.folded), c.recording);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldPolylines,
    ::testing::Values(
        FoldCase{"Empty", "", ""},
        FoldCase{"OneSegmentStaysALine", "cls\nline 0 0 1 2 line fore\n", "cls\nline 0 0 1 2 line fore\n"},
        FoldCase{"ARunOfThree", "line 0 0 1 2 line qb10\nline 1 2 2 0.5 line qb10\nline 2 0.5 3 1E-07 line qb10\n",
                 "polyline qb10 0 0 1 2 2 0.5 3 1E-07\n"},
        // Another colour, a gap, a box or any other call between two lines ends the run.
        FoldCase{"OtherColourStartsAnew",
                 "line 0 0 1 1 line fore\nline 1 1 2 2 line fore\nline 2 2 3 3 line qb1\nline 3 3 4 4 line qb1\n",
                 "polyline fore 0 0 1 1 2 2\npolyline qb1 2 2 3 3 4 4\n"},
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
                 "polyline fore 0 0 1 1 2 2"},
        FoldCase{"LabelsAfterTheRun", "line 0 0 1 1 line fore\nline 1 1 2 2 line fore\nlabel lblX \"line 2 2\"\n",
                 "polyline fore 0 0 1 1 2 2\nlabel lblX \"line 2 2\"\n"}),
    [](const ::testing::TestParamInfo<FoldCase>& i) { return std::string(i.param.name); });

TEST(LineDiff, EqualTextsHaveNone) { EXPECT_EQ(lineDiff("a\nb\n", "a\nb\n"), ""); }

TEST(LineDiff, NamesTheDifferingLinesByNumberAndColumn) {
    EXPECT_EQ(lineDiff("a\nb 1\nc\nd\n", "a\nb 2\nc\ne\n"),
              "lines: 4 expected, 4 recorded\n"
              "line 2, column 3:\n  expected: b 1\n  recorded: b 2\n"
              "line 4, column 1:\n  expected: d\n  recorded: e\n");
}

TEST(LineDiff, MissingAndExtraLines) {
    EXPECT_EQ(lineDiff("a\nb\n", "a\n"), "lines: 2 expected, 1 recorded\nline 2:\n  expected: b\n  recorded: (no line)\n");
    EXPECT_EQ(lineDiff("a\n", "a\nb\n"), "lines: 1 expected, 2 recorded\nline 2:\n  expected: (no line)\n  recorded: b\n");
}

TEST(LineDiff, OnlyTheLastLineEnd) {
    EXPECT_EQ(lineDiff("a\n", "a"), "lines: 1 expected, 1 recorded; only one ends with a line end\n");
}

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
