/*
 * Tests ItemReader, which splits comma-separated data into three kinds of item (quoted Text,
 * unquoted Bare and Empty), along with the conversions an Item offers. readAll and expectItems
 * drain a reader and compare each item's kind and text. Tables of cases cover line ends, blanks,
 * commas, quotes, byte-order marks and errors after a closing quote. A reader stops either at the
 * end of data, where atEnd is true, or at a read error, where malformed is true and atEnd false;
 * next returns nothing after either. Further tables check the loose toNumber and the strict number
 * parse.
 */
#include "platform/core/item_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ft {
namespace {

using Kind = Item::Kind;

// Only the kind and text of an item, which is enough to compare against.
struct Expected {
    Kind kind;
    std::string text;
};

// Reads all items and checks that the one after the last is a read error.
std::vector<Expected> readAll(const std::string& content) {
    ItemReader r(content);
    std::vector<Expected> out;
    // The guard of 100 turns a reader that never stops into a failure rather than an endless loop.
    // No case holds that many items.
    for (int guard = 0; guard < 100; ++guard) {
        auto item = r.next();
        if (!item) {
            // Stopping must mean the end of data, not a read error, and a further next must stay
            // empty.
            EXPECT_TRUE(r.atEnd());
            EXPECT_FALSE(r.next().has_value()) << "reading on past the end";
            return out;
        }
        out.push_back({item->kind, item->text});
    }
    ADD_FAILURE() << "reader does not stop";
    return out;
}

void expectItems(const std::string& content, const std::vector<Expected>& expected) {
    const auto got = readAll(content);
    // ASSERT returns on a count mismatch, so the loop below never indexes past either vector.
    ASSERT_EQ(got.size(), expected.size()) << "content: " << content;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, expected[i].kind) << "item " << i;
        EXPECT_EQ(got[i].text, expected[i].text) << "item " << i;
    }
}

class LineEndTest : public ::testing::TestWithParam<const char*> {};

// The same record in every line-end convention reads the same items.
TEST_P(LineEndTest, ReadsQuotedBareAndEmptyItems) {
    const std::string eol = GetParam();
    // Traced: the quoted ab,c keeps its comma, and "" is empty Text. The double comma gives an
    // Empty item, and x y loses its trailing blank. The comma before the line end adds one more
    // Empty. The empty line adds nothing, and the blanks before 8 are dropped.
    const std::string content =
        "\"ab,c\",\"\",1.5,,x y ," + eol + "\"q\"" + eol + "7" + eol + eol + "  8" + eol;
    expectItems(content, {{Kind::Text, "ab,c"},
                          {Kind::Text, ""},
                          {Kind::Bare, "1.5"},
                          {Kind::Empty, ""},
                          {Kind::Bare, "x y"},
                          {Kind::Empty, ""},
                          {Kind::Text, "q"},
                          {Kind::Bare, "7"},
                          {Kind::Bare, "8"}});
}

// The three line ends are CRLF, LF alone and CR alone.
INSTANTIATE_TEST_SUITE_P(LineEnds, LineEndTest, ::testing::Values("\r\n", "\n", "\r"));

struct ReaderCase {
    const char* name;
    std::string content;
    std::vector<Expected> items;
};

std::ostream& operator<<(std::ostream& os, const ReaderCase& c) { return os << c.name; }

class ItemReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ItemReaderTest, Items) { expectItems(GetParam().content, GetParam().items); }

// A comma before a line end or the end of data announces an Empty item, but lines that are empty
// or hold only blanks give none. A byte-order mark is skipped only once, and only at the very
// start.
const ReaderCase kReaderCases[] = {
    {"empty data", "", {}},
    {"only line ends", "\r\n\r\n  \r\n", {}},
    {"empty lines skipped", "1\r\n\r\n2\r\n", {{Kind::Bare, "1"}, {Kind::Bare, "2"}}},
    {"blanks around items",
     "  \"a\"  ,  b  ,\t3\t\r\n",
     {{Kind::Text, "a"}, {Kind::Bare, "b"}, {Kind::Bare, "3"}}},
    {"comma at start", ",1", {{Kind::Empty, ""}, {Kind::Bare, "1"}}},
    {"two commas", "1,,2", {{Kind::Bare, "1"}, {Kind::Empty, ""}, {Kind::Bare, "2"}}},
    {"blank between commas", "1, ,2", {{Kind::Bare, "1"}, {Kind::Empty, ""}, {Kind::Bare, "2"}}},
    {"comma at end of data", "1,", {{Kind::Bare, "1"}, {Kind::Empty, ""}}},
    {"comma then line end then empty line",
     "1,\r\n\r\n2",
     {{Kind::Bare, "1"}, {Kind::Empty, ""}, {Kind::Bare, "2"}}},
    {"quoted comma then line end",
     "\"a\",\r\n\"b\"",
     {{Kind::Text, "a"}, {Kind::Empty, ""}, {Kind::Text, "b"}}},
    {"unclosed quote runs to the end", "\"abc,def\r\nx", {{Kind::Text, "abc,def\r\nx"}}},
    {"quoted text across a line end", "\"a\r\nb\",2", {{Kind::Text, "a\r\nb"}, {Kind::Bare, "2"}}},
    {"items across line ends",
     "1,2\r\n3,4\r\n",
     {{Kind::Bare, "1"}, {Kind::Bare, "2"}, {Kind::Bare, "3"}, {Kind::Bare, "4"}}},
    {"last line without line end", "\"x\",5", {{Kind::Text, "x"}, {Kind::Bare, "5"}}},
    {"quote inside a bare item", "ab\"c,d", {{Kind::Bare, "ab\"c"}, {Kind::Bare, "d"}}},
    {"blanks after a quoted item before the line end",
     "\"a\"   \r\n\"b\"",
     {{Kind::Text, "a"}, {Kind::Text, "b"}}},
    {"version line",
     "\"VAR\",\"\",\"3.3 SV version\"\r\n",
     {{Kind::Text, "VAR"}, {Kind::Text, ""}, {Kind::Text, "3.3 SV version"}}},
    {"blanks and TABs after a closing quote",
     "\"a\" \t ,\"b\"\t\r\n\"c\" \t",
     {{Kind::Text, "a"}, {Kind::Text, "b"}, {Kind::Text, "c"}}},
    {"byte-order mark skipped", "\xEF\xBB\xBF" "3,\"a\"", {{Kind::Bare, "3"}, {Kind::Text, "a"}}},
    {"byte-order mark before a quoted item", "\xEF\xBB\xBF\"a\",1", {{Kind::Text, "a"}, {Kind::Bare, "1"}}},
    {"byte-order mark alone", "\xEF\xBB\xBF", {}},
    {"byte-order mark later is data", "1,\xEF\xBB\xBF" "2", {{Kind::Bare, "1"}, {Kind::Bare, "\xEF\xBB\xBF" "2"}}},
    {"only the first byte-order mark skipped",
     "\xEF\xBB\xBF\xEF\xBB\xBF" "1",
     {{Kind::Bare, "\xEF\xBB\xBF" "1"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemReaderTest, ::testing::ValuesIn(kReaderCases));

struct MalformedCase {
    const char* name;
    std::string content;
    std::vector<Expected> before;  // the items read before the error
};

std::ostream& operator<<(std::ostream& os, const MalformedCase& c) { return os << c.name; }

class ItemReaderMalformed : public ::testing::TestWithParam<MalformedCase> {};

// Taken as an item of its own, the character would shift every later value.
TEST_P(ItemReaderMalformed, CharacterAfterAClosingQuoteIsAReadError) {
    // Reads the items before the fault, then expects the failing next to raise malformed while
    // atEnd stays false, which tells an error apart from the end of data.
    ItemReader r(GetParam().content);
    for (const Expected& e : GetParam().before) {
        auto item = r.next();
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->kind, e.kind);
        EXPECT_EQ(item->text, e.text);
    }
    EXPECT_FALSE(r.malformed());
    EXPECT_FALSE(r.next().has_value());
    EXPECT_TRUE(r.malformed());
    EXPECT_FALSE(r.atEnd());
    EXPECT_FALSE(r.next().has_value()) << "reading on after the error";
}

// The NUL case gives its length, 6, so the string keeps the NUL and the text after it. A doubled
// quote is not an escape and fails like any other character.
const MalformedCase kMalformedCases[] = {
    {"letter", "\"Shape\"x,1", {}},
    {"after blanks", "1,\"E\"  x\r\n2", {{Kind::Bare, "1"}}},
    {"second quote", "\"a\"\"b\",1", {}},
    {"digit on the last line", "\"a\",\"b\"7", {{Kind::Text, "a"}}},
    {"NUL", std::string("\"a\"\0,1", 6), {}},
    {"after a TAB", "\"a\"\t;", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemReaderMalformed, ::testing::ValuesIn(kMalformedCases));

TEST(ItemReader, WellFormedDataIsNeverMalformed) {
    // An unclosed quote at the end of data and blanks between a closing quote and its comma are
    // both well formed.
    ItemReader r("\"a\" ,b,\"\"\r\n\"unclosed");
    while (r.next()) {
    }
    EXPECT_FALSE(r.malformed());
    EXPECT_TRUE(r.atEnd());
}

TEST(ItemReader, AtEndKnowsAboutATrailingComma) {
    ItemReader r("1,");
    ASSERT_TRUE(r.next().has_value());
    EXPECT_FALSE(r.atEnd());  // the comma announces one more, empty, item
    auto item = r.next();
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->kind, Kind::Empty);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.next().has_value());
}

TEST(ItemReader, AtEndIgnoresTrailingLineEnds) {
    // Before the read, one item waits. After it, only line ends and blanks are left, and those
    // count as the end.
    ItemReader r("1\r\n\r\n  \r\n");
    EXPECT_FALSE(r.atEnd());
    ASSERT_TRUE(r.next().has_value());
    EXPECT_TRUE(r.atEnd());
}

struct ConversionCase {
    Kind kind;
    std::string text;
    Value value;
    double number;
};

std::ostream& operator<<(std::ostream& os, const ConversionCase& c) {
    return os << static_cast<int>(c.kind) << " \"" << c.text << "\"";
}

class ItemConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// toValue makes a number of a numeric Bare item and text of anything else that is not Empty.
// toNumber reads a leading number, or gives 0. toText gives the text unchanged.
TEST_P(ItemConversionTest, ValueAndNumber) {
    const auto& c = GetParam();
    const Item item{c.kind, c.text};
    EXPECT_EQ(item.toValue(), c.value);
    EXPECT_DOUBLE_EQ(item.toNumber(), c.number);
    EXPECT_EQ(item.toText(), c.text);
}

const ConversionCase kConversionCases[] = {
    {Kind::Bare, "0.5", Value(0.5), 0.5},
    {Kind::Bare, "1E-07", Value(1e-7), 1e-7},
    {Kind::Bare, "-3", Value(-3.0), -3},
    {Kind::Bare, "abc", Value("abc"), 0},
    {Kind::Bare, "12a", Value("12a"), 12},
    {Kind::Text, "12", Value("12"), 12},
    {Kind::Text, "", Value(""), 0},
    {Kind::Text, "Durango", Value("Durango"), 0},
    {Kind::Empty, "", Value(), 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemConversionTest, ::testing::ValuesIn(kConversionCases));

struct StrictCase {
    Kind kind;
    std::string text;
    std::optional<double> number;
};

std::ostream& operator<<(std::ostream& os, const StrictCase& c) {
    return os << static_cast<int>(c.kind) << " \"" << c.text << "\"";
}

class ItemStrictNumberTest : public ::testing::TestWithParam<StrictCase> {};

// number() accepts only text that is wholly one number, for Text as well as Bare, and with blanks
// around it for Text. Underflow reads as 0, while overflow, a trailing letter, an embedded NUL or
// a byte-order mark gives nothing.
TEST_P(ItemStrictNumberTest, OnlyAWholeNumberIsANumber) {
    const auto& c = GetParam();
    EXPECT_EQ((Item{c.kind, c.text}.number()), c.number);
}

const StrictCase kStrictCases[] = {
    {Kind::Bare, "12", 12.0},
    {Kind::Bare, "-3.5E2", -350.0},
    {Kind::Bare, ".5", 0.5},
    {Kind::Bare, "+7.", 7.0},
    {Kind::Bare, "1E-999", 0.0},  // below the smallest double: 0
    {Kind::Text, "12", 12.0},     // a quoted number read into a number field
    {Kind::Text, " 12 ", 12.0},
    {Kind::Bare, "abc", std::nullopt},
    {Kind::Bare, "6abc", std::nullopt},
    {Kind::Bare, "12a", std::nullopt},
    {Kind::Bare, std::string(1, '\0'), std::nullopt},
    {Kind::Bare, std::string("1\0", 2), std::nullopt},
    {Kind::Bare, "\xEF\xBB\xBF" "6", std::nullopt},
    {Kind::Bare, ".", std::nullopt},
    {Kind::Bare, "1E", std::nullopt},
    {Kind::Bare, "1 2", std::nullopt},
    {Kind::Bare, "1E999", std::nullopt},  // beyond a double
    {Kind::Bare, "-1E400", std::nullopt},
    {Kind::Text, "", std::nullopt},
    {Kind::Text, "Durango", std::nullopt},
    {Kind::Empty, "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemStrictNumberTest, ::testing::ValuesIn(kStrictCases));

TEST(Item, EmptyValueIsNothingOrTheEmptyText) {
    // isEmptyValue is true for an Empty item and for empty Text; a blank or a zero counts as a
    // value.
    EXPECT_TRUE((Item{Kind::Empty, ""}.isEmptyValue()));
    EXPECT_TRUE((Item{Kind::Text, ""}.isEmptyValue()));
    EXPECT_FALSE((Item{Kind::Text, " "}.isEmptyValue()));
    EXPECT_FALSE((Item{Kind::Bare, "0"}.isEmptyValue()));
}

TEST(ItemReader, OpenReadsAFileAndReportsAMissingOne) {
    const auto dir = std::filesystem::temp_directory_path() / "ft_item_reader_test";
    std::filesystem::create_directories(dir);
    const auto path = (dir / "sample.apa").string();
    {
        // Binary mode keeps the CRLF exactly as written.
        std::ofstream out(path, std::ios::binary);
        out << "\"a\",1\r\n";
    }
    auto r = ItemReader::open(path);
    ASSERT_TRUE(r.has_value());
    auto first = r->next();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->text, "a");

    std::string error;
    // A missing file gives no reader and fills the error text.
    EXPECT_FALSE(ItemReader::open((dir / "missing.apa").string(), &error).has_value());
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ft
