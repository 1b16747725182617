/*
 * Checks the length-options dialog. Form_Load chooses button 0 for 20 stored classes, button 1 for
 * 40 and none (-1) for any other value, and copies the length comment. cmdOK_Click stores 40 when
 * the half-micron button is chosen and 20 otherwise, whatever was stored before, then asks the
 * main window for one LENplot. The design is checked for rule breaches and for its control names
 * and captions in order.
 */
#include "sarvel/plot_options/core/length_options.h"

#include <gtest/gtest.h>

#include "platform/core/design_check.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft {
namespace {

// The stored class count and the button Form_Load is expected to choose, -1 for none.
struct LoadCase {
    int classes;
    int chosen;
};

class LenOptionsLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LenOptionsLoad, ChoosesTheButtonOfTheStoredClasses) {
    Adatok1 d;
    d.lengthPlot.Len_Classes = GetParam().classes;
    d.lengths.Len_Comment = "etched 20 s";
    const auto v = frmLenOptions::Form_Load(d);
    EXPECT_EQ(v.chosen, GetParam().chosen);
    EXPECT_EQ(v.comment, "etched 20 s");
}

INSTANTIATE_TEST_SUITE_P(Classes, LenOptionsLoad,
                         ::testing::Values(LoadCase{20, 0}, LoadCase{40, 1}, LoadCase{0, -1}, LoadCase{30, -1}));

// before is the stored count, halfMicron the chosen button, after what OK stores.
struct OkCase {
    int before;
    bool halfMicron;
    int after;
};

class LenOptionsOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(LenOptionsOk, StoresTheClassesAndRedraws) {
    Adatok1 d;
    d.lengthPlot.Len_Classes = GetParam().before;
    MainRecordingPort port;
    frmLenOptions::cmdOK_Click(d, port, GetParam().halfMicron);
    EXPECT_EQ(d.lengthPlot.Len_Classes, GetParam().after);
    EXPECT_EQ(port.calls, (std::vector<std::string>{"LENplot"}));
}

// Neither button chosen (a stored value other than 20 or 40) stores 20.
INSTANTIATE_TEST_SUITE_P(Choices, LenOptionsOk,
                         ::testing::Values(OkCase{20, false, 20}, OkCase{20, true, 40}, OkCase{40, false, 20},
                                           OkCase{40, true, 40}, OkCase{30, false, 20}));

TEST(LenOptionsDesign, NamesAndCaptions) {
    const WindowDesign& w = frmLenOptionsDesign();
    EXPECT_EQ(w.caption, "LENGTH OPTIONS");
    // Each entry designFaults returns is reported as its own failure.
    for (const std::string& fault : designFaults(w)) ADD_FAILURE() << fault;
    std::vector<std::string> names;
    for (const ControlDesign& c : w.controls) names.push_back(c.name + "=" + c.caption);
    EXPECT_EQ(names, (std::vector<std::string>{"Frame1=Bar Width", "optLENw(0)=1 \xC2\xB5m", "optLENw(1)=0.5 \xC2\xB5m",
                                               "Label1=Comment:", "lblComment=", "cmdOK=OK", "cmdCancel=Cancel"}));
}

}  // namespace
}  // namespace ft
