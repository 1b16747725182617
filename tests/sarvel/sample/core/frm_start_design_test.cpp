// The start window's buttons sit in the runs of blanks of their sentences: worked out
// by hand with fixed metrics of 10 twips a character and 24 twips a line per point.
#include <gtest/gtest.h>

#include <ostream>

#include "sarvel/sample/core/frm_start_design.h"

namespace ft {
namespace {

struct BlanksCase {
    const char* sentence;
    int gap;
    ControlBounds expected;
};
std::ostream& operator<<(std::ostream& os, const BlanksCase& c) { return os << c.sentence << " " << c.gap; }

class ButtonInBlanks : public ::testing::TestWithParam<BlanksCase> {};

TEST_P(ButtonInBlanks, OverTheRun) {
    const ControlDesign* sentence = frmStartDesign().find(GetParam().sentence);
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(buttonInBlanks(*sentence, GetParam().gap, FixedTextMetrics(10, 24)), GetParam().expected);
}

// 11.25 points: a blank of 112.5 twips, a line of 270. "Settings from the" has 17
// characters: 360 + 1912.5 + 56.25; the run of 20 blanks less one, 2137.5 wide; the
// label's middle (240 + 240) less half of 420. "or from a": 9 characters. A run longer
// than the sentence has: the label's own place.
INSTANTIATE_TEST_SUITE_P(
    StartWindow, ButtonInBlanks,
    ::testing::Values(BlanksCase{"Label3", kDefaultGap, {2328.75, 270, 2137.5, 420}},
                      BlanksCase{"Label2", kSpecialGap, {1428.75, 870, 3487.5, 420}},
                      BlanksCase{"Label3", 40, {360, 240, 7400, 480}}));

TEST(StartWindowDesign, ButtonsAndSentences) {
    const WindowDesign& w = frmStartDesign();
    EXPECT_EQ(w.find("Label3")->caption, "Settings from the                    file (sv-base.set)");
    EXPECT_EQ(w.find("Label2")->caption, "or from a                                file?");
    EXPECT_EQ(w.find("cmdDefault")->caption, "default");
    EXPECT_EQ(w.find("cmdSpecial")->caption, "user defined");
    EXPECT_TRUE(w.find("cmdSpecial")->isDefault);
    EXPECT_FALSE(w.find("cmdDefault")->isDefault);
    EXPECT_EQ(w.sizes.front(), (TwipsSize{8520, 4800}));
}

}  // namespace
}  // namespace ft
