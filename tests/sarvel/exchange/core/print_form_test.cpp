// The print form of numbers, print zones and Windows-1252 text.
#include "sarvel/exchange/core/print_form.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

TEST(PrintForm, SpaceBeforeNonNegativeAndAfterEvery) {
    EXPECT_EQ(printForm(5), " 5 ");
    EXPECT_EQ(printForm(0), " 0 ");
    EXPECT_EQ(printForm(-0.25), "-0.25 ");
    EXPECT_EQ(printForm(1e-7), " 1E-07 ");
    EXPECT_EQ(printForm(0.1 + 0.2), " 0.3 ");  // 15 significant digits
    EXPECT_EQ(printFormSingle(12.3F), " 12.3 ");
}

TEST(PrintZones, NextZoneStartBeyondThePreviousValue) {
    EXPECT_EQ(PrintZoneLine().add(" 1 ").add(" 2 ").text(), " 1 " + std::string(11, ' ') + " 2 ");
    const std::string fourteen(14, 'x');
    EXPECT_EQ(PrintZoneLine().add(fourteen).add("y").text(), fourteen + "y");
    const std::string fifteen(15, 'x');
    EXPECT_EQ(PrintZoneLine().add(fifteen).add("y").text(), fifteen + std::string(13, ' ') + "y");
}

// Zones are counted in characters: "Bükk ±" is six, though eight bytes in UTF-8, and
// takes one byte each in the written file.
TEST(PrintZones, MultiByteCharactersCountAsOneColumn) {
    const std::string text = "B\xC3\xBCkk \xC2\xB1";
    EXPECT_EQ(PrintZoneLine().add(text).add("y").text(), text + std::string(8, ' ') + "y");
    EXPECT_EQ(toWindows1252(PrintZoneLine().add(text).add("y").text()), "B\xfckk \xb1" + std::string(8, ' ') + "y");
}

TEST(Windows1252, CharactersOfTheCodePageBecomeOneByte) {
    EXPECT_EQ(toWindows1252("350 \xC2\xB1 12"), "350 \xB1 12");
    EXPECT_EQ(toWindows1252("cm\xC2\xB2"), "cm\xB2");
    EXPECT_EQ(toWindows1252("\xE2\x82\xAC"), "\x80");       // euro sign
    EXPECT_EQ(toWindows1252("B\xfckk"), "B\xfckk");         // a byte of the code page stays
    EXPECT_EQ(toWindows1252("\xE2\x88\x9E"), "?");          // infinity is not in it
    EXPECT_EQ(toWindows1252("plain"), "plain");
}

}  // namespace
}  // namespace ft
