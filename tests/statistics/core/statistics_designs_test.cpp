/*
 * Checks the design tables of the three statistics windows. Each real table must give designFaults
 * an empty list, and a small table built with one fault of each kind must give exactly the
 * expected messages. The windows' captions, a hidden label and the Pearson picture's size are also
 * pinned.
 */
#include "statistics/core/statistics_designs.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

// The window's name follows a failed comparison, so a fault message shows which table it came
// from.
TEST(StatisticsDesigns, NoLayoutFaults) {
    for (const StatWindowDesign* w : {&chiSquareDesign(), &accumulationDesign(), &pearsonDesign()})
        EXPECT_EQ(designFaults(*w), std::vector<std::string>()) << w->name;
}

TEST(StatisticsDesigns, FaultsAreFound) {
    // A 1000 by 1000 table. Frame1 (0 to 500) fits, but cmdA inside it reaches 400 + 200 = 600,
    // past the frame's 500. The second cmdA repeats a name, lblB names an unlisted container, and
    // lblC reaches 900 + 200 = 1100, past the window's 1000.
    StatWindowDesign w{"frmX", "X", 1000, 1000, {}};
    w.controls.push_back({StatControlKind::Frame, "Frame1", "", 0, 0, 500, 500, ""});
    w.controls.push_back({StatControlKind::Button, "cmdA", "Frame1", 400, 0, 200, 100, ""});
    w.controls.push_back({StatControlKind::Label, "cmdA", "", 0, 0, 10, 10, ""});
    w.controls.push_back({StatControlKind::Label, "lblB", "Frame9", 0, 0, 10, 10, ""});
    w.controls.push_back({StatControlKind::Label, "lblC", "", 900, 900, 200, 10, ""});
    // The faults come back in the order of the controls, one message per fault, each prefixed by
    // the control's name.
    EXPECT_EQ(designFaults(w), (std::vector<std::string>{"cmdA: outside Frame1", "cmdA: name used twice",
                                                         "lblB: container Frame9 not listed before it",
                                                         "lblC: outside the window"}));
}

// The texts the windows show, as the programs have always shown them.
TEST(StatisticsDesigns, Captions) {
    EXPECT_EQ(chiSquareDesign().caption, "Chi-Square Age");
    EXPECT_EQ(findControl(chiSquareDesign(), "cmdReject")->caption, "Reject the Young Group");
    EXPECT_EQ(findControl(chiSquareDesign(), "lblCHI5")->caption, "Keep the first");
    // Label1 is in the table but hidden, so it must exist without being shown.
    EXPECT_FALSE(findControl(chiSquareDesign(), "Label1")->visible);
    EXPECT_EQ(accumulationDesign().caption, "Grain Accumulation Plot");
    EXPECT_EQ(findControl(accumulationDesign(), "Label2(1)")->caption, "Chi-sq. test passes / fails at 5%");
    EXPECT_EQ(pearsonDesign().caption, "Pearson");
    // These 2892 by 4801 twips are the picture size that the Pearson test's point mapping scales
    // by.
    const StatControl* pict = findControl(pearsonDesign(), "pictRethati");
    EXPECT_EQ(pict->width, 2892);
    EXPECT_EQ(pict->height, 4801);
}

}  // namespace
}  // namespace ft
