// The geometry vocabulary: boxes by their corners in either order, anchored texts,
// strokes and their drawing. Expected values worked out by hand.
#include "platform/core/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/geometry_drawing.h"
#include "platform/core/recording_surface.h"

namespace ft {
namespace {

// A point, and whether the box from (0, 0) to (4, 2) must hold it.
struct ContainsCase {
    Point p;
    bool inside;
};

class BoxContains : public ::testing::TestWithParam<ContainsCase> {};

// The same box is built three ways: corners in order, corners swapped, and y swapped with the
// fifth field set, which contains ignores. Points on an edge, like (4, 0.5), count as inside.
TEST_P(BoxContains, EdgesBelongToTheBoxWhicheverCornerComesFirst) {
    const ContainsCase c = GetParam();
    EXPECT_EQ((Box{0, 0, 4, 2}.contains(c.p)), c.inside);
    EXPECT_EQ((Box{4, 2, 0, 0}.contains(c.p)), c.inside);
    EXPECT_EQ((Box{0, 2, 4, 0, true}.contains(c.p)), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Points, BoxContains,
                         ::testing::Values(ContainsCase{{2, 1}, true}, ContainsCase{{0, 0}, true},
                                           ContainsCase{{4, 2}, true}, ContainsCase{{4, 0.5}, true},
                                           ContainsCase{{4.01, 1}, false}, ContainsCase{{2, -0.1}, false},
                                           ContainsCase{{-1, 3}, false}, ContainsCase{{2, 2.5}, false}));

struct IntersectCase {
    Box other;
    bool shared;
};

class BoxIntersects : public ::testing::TestWithParam<IntersectCase> {};

// Checked both ways round, since intersects must be symmetric. Boxes that only share an edge do
// not intersect.
TEST_P(BoxIntersects, OnlySharedAreaCounts) {
    const IntersectCase c = GetParam();
    const Box box{0, 0, 4, 2};
    EXPECT_EQ(box.intersects(c.other), c.shared);
    EXPECT_EQ(c.other.intersects(box), c.shared);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxIntersects,
                         ::testing::Values(IntersectCase{{3, 1, 5, 3}, true},      // overlapping corner
                                           IntersectCase{{5, 3, 3, 1}, true},      // the same, corners swapped
                                           IntersectCase{{1, 0.5, 2, 1}, true},    // inside
                                           IntersectCase{{-1, -1, 5, 3}, true},    // around
                                           IntersectCase{{4, 0, 6, 2}, false},     // touching the right edge
                                           IntersectCase{{0, 2, 4, 3}, false},     // touching the top edge
                                           IntersectCase{{5, 5, 6, 6}, false},     // apart
                                           IntersectCase{{1, -3, 2, -1}, false}));  // below

TEST(BoxExtremes, WhicheverCornerComesFirst) {
    // Corners (4, -1) and (0, 2) give the larger x first and the smaller y first, and the extremes
    // sort them out.
    const Box b{4, -1, 0, 2};
    EXPECT_EQ(b.minX(), 0);
    EXPECT_EQ(b.maxX(), 4);
    EXPECT_EQ(b.minY(), -1);
    EXPECT_EQ(b.maxY(), 2);
}

struct AnchorCase {
    HAlign h;
    VAlign v;
    bool yUp;
    // yUp says whether y grows upward, which decides on which side of the anchor the text's top
    // lies.
    Point topLeft;
};

class TextAnchorPlacement : public ::testing::TestWithParam<AnchorCase> {};

// A text 4 wide and 2 high anchored at (10, 20).
TEST_P(TextAnchorPlacement, TopLeftCornerOfTheText) {
    const AnchorCase c = GetParam();
    // Centre and Middle put x at 10 - 4 / 2 = 8 and the top half the height from the anchor: 21
    // with y up, 19 with y down. Right and Bottom move by the full size, giving 6 and 22, or 6 and
    // 18.
    EXPECT_EQ(textTopLeft({"12", {10, 20}, c.h, c.v}, 4, 2, c.yUp), c.topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAnchorPlacement,
    ::testing::Values(AnchorCase{HAlign::Left, VAlign::Top, true, {10, 20}},
                      AnchorCase{HAlign::Left, VAlign::Top, false, {10, 20}},
                      AnchorCase{HAlign::Centre, VAlign::Middle, true, {8, 21}},
                      AnchorCase{HAlign::Centre, VAlign::Middle, false, {8, 19}},
                      AnchorCase{HAlign::Right, VAlign::Bottom, true, {6, 22}},
                      AnchorCase{HAlign::Right, VAlign::Bottom, false, {6, 18}},
                      AnchorCase{HAlign::Left, VAlign::Bottom, false, {10, 18}},
                      AnchorCase{HAlign::Right, VAlign::Top, true, {6, 20}}));

TEST(StrokeSegments, EachPointJoinedToTheNext) {
    // Three points give two segments, each from one point to the next. One point or none gives no
    // segments.
    const Stroke s{{{0, 0}, {1, 2}, {3, 2}}, {}};
    EXPECT_EQ(s.segments(), (std::vector<Segment>{{0, 0, 1, 2}, {1, 2, 3, 2}}));
    EXPECT_TRUE((Stroke{{{5, 5}}, {}}).segments().empty());
    EXPECT_TRUE(Stroke{}.segments().empty());
}

TEST(GeometryFinite, AnyNonFiniteCoordinate) {
    // A NaN or an infinity in any single coordinate makes the whole point, segment or box
    // non-finite.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(isFinite(Point{1, 2}));
    EXPECT_FALSE(isFinite(Point{1, std::nan("")}));
    EXPECT_TRUE(isFinite(Segment{0, 1, 2, 3}));
    EXPECT_FALSE(isFinite(Segment{0, 1, 2, inf}));
    EXPECT_FALSE(isFinite(Box{-inf, 0, 1, 1}));
}

TEST(GeometryDrawing, PenHoldsOnlyWhileTheStrokeIsDrawn) {
    RecordingSurface s;
    // A dotted, width-2 stroke sets style then width before its segments, and afterwards restores
    // width 1 then solid, in reverse order. A default stroke sets nothing and draws in the fore
    // colour.
    drawStroke(s, {{{0, 0}, {1, 2}, {3, 2}}, {QBColor(8), 2, LineStyle::Dotted}});
    drawStroke(s, {{{5, 6}, {7, 8}}, {}});
    drawSegment(s, {1, 1, 2, 2}, QBColor(4));
    // A box with its flag set is drawn as a fill; a default box is drawn as an outline in fore.
    drawBox(s, {0, 0, 4, 2, true}, QBColor(8));
    drawBox(s, {0, 0, 4, 2});
    EXPECT_EQ(s.text(),
              "drawstyle dotted\n"
              "drawwidth 2\n"
              "line 0 0 1 2 line qb8\n"
              "line 1 2 3 2 line qb8\n"
              "drawwidth 1\n"
              "drawstyle solid\n"
              "line 5 6 7 8 line fore\n"
              "line 1 1 2 2 line qb4\n"
              "line 0 0 4 2 fill qb8\n"
              "line 0 0 4 2 box fore\n");
}

}  // namespace
}  // namespace ft
