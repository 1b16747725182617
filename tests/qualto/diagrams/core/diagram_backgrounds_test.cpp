// The fixed pictures of the component diagrams with the design geometry: corners
// worked out by hand from the load step's constants (pictRhomb 4812 x 3012, the bar
// 137 wide and 2410 high, X0 = 2406 - 2410 * 1.7320473 / 2).
#include <gtest/gtest.h>

#include "qualto/diagrams/core/diagram_backgrounds.h"

namespace ft::qto {
namespace {

TEST(DiagramBackgrounds, RhombHalvesMeetTheBarAtItsEnds) {
    Rhomb_Geometry r;
    r.Rhomb_Margin = 0.1;
    r.Rhomb_W = 4812;
    r.Rhomb_H = 3012;
    r.Perc_W = 137;
    r.Perc_H = 2410;
    r.Tan60 = 1.7320473;
    r.Rhomb_X0 = 2406 - 2410 * 1.7320473 / 2;  // 318.883
    const auto halves = rhombBackground(r);
    ASSERT_EQ(halves.size(), 2u);
    const auto& left = halves[0].corners;
    const auto& right = halves[1].corners;
    EXPECT_NEAR(left[0].x, 318.883, 1e-3);
    EXPECT_DOUBLE_EQ(left[0].y, 1506);
    EXPECT_EQ(left[1], (Point{2406, 301.2}));
    EXPECT_EQ(left[2], (Point{2406, 2710.8}));
    EXPECT_EQ(right[0], (Point{2543, 301.2}));
    EXPECT_NEAR(right[1].x, 2543 + 2087.117, 1e-3);
    EXPECT_EQ(right[2], (Point{2543, 2710.8}));
    // The upper-left edge climbs at about 30 degrees (1204.8 up over 2087.117 across;
    // the bar is 2410 high where the margins leave 2409.6): the mean axis of component I.
    EXPECT_NEAR((left[0].y - left[1].y) / (left[1].x - left[0].x), 0.5772556, 1e-7);
}

TEST(DiagramBackgrounds, TriangleWithItsApexOverTheMiddleOfTheBase) {
    const auto t = triangleBackground({1300, 1900, 2190, 1780});
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].corners, (std::vector<Point>{{1300, 1900}, {3490, 1900}, {2395, 120}}));
    EXPECT_EQ(t[0].fill, Rgb::fromRgb(255, 255, 0));
}

}  // namespace
}  // namespace ft::qto
