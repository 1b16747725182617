/*
 * Checks textToNumber and isNumericText. textToNumber reads the leading number of a text and gives
 * 0 when there is none. isNumericText accepts a text only when all of it, apart from surrounding
 * blanks, is one number. The reader skips spaces inside a number, takes D like E as the exponent
 * letter, and drops an exponent that has no digits.
 */
#include "platform/core/text_to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace ft {
namespace {

struct NumberCase {
    std::string text;
    double expected;
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) {
    return os << "\"" << c.text << "\" -> " << c.expected;
}

class TextToNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TextToNumberTest, TakesTheLeadingNumber) {
    const auto& c = GetParam();
    const double v = textToNumber(c.text);
    EXPECT_DOUBLE_EQ(v, c.expected);
    // "-0" must give plain zero; EXPECT_DOUBLE_EQ alone would also accept negative zero.
    EXPECT_FALSE(std::signbit(v) && v == 0) << "negative zero";
}

const NumberCase kNumberCases[] = {
    {"", 0},
    {".", 0},
    {"abc", 0},
    {"12a", 12},
    {".5", 0.5},
    {"1e3x", 1000},
    {"1e", 1},
    {"1e+", 1},
    {" 1 2.5", 12.5},
    {"-3", -3},
    {"+4.25", 4.25},
    {"\t7\n", 7},
    {"1.5.3", 1.5},
    {"2D2", 200},
    {"2d-2", 0.02},
    {"1E+2", 100},
    {"- 3", -3},
    {"--3", 0},
    {"1,5", 1},
    {"  -  .5e1", -5},
    {"12\r3", 12},
    {"0.0072527", 0.0072527},
    {"1.55125E-10", 1.55125e-10},
    {"-0", 0},
    {"e5", 0},
    {"-.e5", 0},
    {"1e-400", 0},
    {"007.50", 7.5},
    {"3 e 2", 300},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextToNumberTest, ::testing::ValuesIn(kNumberCases));

// Past the double range the sign is kept and the result is infinity, whereas "1e-400" in the table
// underflows to 0.
TEST(TextToNumber, HugeExponentGivesInfinityNotGarbage) {
    EXPECT_EQ(textToNumber("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(textToNumber("-1e400"), -std::numeric_limits<double>::infinity());
}

struct NumericCase {
    std::string text;
    bool numeric;
};

std::ostream& operator<<(std::ostream& os, const NumericCase& c) {
    return os << "\"" << c.text << "\" -> " << (c.numeric ? "numeric" : "not numeric");
}

class IsNumericTextTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(IsNumericTextTest, WholeTextIsANumber) {
    EXPECT_EQ(isNumericText(GetParam().text), GetParam().numeric);
}

// Unlike the reader, inner blanks make a text non-numeric: " 1 2.5" reads as 12.5, but "1 2" is
// rejected. A comma, a second point or a fractional exponent is rejected too.
const NumericCase kNumericCases[] = {
    {"12.5", true}, {"12a", false},  {"", false},      {".", false},     {"-3", true},
    {"1e5", true},  {" 7 ", true},   {"+.5", true},    {"5.", true},     {"1e", false},
    {"1e+5", true}, {"1.2.3", false}, {"1 2", false},  {"--1", false},   {"abc", false},
    {"1E-07", true}, {"\t3\t", true}, {"-", false},    {"1d3", true},    {"   ", false},
    {"1e5.5", false}, {"0.0072527", true}, {"e5", false}, {"1,5", false},
};

INSTANTIATE_TEST_SUITE_P(Texts, IsNumericTextTest, ::testing::ValuesIn(kNumericCases));

// What the entry test accepts must read back as the same number.
TEST(IsNumericText, AcceptedTextsReadAsTheirValue) {
    EXPECT_DOUBLE_EQ(textToNumber(" 7 "), 7);
    EXPECT_DOUBLE_EQ(textToNumber("+.5"), 0.5);
    EXPECT_DOUBLE_EQ(textToNumber("1E-07"), 1e-7);
    EXPECT_DOUBLE_EQ(textToNumber("1d3"), 1000);
}

}  // namespace
}  // namespace ft
