// The export and table windows as designed: each in its place in the list of every
// window's table (the invariants are checked there), controls that show only in a
// grown window lie below the normal size, and the layout rules of the two
// completeness tests.
#include "sarvel/exchange/core/export_dialogs.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

struct Reach {
    const WindowDesign& (*design)();
    const char* name;
    int normalHeight;  // a control lying lower shows only in the grown window
    int grownHeight;
};

class DialogDesigns : public ::testing::TestWithParam<Reach> {};

TEST_P(DialogDesigns, OnlyTheGrownWindowHoldsWhatLiesBelowItsNormalSize) {
    const WindowDesign& d = GetParam().design();
    EXPECT_EQ(d.name, GetParam().name);
    ASSERT_FALSE(d.sizes.empty());
    EXPECT_EQ(d.sizes.front().height, GetParam().normalHeight);
    EXPECT_EQ(d.sizes.back().height, GetParam().grownHeight);
    for (const ControlDesign& c : d.controls) {
        if (!c.parent.empty()) continue;
        EXPECT_GE(c.left, 0) << c.name;
        EXPECT_LE(c.left + c.width, d.sizes.front().width) << c.name;
        EXPECT_LE(c.top + c.height, GetParam().grownHeight) << c.name;
        // Only the HeFTy warning lies below the normal height.
        const bool below = c.top + c.height > GetParam().normalHeight;
        EXPECT_EQ(below, d.name == "frmHeFTyOpti" && c.name == "lblRizsa(1)") << d.name << " " << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogDesigns,
                         ::testing::Values(Reach{frmAFTSolveOptiDesign, "frmAFTSolveOpti", 3000, 3000},
                                           Reach{frmAFTInvOptiDesign, "frmAFTInvOpti", 4380, 5352},
                                           Reach{frmHeFTyOptiDesign, "frmHeFTyOpti", 3820, 4700},
                                           Reach{frmTableDesign, "frmTable", 5400, 5400}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DialogLayouts, AFTInvGrowsOverItsWarning) {
    EXPECT_EQ(aftInvLayout(true).height, 4380);
    EXPECT_EQ(aftInvLayout(true).buttonTop, 3480);
    EXPECT_FALSE(aftInvLayout(true).warningVisible);
    EXPECT_EQ(aftInvLayout(false).height, 5352);
    EXPECT_EQ(aftInvLayout(false).buttonTop, 4440);
    EXPECT_TRUE(aftInvLayout(false).warningVisible);
    // The grown window holds its warning and the moved buttons; the warning starts hidden.
    const ControlDesign* warning = frmAFTInvOptiDesign().find("lblRizsa(1)");
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->visible);
    EXPECT_LE(warning->top + warning->height, aftInvLayout(false).buttonTop);
    const ControlDesign* ok = frmAFTInvOptiDesign().find("cmdOK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->top, aftInvLayout(true).buttonTop);
    EXPECT_LE(aftInvLayout(false).buttonTop + ok->height, aftInvLayout(false).height);
}

TEST(DialogLayouts, HeFTyGrowsAndRefusesOK) {
    EXPECT_EQ(heftyLayout(true).height, 3820);
    EXPECT_TRUE(heftyLayout(true).okEnabled);
    EXPECT_EQ(heftyLayout(false).height, 4700);
    EXPECT_FALSE(heftyLayout(false).okEnabled);
}

// The option arrays and the one option of the AFTSolve window chosen by design.
TEST(DialogDesignsOptions, OptionsAsTheHandlersNameThem) {
    for (const char* name : {"optKinPar(0)", "optKinPar(1)", "optLtype(0)", "optLtype(1)"}) {
        const ControlDesign* o = frmAFTInvOptiDesign().find(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->kind, ControlKind::OptionButton) << name;
    }
    const ControlDesign* chlorine = frmAFTSolveOptiDesign().find("optChlor");
    ASSERT_NE(chlorine, nullptr);
    EXPECT_EQ(chlorine->value, 1);
    EXPECT_EQ(chlorine->parent, "Frame1");
}

}  // namespace
}  // namespace ft
