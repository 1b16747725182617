// The recording port of the main-window tests refuses names the window does not have,
// as the window itself does, and takes every name it has.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft {
namespace {

TEST(MainRecordingPort, TakesTheWindowsNames) {
    MainRecordingPort port;
    for (const char* name : {"lblData(3)", "pictXY", "Frame1", "mnuFileItem(2)", "mnuFile", "mnuImport",
                             "frmMain", "frmZeta.cmdActual", "frmSpectOptions.Label4", "frmSecond.lblSEC2(1)",
                             "frmXYOptions.optVER(4)", "frmAccu", "frmMain.lblData(3)", "lblRL(2)"})
        EXPECT_NO_THROW(port.setCaption(name, "x")) << name;
    // An element made at run time is the window's once it is loaded.
    EXPECT_THROW(port.setVisible("lblRL(7)", true), std::out_of_range);
    port.loadControl("lblRL(7)");
    EXPECT_NO_THROW(port.setVisible("lblRL(7)", true));
}

TEST(MainRecordingPort, RefusesNamesTheWindowLacks) {
    MainRecordingPort port;
    EXPECT_THROW(port.setCaption("lblDat(3)", "1"), std::out_of_range);
    EXPECT_THROW(port.caption("lblData(99)"), std::out_of_range);
    EXPECT_THROW(port.setEnabled("mnuFileItem(30)", true), std::out_of_range);
    EXPECT_THROW(port.isVisible("pictXZ"), std::out_of_range);
    EXPECT_THROW(port.surface("pictNone"), std::out_of_range);
    // Other windows: only those the program has, and only their controls.
    EXPECT_THROW(port.setVisible("frmNoSuch", true), std::out_of_range);
    EXPECT_THROW(port.setEnabled("frmZeta.cmdNone", true), std::out_of_range);
    EXPECT_THROW(port.setCaption("frmSpectOptions.Label99", "0"), std::out_of_range);
    EXPECT_THROW(port.setCaption("frmMain.lblNone", "0"), std::out_of_range);
    EXPECT_TRUE(port.captions.empty());
}

TEST(RecordingPort, RefusesEveryNameUntilTheTestDeclaresThem) {
    RecordingPort plain;
    EXPECT_THROW(plain.setCaption("lblDat(3)", "1"), std::out_of_range);
    EXPECT_THROW(plain.setVisible("frmSpectOptions", true), std::out_of_range);
    plain.knowControls({"lblDat(3)"});
    EXPECT_NO_THROW(plain.setCaption("lblDat(3)", "1"));
    EXPECT_THROW(plain.setCaption("lblDat(4)", "1"), std::out_of_range);
}

}  // namespace
}  // namespace ft
