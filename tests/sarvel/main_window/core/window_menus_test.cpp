// The commands that only open a window: which window each item opens, the fresh
// skewness-kurtosis diagram, and the items that open nothing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sarvel/main_window/core/window_menus.h"
#include "platform/core/command_failure.h"
#include "menu_test_support.h"

namespace ft {
namespace {

using menutest::Fixture;
using Log = std::vector<std::string>;

struct ItemCase {
    const char* menu;
    int index;
    Log expected;
};

class WindowItems : public ::testing::TestWithParam<ItemCase> {};

TEST_P(WindowItems, OpenTheirWindow) {
    Fixture f;
    const std::string menu = GetParam().menu;
    if (menu == "calc") mnuCalcItem_Click(f.ctx, GetParam().index);
    if (menu == "set") mnuSetItem_Click(f.ctx, GetParam().index);
    if (menu == "plot") mnuPlotItem_Click(f.ctx, GetParam().index);
    if (menu == "reject") mnuReject_Click(f.ctx);
    EXPECT_EQ(f.host.log, GetParam().expected);
    EXPECT_TRUE(f.port.calls.empty());
    EXPECT_TRUE(f.host.dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, WindowItems,
    ::testing::Values(ItemCase{"reject", 0, {"show frmReject"}}, ItemCase{"calc", 0, {"show frmAge"}},
                      ItemCase{"calc", 1, {"show frmAge_Acti"}}, ItemCase{"calc", 2, {"show frmZeta"}},
                      ItemCase{"calc", 3, {}}, ItemCase{"calc", 4, {"show frmCHI_SQ"}}, ItemCase{"calc", 5, {}},
                      ItemCase{"set", 0, {"show frmSettings"}}, ItemCase{"set", 1, {}},
                      ItemCase{"plot", 0, {"show frmXYOptions"}}, ItemCase{"plot", 1, {"show frmRADOptions"}},
                      ItemCase{"plot", 2, {"show frmSpectOptions"}}, ItemCase{"plot", 3, {"show frmLenOptions"}},
                      ItemCase{"plot", 4, {}}, ItemCase{"plot", 5, {"show frmAccu"}},
                      // Always built afresh for the sample now loaded.
                      ItemCase{"plot", 6, {"unload frmPearson", "show frmPearson"}}, ItemCase{"plot", 7, {}}));

// A calculator whose window cannot be built for the data at hand ends the command
// silently; a window the program does not have is a fault and passes on.
class FailingHost : public menutest::FakeHost {
public:
    bool runTimeFailure = true;
    void showWindow(const std::string& name) override {
        if (runTimeFailure) throw CommandFailure("the window cannot be built: " + name);
        throw std::out_of_range("No window named '" + name + "' is registered");
    }
};

TEST(CalculationItems, EndSilentlyOnARunTimeFailureOnly) {
    for (int index : {0, 1, 2, 4}) {
        Fixture f;
        FailingHost host;
        MenuContext c{*f.state, f.port, host, f.modules};
        EXPECT_NO_THROW(mnuCalcItem_Click(c, index)) << index;
        EXPECT_TRUE(f.port.messages.empty());
        host.runTimeFailure = false;
        EXPECT_THROW(mnuCalcItem_Click(c, index), std::out_of_range) << index;
    }
}

}  // namespace
}  // namespace ft
