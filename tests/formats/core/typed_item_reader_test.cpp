/*
 * Tests TypedItemReader, which walks comma-separated items in order, each call asking for one kind
 * of item. It can read a whole number within bounds, text, a number, a number that may be empty, a
 * typed Value, or a single-precision number, and any refusal throws ReadError. A quoted item can
 * feed a number field, an item right before a line end can be empty, and once atEnd() holds, any
 * further item throws.
 */
#include "formats/core/typed_item_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ft {
namespace {

using ReadError = TypedItemReader::ReadError;

TEST(TypedItemReader, ReadsEachKindByPosition) {
    // The items in order are 12, "a b", a spaced 3.5, an empty item before CR LF, a quoted 7, an
    // empty item, empty quotes, 2.5E+1 and 1E+39.
    TypedItemReader r("12,\"a b\",  3.5 ,\r\n\"7\",,\"\",2.5E+1\n1E+39");
    EXPECT_EQ(r.whole(0, 300), 12);
    EXPECT_EQ(r.text(), "a b");
    EXPECT_DOUBLE_EQ(r.number(), 3.5);
    EXPECT_EQ(r.value(), Value{});       // the comma before the line end announced it
    EXPECT_DOUBLE_EQ(r.number(), 7.0);   // a quoted number read into a number field
    EXPECT_DOUBLE_EQ(r.numberOrEmpty(), 0.0);  // nothing between the commas
    EXPECT_DOUBLE_EQ(r.numberOrEmpty(), 0.0);  // the empty text
    EXPECT_EQ(r.value(), Value{25.0});
    EXPECT_THROW(r.single(), ReadError);  // beyond single precision
    EXPECT_TRUE(r.atEnd());
    EXPECT_THROW(r.item(), ReadError);
}

// Whether number() and numberOrEmpty() each accept the text as the first item.
struct NumberCase {
    const char* text;
    bool number, numberOrEmpty;
};

class TypedItemReaderNumbers : public ::testing::TestWithParam<NumberCase> {};

// A field that must hold a number takes nothing else; an empty item only where the
// value may be left empty.
TEST_P(TypedItemReaderNumbers, OnlyNumbersWhereANumberMustStand) {
    const NumberCase& c = GetParam();
    TypedItemReader a(c.text), b(c.text);
    if (c.number)
        EXPECT_NO_THROW(a.number()) << c.text;
    else
        EXPECT_THROW(a.number(), ReadError) << c.text;
    if (c.numberOrEmpty)
        EXPECT_NO_THROW(b.numberOrEmpty()) << c.text;
    else
        EXPECT_THROW(b.numberOrEmpty(), ReadError) << c.text;
}

// "," is an empty item and passes only where a value may be empty, while "" has no item at all and
// fails both. "1E+400" exceeds the double range.
INSTANTIATE_TEST_SUITE_P(Items, TypedItemReaderNumbers,
                         ::testing::Values(NumberCase{"12.5", true, true}, NumberCase{"\"-3e2\"", true, true},
                                           NumberCase{",", false, true}, NumberCase{"\"\"", false, true},
                                           NumberCase{"abc", false, false}, NumberCase{"6abc", false, false},
                                           NumberCase{"1E+400", false, false}, NumberCase{"", false, false}));

struct WholeCase {
    const char* text;
    bool ok;
};

class TypedItemReaderWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(TypedItemReaderWhole, TakesOnlyWholeNumbersInRange) {
    TypedItemReader r(GetParam().text);
    if (GetParam().ok)
        EXPECT_NO_THROW(r.whole(0, 300));
    else
        EXPECT_THROW(r.whole(0, 300), ReadError);
}

// The bounds 0 and 300 are inclusive, and a fraction, text, an overflowing number or no item
// fails.
INSTANTIATE_TEST_SUITE_P(Cases, TypedItemReaderWhole,
                         ::testing::Values(WholeCase{"0", true}, WholeCase{"300", true}, WholeCase{"301", false},
                                           WholeCase{"-1", false}, WholeCase{"2.5", false}, WholeCase{"word", false},
                                           WholeCase{"1E+400", false}, WholeCase{"", false}));

}  // namespace
}  // namespace ft
