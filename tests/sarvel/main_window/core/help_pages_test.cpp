// The help window's pages: the Close button lies inside the window on every page, clear
// of its right edge.
#include <gtest/gtest.h>

#include "sarvel/main_window/core/help_pages.h"

namespace ft {
namespace {

// Two screen pixels.
constexpr int kMarginTwips = 30;

TEST(HelpPages, CloseButtonClearOfTheRightEdge) {
    for (int item : {0, 1, 2, 3, 4, 5, 7, 8}) {
        const help::PageFrame f = help::pageFrame(item);
        EXPECT_GE(f.closeLeft, 0) << item;
        EXPECT_LE(f.closeLeft + help::kCloseWidth + kMarginTwips, f.width) << item;
        EXPECT_LE(help::kCloseTop + help::kCloseHeight + kMarginTwips, f.height) << item;
    }
    const help::PageFrame common = help::kCommonFrame;
    EXPECT_LE(common.closeLeft + help::kCloseWidth + kMarginTwips, common.width);
}

struct PageCase {
    int item, width, height, closeLeft;
};

class HelpPageFrames : public ::testing::TestWithParam<PageCase> {};

TEST_P(HelpPageFrames, AsDesigned) {
    const PageCase& c = GetParam();
    const help::PageFrame f = help::pageFrame(c.item);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(f.closeLeft, c.closeLeft);
}

// The FAQ, File Formats and Equations pages had their button at the edge (5500 + 1095
// beyond 6588, 8400 + 1095 at 9500): now 120 twips from it.
INSTANTIATE_TEST_SUITE_P(Help, HelpPageFrames,
                         ::testing::Values(PageCase{0, 9150, 6800, 7920}, PageCase{1, 6588, 5820, 5373},
                                           PageCase{2, 9500, 6135, 8285}, PageCase{3, 9500, 6135, 8285},
                                           PageCase{4, 8000, 5820, 6000}, PageCase{5, 9150, 4000, 7920},
                                           PageCase{7, 6600, 4800, 5400}, PageCase{8, 6600, 6300, 5400}));

}  // namespace
}  // namespace ft
