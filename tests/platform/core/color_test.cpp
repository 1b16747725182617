/*
 * Checks QBColor against a table of its sixteen palette entries, reading back each channel, and
 * checks that Rgb keeps a colour packed with red in the low byte. Numbers outside 0 to 15 are
 * expected to give black.
 */
#include "platform/core/color.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

struct PaletteCase {
    int n;
    int r, g, b;
};

class QBColorTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(QBColorTest, PaletteEntry) {
    const auto& c = GetParam();
    const Rgb got = QBColor(c.n);
    EXPECT_EQ(got.red(), c.r) << "entry " << c.n;
    EXPECT_EQ(got.green(), c.g) << "entry " << c.n;
    EXPECT_EQ(got.blue(), c.b) << "entry " << c.n;
}

// Entries -1 and 16 lie just outside the palette and must come back as 0, 0, 0.
const PaletteCase kPalette[] = {
    {0, 0, 0, 0},        {1, 0, 0, 128},      {2, 0, 128, 0},      {3, 0, 128, 128},
    {4, 128, 0, 0},      {5, 128, 0, 128},    {6, 128, 128, 0},    {7, 192, 192, 192},
    {8, 128, 128, 128},  {9, 0, 0, 255},      {10, 0, 255, 0},     {11, 0, 255, 255},
    {12, 255, 0, 0},     {13, 255, 0, 255},   {14, 255, 255, 0},   {15, 255, 255, 255},
    {-1, 0, 0, 0},       {16, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Entries, QBColorTest, ::testing::ValuesIn(kPalette));

// Colours are stored &HBBGGRR: red in the low byte.
TEST(Rgb, StoredBlueGreenRed) {
    EXPECT_EQ(QBColor(12).bgr, 0x0000FFu);
    EXPECT_EQ(QBColor(9).bgr, 0xFF0000u);
    EXPECT_EQ(QBColor(14).bgr, 0x00FFFFu);
    EXPECT_EQ(Rgb{0xFFFF00u}, Rgb::fromRgb(0, 255, 255));
    // fromRgb(255, 192, 128) packs blue 128 (0x80) high, green 192 (0xC0) in the middle and red
    // 255 (0xFF) low, giving 0x80C0FF.
    EXPECT_EQ(Rgb::fromRgb(255, 192, 128).bgr, 0x80C0FFu);
}

}  // namespace
}  // namespace ft
