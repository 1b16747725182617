// Expected texts from tests/tools/calibration_reference.py.
#include <gtest/gtest.h>

#include <limits>

#include "sarvel/calibration/core/clipboard_lines.h"
#include "sarvel/calibration/core/single_age.h"

namespace ft {
namespace {

constexpr double kLambdaD = 1.55125e-10;

ZetaAgeInput zetaAge(double zeta, double zs, double nd, double ns, double ni, double r,
                     double rhoD, double g = 0.5) {
    return {zeta, zs, nd, ns, ni, r, rhoD, g, kLambdaD};
}

struct ZetaAgeCase {
    const char* name;
    ZetaAgeInput in;
    ResultTexts expected;
};

TEST(ZetaAge, ResultTextsAgreeWithTheReference) {
    const ZetaAgeCase cases[] = {
        {"usual", zetaAge(300, 10, 5000, 100, 200, 0.5, 10), {"74.57", "9.52", "19.04"}},
        {"geometry 0.6", zetaAge(350, 20, 8000, 50, 120, 0.8, 12, 0.6),
         {"198.51", "35.36", "70.72"}},
        // A whole-number age keeps its point; below one the leading zero goes.
        {"whole age", zetaAge(300, 10, 5000, 100, 200, 0.033346263759500047, 10),
         {"5.", ".64", "1.28"}},
        {"half age", zetaAge(300, 10, 5000, 100, 200, 0.0033334626075098074, 10),
         {".5", ".06", ".12"}},
        // "." cannot be read back: the errors stay empty.
        {"tiny age", zetaAge(300, 10, 5000, 100, 200, 1e-6, 10), {".", "", ""}},
        // An overflowing product writes nothing.
        {"overflow", zetaAge(1e300, 10, 5000, 100, 200, 1e300, 10), {"", "", ""}},
        // A subnormal count passes the check but makes the error infinite.
        {"infinite error", zetaAge(300, 10, 5000, 100, 4e-320, 0.5, 10), {"74.57", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(zetaAgeTexts(c.in), c.expected) << c.name;
}

TEST(ActivationAge, ResultTextsAgreeWithTheReference) {
    struct Case {
        const char* name;
        ActivationAgeInput in;
        ResultTexts expected;
    };
    const Case cases[] = {
        {"usual", {8.46, 5, 0.1, 100, 200, 0.5, 0.5, kLambdaD, 0.0072527, 5.802e-22},
         {"61.88", "7.68", "15.36"}},
        {"geometry 1", {8.5, 3, 0.2, 40, 90, 0.7, 1.0, kLambdaD, 0.0072527, 5.802e-22},
         {"103.13", "20.77", "41.54"}},
        {"tiny age", {8.46, 5, 0.1, 100, 200, 1e-9, 0.5, kLambdaD, 0.0072527, 5.802e-22},
         {".", "", ""}},
        {"lambda F underflow", {1e-310, 5, 0.1, 100, 200, 0.5, 0.5, kLambdaD, 0.0072527,
                                5.802e-22},
         {"", "", ""}},
        {"infinite error", {8.46, 5, 0.1, 4e-320, 200, 0.5, 0.5, kLambdaD, 0.0072527,
                            5.802e-22},
         {"61.88", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(activationAgeTexts(c.in), c.expected) << c.name;
}

TEST(ActivationAge, LambdaFErrorIsNoInput) {
    // The lambda F error is checked by the window but enters no formula: the input has
    // no member for it, and the fluence error alone widens the error.
    ActivationAgeInput in{8.46, 5, 0.1, 100, 200, 0.5, 0.5, kLambdaD, 0.0072527, 5.802e-22};
    in.fluenceErr = 0.5;
    EXPECT_EQ(activationAgeTexts(in)[0], "61.88");
    EXPECT_NE(activationAgeTexts(in)[1], "7.68");
}

TEST(ZetaCalibration, ResultTextsAgreeWithTheReference) {
    struct Case {
        const char* name;
        ZetaCalibrationInput in;
        ResultTexts expected;
    };
    const Case cases[] = {
        {"Durango", {31.4, 0.5, 5000, 400, 800, 0.5, 10, 0.5, kLambdaD},
         {"125.91", "8.16", "7.91"}},
        {"Tardree", {58.7, 1.1, 6000, 300, 900, 0.4, 8, 0.6, kLambdaD},
         {"307.13", "21.63", "20.86"}},
        // The exponential overflows: nothing is written.
        {"overflow", {1e9, 0.5, 5000, 400, 800, 0.5, 10, 0.5, kLambdaD}, {"", "", ""}},
        // The error fails after zeta was written in full: zeta keeps its full text.
        {"infinite error", {31.4, 0.5, 5000, 4e-320, 800, 0.5, 10, 0.5, kLambdaD},
         {"125.90639135778", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(zetaCalibrationTexts(c.in), c.expected) << c.name;
}

TEST(PositiveChecks, FirstFailingFieldInOrder) {
    struct Case {
        std::vector<std::string> fields;
        int expected;
    };
    const Case cases[] = {
        {{"", "", ""}, 0},
        {{"1", "0", "abc"}, 1},
        {{"1", "2", "-3"}, 2},
        {{"1", "2.5x", "3"}, -1},
        {{"1", "2", "abc"}, 2},
        {{".5", "1e2", "7"}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(firstNonPositive(c.fields), c.expected);
}

TEST(ShownNumbers, PatternQuirksReadBack) {
    double v = -1;
    EXPECT_TRUE(readShownNumber("5.", v));
    EXPECT_EQ(v, 5.0);
    EXPECT_TRUE(readShownNumber(".5", v));
    EXPECT_EQ(v, 0.5);
    EXPECT_FALSE(readShownNumber(".", v));
    EXPECT_FALSE(readShownNumber("", v));
    EXPECT_FALSE(readShownNumber("Inf", v));
}

TEST(ClipboardLines, TabsBetweenFieldsAndCrAtLineEnds) {
    EXPECT_EQ(clipboardLines({"Age calculation", "Zeta:", "± 2s:"}, {" ", "300", ""}),
              "Age calculation\tZeta:\t± 2s:\r \t300\t\r");
}

}  // namespace
}  // namespace ft
