/*
 * Checks the twip and pixel conversions and UserScale, which maps a user rectangle of left, top,
 * width and height onto a box of a given pixel size. Without a user scale the unit is the twip.
 * setScale replaces the scale unless width or height is zero, and resetScale returns to twips. A
 * negative width or height mirrors its axis, lengths come out positive, and a zero-size box gives
 * 0 or the rectangle's origin instead of dividing by zero.
 */
#include "platform/core/user_scale.h"

#include <gtest/gtest.h>

#include <ostream>

namespace ft {
namespace {

TEST(Twips, ConversionAtScreenAndPrinterResolutions) {
    // The default is 15 twips per pixel, since 1440 twips per inch meet 96 pixels per inch. 120
    // and 600 dpi give 12 and 2.4, and a zero resolution falls back to the default.
    EXPECT_DOUBLE_EQ(twipsPerPixel(), 15);
    EXPECT_DOUBLE_EQ(twipsPerPixel(120), 12);
    EXPECT_DOUBLE_EQ(twipsPerPixel(600), 2.4);
    EXPECT_DOUBLE_EQ(twipsPerPixel(0), 15);
    EXPECT_DOUBLE_EQ(twipsToPixels(1440), 96);
    EXPECT_DOUBLE_EQ(twipsToPixels(4500), 300);
    // At 72 dpi a pixel is 1440 / 72 = 20 twips, so 2 pixels make 40.
    EXPECT_DOUBLE_EQ(pixelsToTwips(2, 72), 40);
}

struct MapCase {
    const char* name;
    double boxW, boxH;
    ScaleRect scale;
    double x, y;    // user
    double px, py;  // pixels
};

std::ostream& operator<<(std::ostream& os, const MapCase& c) { return os << c.name; }

class UserScaleMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(UserScaleMapTest, UserToPixelAndBack) {
    const auto& c = GetParam();
    UserScale u(c.boxW, c.boxH);
    ASSERT_TRUE(u.setScale(c.scale));
    // For "mirrored x, inner point": px = (25 - 100) / -100 * 200 = 150 and py = (10 - 0) / 50 *
    // 100 = 20.
    EXPECT_NEAR(u.toPixelX(c.x), c.px, 1e-9);
    EXPECT_NEAR(u.toPixelY(c.y), c.py, 1e-9);
    const PixelPoint back = u.toUser(c.px, c.py);
    EXPECT_NEAR(back.x, c.x, 1e-9);
    EXPECT_NEAR(back.y, c.y, 1e-9);
}

// Hand-worked: px = (x - left) / width * boxW, py = (y - top) / height * boxH.
const MapCase kMapCases[] = {
    {"y up, origin at the bottom left", 300, 220, {0, 220, 300, -220}, 0, 0, 0, 220},
    {"y up, top right corner", 300, 220, {0, 220, 300, -220}, 300, 220, 300, 0},
    {"y up, inner point", 300, 220, {0, 220, 300, -220}, 30, 200, 30, 20},
    {"y up, box twice as large", 600, 440, {0, 220, 300, -220}, 30, 200, 60, 40},
    {"y up, mouse at the middle", 300, 220, {0, 220, 300, -220}, 150, 180, 150, 40},
    {"mirrored x, left edge", 200, 100, {100, 0, -100, 50}, 100, 0, 0, 0},
    {"mirrored x, right edge", 200, 100, {100, 0, -100, 50}, 0, 50, 200, 100},
    {"mirrored x, inner point", 200, 100, {100, 0, -100, 50}, 25, 10, 150, 20},
    {"offset scale", 400, 200, {-1, 2, 4, -3}, 1, 0.5, 200, 100},
    {"outside the box", 100, 100, {0, 10, 10, -10}, 12, -1, 120, 110},
};

INSTANTIATE_TEST_SUITE_P(Cases, UserScaleMapTest, ::testing::ValuesIn(kMapCases));

TEST(UserScale, WithoutUserScaleTheUnitIsTheTwip) {
    UserScale u(300, 220);
    EXPECT_FALSE(u.hasUserScale());
    const ScaleRect s = u.scale();
    EXPECT_DOUBLE_EQ(s.left, 0);
    EXPECT_DOUBLE_EQ(s.top, 0);
    EXPECT_DOUBLE_EQ(s.width, 4500);
    EXPECT_DOUBLE_EQ(s.height, 3300);
    // At 15 twips per pixel, 150 and 300 twips give 10 and 20 pixels.
    EXPECT_EQ(u.toPixel(150, 300), (PixelPoint{10, 20}));
    EXPECT_EQ(u.toUser(10, 20), (PixelPoint{150, 300}));
}

TEST(UserScale, ResetGoesBackToTwips) {
    UserScale u(300, 220);
    ASSERT_TRUE(u.setScale({0, 220, 300, -220}));
    EXPECT_TRUE(u.hasUserScale());
    u.resetScale();
    EXPECT_FALSE(u.hasUserScale());
    EXPECT_DOUBLE_EQ(u.toPixelY(15), 1);
}

TEST(UserScale, ZeroWidthOrHeightIsRefused) {
    UserScale u(300, 220);
    ASSERT_TRUE(u.setScale({0, 220, 300, -220}));
    EXPECT_FALSE(u.setScale({0, 0, 0, 10}));
    EXPECT_FALSE(u.setScale({0, 0, 10, 0}));
    // A refused scale keeps the previous one, so user y 0 still maps to the bottom pixel, 220.
    EXPECT_DOUBLE_EQ(u.scale().height, -220);
    EXPECT_DOUBLE_EQ(u.toPixelY(0), 220);
}

TEST(UserScale, LengthsArePositive) {
    UserScale u(200, 220);
    ASSERT_TRUE(u.setScale({100, 220, -100, -220}));
    // 10 units of a 100-wide scale across 200 pixels give 20 pixels, whatever the sign of the
    // length or of the scale's width.
    EXPECT_DOUBLE_EQ(u.xLengthToPixels(10), 20);
    EXPECT_DOUBLE_EQ(u.xLengthToPixels(-10), 20);
    EXPECT_DOUBLE_EQ(u.yLengthToPixels(-22), 22);
    EXPECT_DOUBLE_EQ(u.pixelsToXLength(20), 10);
    EXPECT_DOUBLE_EQ(u.pixelsToYLength(22), 22);
}

TEST(UserScale, ResizedBoxStretchesTheScale) {
    UserScale u(100, 100);
    ASSERT_TRUE(u.setScale({0, 10, 10, -10}));
    u.setPixelSize(200, 50);
    // setPixelSize keeps the scale and stretches it. 5 of 10 across 200 pixels is 100, and (5 -
    // 10) / -10 * 50 is 25.
    EXPECT_EQ(u.toPixel(5, 5), (PixelPoint{100, 25}));
}

TEST(UserScale, EmptyBoxDoesNotDivideByZero) {
    UserScale u(0, 0);
    EXPECT_DOUBLE_EQ(u.toPixelX(100), 0);
    EXPECT_DOUBLE_EQ(u.toUserX(5), 0);
    ASSERT_TRUE(u.setScale({1, 2, 3, 4}));
    // With a box of zero pixel height, toUserY returns the scale's top, 2.
    EXPECT_DOUBLE_EQ(u.toUserY(5), 2);
}

}  // namespace
}  // namespace ft
