/*
 * Tests ItemWriter, which builds content one item at a time through chained calls, separating
 * items on a line with commas and ending each line with CRLF. Also tests sanitizeText, which keeps
 * quotes and line breaks out of written text. Round trips through ItemReader check that every kind
 * of value, and floats written as singles, read back as written.
 */
#include "platform/core/item_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ft {
namespace {

TEST(ItemWriter, WritesKindsSeparatedByCommasWithCrLf) {
    ItemWriter w;
    // 1e-7 comes out as 1E-07 with a two-digit exponent, and 123456789012345 comes out in full.
    // single(0.1f) writes 0.1 rather than the longer digits of the float widened to a double.
    w.text("a").number(0.5).empty().text("").number(1e-7).endLine();
    w.single(0.1f).number(-1234.5).number(123456789012345).endLine();
    EXPECT_EQ(w.content(), "\"a\",0.5,,\"\",1E-07\r\n0.1,-1234.5,123456789012345\r\n");
}

TEST(ItemWriter, LineOfEmptyItemsIsItsCommas) {
    ItemWriter w;
    // Commas go only between items, so twelve empty items write eleven commas.
    for (int i = 0; i < 12; ++i) w.empty();
    w.endLine();
    EXPECT_EQ(w.content(), std::string(11, ',') + "\r\n");
}

TEST(ItemWriter, TrailingEmptyItemEndsTheLineWithAComma) {
    ItemWriter w;
    w.text("x").empty().endLine();
    EXPECT_EQ(w.content(), "\"x\",\r\n");
}

TEST(ItemWriter, ValueWritesByKind) {
    ItemWriter w;
    // Value writes by its kind: text quoted, numbers bare and the empty value as nothing, so
    // Value() and Value("") stay apart.
    w.value(Value("12")).value(Value(12.0)).value(Value()).value(Value("")).endLine();
    EXPECT_EQ(w.content(), "\"12\",12,,\"\"\r\n");
}

TEST(ItemWriter, NumberOrEmptyKeepsAnEmptyCellEmpty) {
    ItemWriter w;
    // An empty NumberOrEmpty writes nothing, while 0 still writes 0.
    w.numberOrEmpty(NumberOrEmpty{}).numberOrEmpty(355.0).numberOrEmpty(0.0).numberOrEmpty(NumberOrEmpty{}).endLine();
    EXPECT_EQ(w.content(), ",355,0,\r\n");
}

struct SanitizeCase {
    std::string in;
    std::string out;
};

class SanitizeTextTest : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeTextTest, QuotesAndLineBreaksCannotBreakItems) {
    EXPECT_EQ(sanitizeText(GetParam().in), GetParam().out);
}

// A CRLF pair becomes one space, a lone CR or LF becomes one space each, and double quotes become
// single ones. Commas stay, since the text is written quoted.
const SanitizeCase kSanitizeCases[] = {
    {"plain, text", "plain, text"},
    {"say \"hi\"", "say 'hi'"},
    {"a\r\nb", "a b"},
    {"a\nb\rc", "a b c"},
    {"\r\n\r\n", "  "},
    {"", ""},
};

INSTANTIATE_TEST_SUITE_P(Texts, SanitizeTextTest, ::testing::ValuesIn(kSanitizeCases));

TEST(ItemWriter, TextIsSanitized) {
    ItemWriter w;
    w.text("say \"hi\"\r\nthere").endLine();
    EXPECT_EQ(w.content(), "\"say 'hi' there\"\r\n");
}

// Empty value, empty text and number stay distinct through a write and a read.
TEST(ItemRoundTrip, KeepsEveryKind) {
    const std::vector<std::vector<Value>> rows = {
        {Value("Durango"), Value(""), Value(), Value(0.5)},
        {Value(1e-7), Value(1.55125e-10), Value(-3.0), Value(123456789012345.0)},
        {Value("12"), Value("text, with comma"), Value(0.0), Value()},
        {Value(), Value(), Value(), Value(5.802e-22)},
    };
    ItemWriter w;
    for (const auto& row : rows) {
        for (const auto& v : row) w.value(v);
        w.endLine();
    }
    ItemReader r(w.content());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            auto item = r.next();
            ASSERT_TRUE(item.has_value()) << "row " << i << " item " << j;
            EXPECT_EQ(item->toValue(), rows[i][j]) << "row " << i << " item " << j;
        }
    }
    EXPECT_FALSE(r.next().has_value());
}

// Seven digits bring back a float that was entered with at most seven digits.
TEST(ItemRoundTrip, SinglesReadBackAsTheirFloat) {
    const float values[] = {0.1f, 1e-7f, 1234567.0f, -0.25f, 0.0072527f};
    ItemWriter w;
    for (float f : values) w.single(f);
    w.endLine();
    ItemReader r(w.content());
    for (float f : values) {
        auto item = r.next();
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(static_cast<float>(item->toNumber()), f) << item->text;
    }
}

// A line that holds one single empty item is an empty line, which readers skip.
TEST(ItemRoundTrip, ALoneEmptyItemIsAnEmptyLine) {
    ItemWriter w;
    w.empty().endLine().number(1).endLine();
    // The empty item writes nothing, so its line is a bare CRLF and the first item read is 1.
    EXPECT_EQ(w.content(), "\r\n1\r\n");
    ItemReader r(w.content());
    auto item = r.next();
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->toValue(), Value(1.0));
}

}  // namespace
}  // namespace ft
