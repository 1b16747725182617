/*
 * Checks the number-to-text helpers against hand-worked tables. formatPattern writes a value by a
 * pattern of 0 and # placeholders. boxedPattern follows the same pattern but changes to exponent
 * form once the integer part outgrows a digit count. formatDate writes a short date, and
 * generalNumber and generalSingle give fifteen and seven significant digits. Each table feeds a
 * value-parameterised suite, and the operator<< overloads let gtest name a failing row. The last
 * test switches the C library's numeric locale to show that none of these outputs follow it.
 */
#include "platform/core/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <ostream>
#include <string>

namespace ft {
namespace {

struct PatternCase {
    const char* pattern;
    double value;
    const char* expected;
};

// Used by gtest to print a failing row as value, pattern and expected text rather than raw struct
// bytes.
std::ostream& operator<<(std::ostream& os, const PatternCase& c) {
    return os << c.value << " in \"" << c.pattern << "\" -> \"" << c.expected << "\"";
}

class FormatPatternTest : public ::testing::TestWithParam<PatternCase> {};

// In the table, 0 always writes a digit and # only a significant one, so 0 in "#" is empty and 0
// in "#.#" is just the point. A result that rounds to zero loses its sign: -0.04 in "0.0" reads
// "0.0", while -0.05 reads "-0.1".
TEST_P(FormatPatternTest, WritesDigitsByPlaceholders) {
    const auto& c = GetParam();
    EXPECT_EQ(formatPattern(c.value, c.pattern), c.expected);
}

// Worked out by hand from the placeholder rules; halves decided on the written decimals.
const PatternCase kPatternCases[] = {
    {"0", 0, "0"},
    {"0", 2.5, "3"},
    {"0", 3.5, "4"},
    {"0", -2.5, "-3"},
    {"0", 0.4, "0"},
    {"0", -0.4, "0"},
    {"0", 1234567, "1234567"},
    {"0", 1e20, "100000000000000000000"},
    {"0.0", 0, "0.0"},
    {"0.0", 1.25, "1.3"},
    {"0.0", 1.35, "1.4"},
    {"0.0", -1.25, "-1.3"},
    {"0.0", -0.04, "0.0"},
    {"0.0", -0.05, "-0.1"},
    {"0.0", 9.96, "10.0"},
    {"0.0", 12345.67, "12345.7"},
    {"0.0", 0.05, "0.1"},
    {"0.00", 0.125, "0.13"},
    {"0.00", 2.675, "2.68"},
    {"0.00", 1.005, "1.01"},
    {"0.00", 0, "0.00"},
    {"0.00", -1.5, "-1.50"},
    {"0.00", 99.999, "100.00"},
    {"0.00", 1e-7, "0.00"},
    {"0.0#", 1.5, "1.5"},
    {"0.0#", 1.234, "1.23"},
    {"0.0#", 2, "2.0"},
    {"0.0#", 1.235, "1.24"},
    {"0.0#", 0.999, "1.0"},
    {"0.0#", 0.005, "0.01"},
    {"0.0#", -0.3, "-0.3"},
    {"0.00#", 1.5, "1.50"},
    {"0.00#", 1.2345, "1.235"},
    {"0.00#", 0.0004, "0.00"},
    {"0.00#", 0.0005, "0.001"},
    {"0.00#", 12.3456, "12.346"},
    {"0.0##", 1, "1.0"},
    {"0.0##", 1.23456, "1.235"},
    {"0.0##", 0.1, "0.1"},
    {"0.0##", 0.12, "0.12"},
    {"0.0##", 2.0004, "2.0"},
    {"0.0##", 2.0005, "2.001"},
    {"#", 0, ""},
    {"#", 7.5, "8"},
    {"#", 0.4, ""},
    {"#", 123, "123"},
    {"#", -3, "-3"},
    {"#.#", 0, "."},
    {"#.#", 13, "13."},
    {"#.#", 25, "25."},
    {"#.#", 33.25, "33.3"},
    {"#.#", 0.5, ".5"},
    {"#.#", 0.04, "."},
    {"#.#", -0.5, "-.5"},
    {"#.#", -0.04, "."},
    {"#.#", 0.96, "1."},
    {"#.##", 0.5, ".5"},
    {"#.##", 1.255, "1.26"},
    {"#.##", 3, "3."},
    {"#.##", 0.001, "."},
    {"#.##", -2.345, "-2.35"},
    {"#.0", 0.46, ".5"},
    {"#.0", 0, ".0"},
    {"#.0", 3, "3.0"},
    {"#.0", -0.46, "-.5"},
    {"#.00", 0.5, ".50"},
    {"#.00", 12.345, "12.35"},
    {"#.00", 0, ".00"},
    {"#.000", 0.0005, ".001"},
    {"#.000", 1.23456, "1.235"},
    {"#.000", 0, ".000"},
    {"0.#", 2, "2."},
    {"0.#", 0, "0."},
    {"0.#", 0.25, "0.3"},
    {"0.#", 0.04, "0."},
    {"#0.0", 0.25, "0.3"},
    {"#0.0", 123.45, "123.5"},
    {"#0.0", 0, "0.0"},
    {"###.###", 0.1234, ".123"},
    {"###.###", 1234.5678, "1234.568"},
    {"###.###", 0, "."},
    {"###.###", 0.0005, ".001"},
    {"###.###", 12, "12."},
};

// Halves round away from zero on the decimal text. As a double, 2.675 lies slightly below 2.675,
// yet "0.00" must give "2.68", and -2.5 in "0" gives "-3".
INSTANTIATE_TEST_SUITE_P(Patterns, FormatPatternTest, ::testing::ValuesIn(kPatternCases));

// The third argument takes the place of the point wherever the pattern writes one, including a
// bare trailing point such as "13,".
TEST(FormatPattern, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(formatPattern(1.25, "0.0", ','), "1,3");
    EXPECT_EQ(formatPattern(0.5, "#.#", ','), ",5");
    EXPECT_EQ(formatPattern(13, "#.#", ','), "13,");
}

// Infinities ignore the pattern and come out as a word that keeps the sign.
TEST(FormatPattern, NonFiniteValuesGiveAWord) {
    EXPECT_EQ(formatPattern(std::numeric_limits<double>::infinity(), "0.0"), "Inf");
    EXPECT_EQ(formatPattern(-std::numeric_limits<double>::infinity(), "0.0"), "-Inf");
}

struct BoxedCase {
    double value;
    const char* pattern;
    int integerDigits;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const BoxedCase& c) {
    return os << c.value << " in \"" << c.pattern << "\" of " << c.integerDigits << " digits";
}

class BoxedPatternTest : public ::testing::TestWithParam<BoxedCase> {};

// While the rounded integer part has at most integerDigits digits, the pattern's text is kept.
// Past that, the output is a mantissa with two decimals and an exponent: 12345.6 has five integer
// digits in a box of 4, so it becomes "1.23E+04".
TEST_P(BoxedPatternTest, FitsTheBoxOrTurnsToExponentForm) {
    const auto& c = GetParam();
    EXPECT_EQ(boxedPattern(c.value, c.pattern, c.integerDigits), c.expected);
}

// In a box, infinities and NaN give "---" instead of formatPattern's "Inf".
constexpr double kInf = std::numeric_limits<double>::infinity();

// By hand: a value whose pattern text has more digits before the point than the box is
// written with three significant digits, rounded half away from zero.
const BoxedCase kBoxedCases[] = {
    {12.003, "###.###", 5, "12.003"},
    {99999.999, "###.###", 5, "99999.999"},
    {99999.9996, "###.###", 5, "1.00E+05"},  // rounds to 100000.000: six digits
    {3918450588975210000000000000000000.0, "###.###", 5, "3.92E+33"},
    {-3918450588975210000000000000000000.0, "###.###", 5, "-3.92E+33"},
    {0.25, "#.###", 5, ".25"},
    {266.1, "#.#", 4, "266.1"},
    {9999.94, "#.#", 4, "9999.9"},
    {12345.6, "#.#", 4, "1.23E+04"},
    {-4.5, "#.#", 4, "-4.5"},
    {1e100, "#.#", 4, "1.00E+100"},
    {kInf, "###.###", 5, "---"},
    {-kInf, "#.#", 4, "---"},
    {std::numeric_limits<double>::quiet_NaN(), "#.###", 5, "---"},
};

INSTANTIATE_TEST_SUITE_P(Table, BoxedPatternTest, ::testing::ValuesIn(kBoxedCases));

TEST(BoxedPattern, ValuesThatFitReadAsThePatternWritesThem) {
    for (const auto& c : kPatternCases) {
        // A text of at most six characters has at most six integer digits, so a box of six never
        // turns it to exponent form and it must match formatPattern exactly.
        if (std::string(c.expected).size() <= 6) {
            EXPECT_EQ(boxedPattern(c.value, c.pattern, 6), c.expected) << c;
        }
    }
}

struct DateCase {
    int year, month, day;
    const char* expected;
};

class FormatDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(FormatDateTest, DayMonthPointYear) {
    const auto& c = GetParam();
    EXPECT_EQ(formatDate(c.year, c.month, c.day), c.expected);
}

// A month outside 1 to 12 gives an empty text. Only the last two digits of the year are kept, so
// 2000 reads "00".
const DateCase kDateCases[] = {
    {2007, 3, 5, "5 Mar. 07"},    {1999, 12, 31, "31 Dec. 99"}, {2000, 1, 1, "1 Jan. 00"},
    {2010, 10, 15, "15 Oct. 10"}, {2024, 6, 9, "9 Jun. 24"},    {2024, 13, 1, ""},
    {2024, 0, 1, ""},
};

INSTANTIATE_TEST_SUITE_P(Dates, FormatDateTest, ::testing::ValuesIn(kDateCases));

struct GeneralCase {
    double value;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const GeneralCase& c) {
    return os << c.value << " -> \"" << c.expected << "\"";
}

class GeneralNumberTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralNumberTest, FifteenDigitsGeneralForm) {
    EXPECT_EQ(generalNumber(GetParam().value), GetParam().expected);
}

// Plain decimals are kept from 1e-5 ("0.00001") up to fifteen integer digits, and other magnitudes
// take E form with a signed exponent of at least two digits. 999999999999999.9 rounds to 1e15 at
// fifteen significant digits and so reads "1E+15". Negative zero prints "0".
const GeneralCase kGeneralCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {1e-7, "1E-07"},
    {1.55125e-10, "1.55125E-10"},
    {5.802e-22, "5.802E-22"},
    {0.0072527, "0.0072527"},
    {1e16, "1E+16"},
    {1e15, "1E+15"},
    {999999999999999.9, "1E+15"},
    {123456789012345, "123456789012345"},
    {123456789012345.6, "123456789012346"},
    {0.5, "0.5"},
    {-0.5, "-0.5"},
    {1e-5, "0.00001"},
    {1.5e-6, "1.5E-06"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3.0, "0.333333333333333"},
    {2.0 / 3.0, "0.666666666666667"},
    {100, "100"},
    {-1234.5, "-1234.5"},
    {1e100, "1E+100"},
    {1.5e300, "1.5E+300"},
    {-2.5e-8, "-2.5E-08"},
};

INSTANTIATE_TEST_SUITE_P(Values, GeneralNumberTest, ::testing::ValuesIn(kGeneralCases));

struct SingleCase {
    float value;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const SingleCase& c) {
    return os << c.value << " -> \"" << c.expected << "\"";
}

class GeneralSingleTest : public ::testing::TestWithParam<SingleCase> {};

TEST_P(GeneralSingleTest, SevenDigitsOfTheFloat) {
    EXPECT_EQ(generalSingle(GetParam().value), GetParam().expected);
}

// 12345678 needs eight digits, so at seven it turns to E form as 1.234568E+07, while 1234567 fits
// and stays plain.
const SingleCase kSingleCases[] = {
    {0.1f, "0.1"},          {3.14159274f, "3.141593"}, {1e-7f, "1E-07"},
    {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {0.3f, "0.3"},
    {2.5f, "2.5"},           {-0.25f, "-0.25"},          {0.0f, "0"},
};

INSTANTIATE_TEST_SUITE_P(Values, GeneralSingleTest, ::testing::ValuesIn(kSingleCases));

// The separator argument also applies inside the E form's mantissa.
TEST(GeneralNumber, UsesTheGivenDecimalSeparator) {
    EXPECT_EQ(generalNumber(12.5, ','), "12,5");
    EXPECT_EQ(generalNumber(1.55125e-10, ','), "1,55125E-10");
    EXPECT_EQ(generalSingle(0.25f, ','), "0,25");
}

// A window toolkit may switch the C library to the user's locale; the number forms
// must not follow it.
TEST(GeneralNumber, IgnoresTheCLocale) {
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "hu_HU.UTF-8"};
    // setlocale's returned string may be overwritten by the next call, so the name is copied
    // before switching.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* used = nullptr;
    for (const char* name : candidates)
        if (std::setlocale(LC_NUMERIC, name)) {
            used = name;
            break;
        }
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (!used) GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string general = generalNumber(0.5);
    const std::string pattern = formatPattern(1.25, "0.0");
    // Both results are taken first and the saved locale is put back before anything is compared,
    // so later tests do not run in the comma locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(general, "0.5");
    EXPECT_EQ(pattern, "1.3");
}

}  // namespace
}  // namespace ft
