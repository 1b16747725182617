// Fixed text metrics: each character equally wide, sizes in proportion to the font's
// points; the conversion of twips into a box's user units.
#include "platform/core/text_metrics.h"

#include <gtest/gtest.h>

#include <string>

namespace ft {
namespace {

struct FixedCase {
    std::string text;
    double points;
    TextSize expected;  // twips, worked out by hand: 10 and 24 twips per point
};

class FixedTextMetricsTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextMetricsTest, CharactersTimesWidth) {
    const FixedCase& c = GetParam();
    FontSpec font;
    font.size = c.points;
    const FixedTextMetrics metrics;
    EXPECT_EQ(metrics.size(c.text, font), c.expected) << c.text;
    EXPECT_EQ(metrics.width(c.text, font), c.expected.width);
    EXPECT_EQ(metrics.height(font), c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Texts, FixedTextMetricsTest,
                         ::testing::Values(FixedCase{"Ma", 8, {160, 192}},
                                           FixedCase{"", 8, {0, 192}},
                                           FixedCase{"12.5 \xC2\xB1 0.3 \xC2\xB5m", 10, {1300, 240}},
                                           FixedCase{"n: 20", 12, {600, 288}},
                                           FixedCase{"x", 0, {80, 192}}));  // no size: 8 points

TEST(FixedTextMetrics, OwnWidthsAndFontStylesIgnored) {
    const FixedTextMetrics metrics(5, 12);
    FontSpec bold{"Times New Roman", 10, true, true, false};
    EXPECT_EQ(metrics.size("abc", bold), (TextSize{150, 120}));
    EXPECT_EQ(metrics.size("abc", FontSpec{"Arial", 10}), (TextSize{150, 120}));
}

TEST(TextMetricsHelpers, CharacterCountAndUserUnits) {
    EXPECT_EQ(characterCount(""), 0u);
    EXPECT_EQ(characterCount("\xC2\xB5m"), 2u);
    EXPECT_EQ(characterCount("\xE2\x80\x93"), 1u);  // a three-byte dash
    // A box of 1500 x 1000 twips scaled 100 wide and 50 high (y up).
    EXPECT_EQ(inUserUnits({300, 200}, {0, 50, 100, -50}, 1500, 1000), (TextSize{20, 10}));
    EXPECT_EQ(inUserUnits({300, 200}, {0, 50, 100, -50}, 0, 1000), TextSize{});
}

}  // namespace
}  // namespace ft
