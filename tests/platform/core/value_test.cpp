/*
 * Checks Value, which holds nothing, a text or a number and can be read as either, and
 * NumberOrEmpty, which may be empty but reads as 0 in arithmetic. A text reads as its leading
 * number, and a number reads as its general number form. Kinds compare unequal even when their
 * readings agree.
 */
#include "platform/core/value.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ft {
namespace {

struct ValueCase {
    Value value;
    double number;
    std::string text;
};

std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
    return os << "\"" << c.text << "\"";
}

class ValueReadTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueReadTest, NumberAndTextReads) {
    EXPECT_DOUBLE_EQ(GetParam().value.toNumber(), GetParam().number);
    EXPECT_EQ(GetParam().value.toText(), GetParam().text);
}

const ValueCase kValueCases[] = {
    {Value(), 0, ""},
    {Value(""), 0, ""},
    {Value("12.5abc"), 12.5, "12.5abc"},
    {Value(" 3 "), 3, " 3 "},
    {Value(0.5), 0.5, "0.5"},
    {Value(1e-7), 1e-7, "1E-07"},
    {Value(-2.0), -2, "-2"},
};

INSTANTIATE_TEST_SUITE_P(Values, ValueReadTest, ::testing::ValuesIn(kValueCases));

TEST(Value, KindsStayDistinct) {
    EXPECT_TRUE(Value().isEmpty());
    EXPECT_TRUE(Value("").isText());
    EXPECT_TRUE(Value(0.0).isNumber());
    // An empty Value and an empty text both read as 0 and "", yet they are different kinds and
    // compare unequal.
    EXPECT_NE(Value(), Value(""));
    EXPECT_NE(Value("0"), Value(0.0));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
}

TEST(NumberOrEmpty, EmptyReadsAsZeroButStaysEmpty) {
    const NumberOrEmpty empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(static_cast<double>(empty), 0.0);
    const NumberOrEmpty zero = 0.0;
    EXPECT_FALSE(zero.isEmpty());
    EXPECT_EQ(static_cast<double>(zero), 0.0);
    NumberOrEmpty n = 355.5;
    EXPECT_FALSE(n.isEmpty());
    EXPECT_EQ(n * 2, 711.0);  // calculations see a number
    n = NumberOrEmpty{};
    EXPECT_TRUE(n.isEmpty());
}

}  // namespace
}  // namespace ft
