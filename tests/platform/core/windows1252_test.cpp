// The files' single-byte code page and the programs' UTF-8: both directions, total and
// lossless, and the tests of what typing may put into a text.
#include "platform/core/windows1252.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace ft {
namespace {

struct CodePageCase {
    const char* name;
    std::string byte;  // in the file
    std::string utf8;  // in the program
};

// The UTF-8 of each character written out by hand from its code point.
class CodePageCharacters : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageCharacters, DecodeAndEncodeAreEachOthersInverse) {
    EXPECT_EQ(windows1252ToUtf8(GetParam().byte), GetParam().utf8);
    EXPECT_EQ(utf8ToWindows1252(GetParam().utf8), GetParam().byte);
    EXPECT_TRUE(fitsWindows1252(GetParam().utf8));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CodePageCharacters,
    ::testing::Values(CodePageCase{"plain", "A", "A"},
                      CodePageCase{"u_umlaut", "\xFC", "\xC3\xBC"},           // U+00FC
                      CodePageCase{"e_acute", "\xE9", "\xC3\xA9"},            // U+00E9
                      CodePageCase{"plus_minus", "\xB1", "\xC2\xB1"},         // U+00B1
                      CodePageCase{"micro", "\xB5", "\xC2\xB5"},              // U+00B5
                      CodePageCase{"no_break_space", "\xA0", "\xC2\xA0"},     // U+00A0
                      CodePageCase{"y_umlaut", "\xFF", "\xC3\xBF"},           // U+00FF
                      CodePageCase{"euro", "\x80", "\xE2\x82\xAC"},           // U+20AC
                      CodePageCase{"s_caron", "\x9A", "\xC5\xA1"},            // U+0161
                      CodePageCase{"trade_mark", "\x99", "\xE2\x84\xA2"},     // U+2122
                      CodePageCase{"undefined_81", "\x81", "\xC2\x81"},       // U+0081
                      CodePageCase{"undefined_8d", "\x8D", "\xC2\x8D"},       // U+008D
                      CodePageCase{"undefined_8f", "\x8F", "\xC2\x8F"},       // U+008F
                      CodePageCase{"undefined_90", "\x90", "\xC2\x90"},       // U+0090
                      CodePageCase{"undefined_9d", "\x9D", "\xC2\x9D"}),      // U+009D
    [](const auto& c) { return std::string(c.param.name); });

TEST(CodePage, EveryByteSequenceComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = windows1252ToUtf8(all);
    // 128 ASCII bytes, 0x80..0x9F: 17 characters of three UTF-8 bytes and 15 of two,
    // 0xA0..0xFF: 96 characters of two bytes.
    EXPECT_EQ(utf8.size(), 128u + 17u * 3u + 15u * 2u + 96u * 2u);
    EXPECT_EQ(utf8ToWindows1252(utf8), all);
    EXPECT_EQ(utf8Length(utf8), 256u);
}

// Texts as the files hold them: runs of plain bytes of every length between the others,
// at the start, at the end, none between two. Each byte decodes as it does alone, and
// the text comes back unchanged.
TEST(CodePage, PlainRunsBetweenOtherBytesComeBackUnchanged) {
    std::mt19937 draw(1252);
    for (int n = 0; n < 500; ++n) {
        std::string bytes, oneByOne;
        const int length = static_cast<int>(draw() % 40);
        for (int i = 0; i < length; ++i) {
            const bool plain = draw() % 3 != 0;
            const auto b = static_cast<char>(plain ? draw() % 128 : 128 + draw() % 128);
            bytes += b;
            oneByOne += windows1252ToUtf8(std::string(1, b));
        }
        const std::string utf8 = windows1252ToUtf8(bytes);
        EXPECT_EQ(utf8, oneByOne);
        EXPECT_EQ(utf8ToWindows1252(utf8), bytes);
        EXPECT_EQ(decodeFileText(bytes), utf8);
    }
}

TEST(CodePage, LocalityOfTheFileShowsItsCharacters) {
    EXPECT_EQ(windows1252ToUtf8("B\xfckk, \xb1 quarry"), "B\xC3\xBCkk, \xC2\xB1 quarry");
    EXPECT_EQ(utf8ToWindows1252("B\xC3\xBCkk, \xC2\xB1 quarry"), "B\xfckk, \xb1 quarry");
}

TEST(CodePage, CharactersItLacksAreFoundAndWrittenAsQuestionMarks) {
    const std::string omega = "\xCE\xA9";            // U+03A9
    const std::string infinity = "\xE2\x88\x9E";     // U+221E
    const std::string emoji = "\xF0\x9F\x98\x80";    // U+1F600
    EXPECT_FALSE(fitsWindows1252(omega));
    EXPECT_EQ(firstCharacterOutsideWindows1252("ab" + omega + infinity), omega);
    EXPECT_EQ(firstCharacterOutsideWindows1252("\xE2\x82\xAC 5 " + emoji), emoji);
    EXPECT_EQ(firstCharacterOutsideWindows1252("B\xC3\xBCkk"), std::nullopt);
    EXPECT_EQ(utf8ToWindows1252("a" + omega + "b" + infinity), "a?b?");
}

TEST(CodePage, StrayBytesAreKeptWhenEncoding) {
    // Not UTF-8: left as they are rather than lost.
    EXPECT_EQ(utf8ToWindows1252("B\xfckk"), "B\xfckk");
    EXPECT_EQ(utf8ToWindows1252("\xC3"), "\xC3");
}

TEST(CodePage, UnstorableCharacterMessageNamesIt) {
    EXPECT_EQ(unstorableCharacterMessage("\xCE\xA9"),
              "The character \"\xCE\xA9\" cannot be stored in the file. Type another one, please.");
}

TEST(FileText, WithoutByteOrderMarkIsDecodedFromTheCodePage) {
    EXPECT_EQ(decodeFileText("\"M\xFCnchen\",1\r\n"), "\"M\xC3\xBCnchen\",1\r\n");
    // UTF-8 bytes in a file without the mark are two characters of the code page.
    EXPECT_EQ(decodeFileText("\xC3\xBC"), "\xC3\x83\xC2\xBC");
}

TEST(FileText, WithByteOrderMarkIsTakenAsUtf8) {
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF\"M\xC3\xBCnchen\""), "\xEF\xBB\xBF\"M\xC3\xBCnchen\"");
    // A byte outside a sequence still becomes its character of the code page.
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF\xB1"), "\xEF\xBB\xBF\xC2\xB1");
    // A character the files cannot hold reads as it would be saved, so a save changes nothing seen.
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF\"\xCE\xA9 \xE2\x82\xAC\""), "\xEF\xBB\xBF\"? \xE2\x82\xAC\"");
}

TEST(Utf8Text, LengthAndPrefixCountCharacters) {
    const std::string text = "B\xC3\xBCkk \xE2\x82\xAC";  // "Bükk €": six characters
    EXPECT_EQ(utf8Length(text), 6u);
    EXPECT_EQ(utf8Prefix(text, 2), "B\xC3\xBC");
    EXPECT_EQ(utf8Prefix(text, 6), text);
    EXPECT_EQ(utf8Prefix(text, 60), text);
    EXPECT_EQ(utf8Prefix(text, 0), "");
}

}  // namespace
}  // namespace ft
