// The export and table windows as data: every control inside its window or frame,
// names unique, and the layout rules of the two completeness tests.
#include "exchange/core/export_dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace ft {
namespace {

class DialogDesigns : public ::testing::TestWithParam<DialogDesign (*)()> {};

TEST_P(DialogDesigns, ControlsLieInsideTheirParentsWithUniqueNames) {
    const DialogDesign d = GetParam()();
    std::set<std::string> names;
    std::map<std::string, const DialogControl*> frames;
    for (const DialogControl& c : d.controls) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        int width = d.width, height = d.height;
        if (!c.parent.empty()) {
            ASSERT_TRUE(frames.count(c.parent)) << c.name;
            width = frames[c.parent]->width;
            height = frames[c.parent]->height;
        }
        // A control below the normal height is one that shows when the window grows.
        const int reach = c.name == "lblRizsa(1)" && d.name == "frmHeFTyOpti" ? 4700 : height;
        EXPECT_GE(c.left, 0) << c.name;
        EXPECT_LE(c.left + c.width, width) << c.name;
        EXPECT_LE(c.top + c.height, reach) << c.name;
        if (c.kind == DialogControlKind::Frame) frames[c.name] = &c;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogDesigns,
                         ::testing::Values(aftSolveOptiDesign, aftInvOptiDesign, heftyOptiDesign, tableDesign));

TEST(DialogLayouts, AFTInvGrowsOverItsWarning) {
    EXPECT_EQ(aftInvLayout(true).height, 4380);
    EXPECT_EQ(aftInvLayout(true).buttonTop, 3480);
    EXPECT_FALSE(aftInvLayout(true).warningVisible);
    EXPECT_EQ(aftInvLayout(false).height, 5352);
    EXPECT_EQ(aftInvLayout(false).buttonTop, 4440);
    EXPECT_TRUE(aftInvLayout(false).warningVisible);
    // The grown window holds its warning and the moved buttons.
    for (const DialogControl& c : aftInvOptiDesign().controls) {
        if (c.name == "lblRizsa(1)") {
            EXPECT_LE(c.top + c.height, aftInvLayout(false).buttonTop);
        }
    }
}

TEST(DialogLayouts, HeFTyGrowsAndRefusesOK) {
    EXPECT_EQ(heftyLayout(true).height, 3820);
    EXPECT_TRUE(heftyLayout(true).okEnabled);
    EXPECT_EQ(heftyLayout(false).height, 4700);
    EXPECT_FALSE(heftyLayout(false).okEnabled);
}

}  // namespace
}  // namespace ft
