// The activation-method calculator's rules on its controls by name. Expected numbers
// from tests/tools/calibration_reference.py.
#include <gtest/gtest.h>

#include "sarvel/calibration/core/age_acti_handlers.h"
#include "sarvel/calibration/core/frm_age_acti_design.h"
#include "tests/support/recording_controls.h"

namespace ft {
namespace {

// The returned controls accept only names that the given design contains, so a handler that
// touches a control the window lacks is caught; the lambda holds the design by reference.
RecordingControls<> windowOf(const WindowDesign& design) {
    RecordingControls<> port;
    port.knownControls = [&design](const std::string& name) { return design.find(name) != nullptr; };
    return port;
}

// Lambda_F and Lambda_F_Err here are the 8.46 and 0.06 that Form_Activate is expected to write
// into txtA(0) and txtA(1).
Adatok1 constantsState() {
    Adatok1 st;
    st.calibration.Lambda_D = 1.55125e-10;
    st.calibration.U_Iso_Ratio = 0.0072527;
    st.calibration.U235_Sigma = 5.802e-22;
    st.calibration.Geom_Factor = 0.5;
    st.calibration.Lambda_F = 8.46;
    st.calibration.Lambda_F_Err = 0.06;
    return st;
}

// The boxes are listed in the order the handler checks them, so index i pairs with the i-th
// message in the first test.
const char* const kBoxes[7] = {"txtA(0)", "txtA(1)", "txtA(2)", "txtA(3)", "txtB(0)", "txtB(1)", "txtB(2)"};

void type(RecordingControls<>& w, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) w.captions[kBoxes[i]] = values[i];
}

TEST(AgeActiHandlers, ChecksInOrderWithTheirMessages) {
    const char* const messages[7] = {
        "The entered Lambda F valaue is not a positive number!",
        "The entered Lambda F error is not a positive number!",
        "The entered fluence is not a positive number!",
        "The entered fluence error is not a positive number!",
        "The entered Ns valaue is not a positive number!",
        "The entered Ni valaue is not a positive number!",
        "The entered Ns/Ni or Density Ratio valaue is not a positive number!",
    };
    const std::vector<std::string> good{"8.46", "0.06", "5", "0.1", "100", "200", "0.5"};
    const Adatok1 st = constantsState();
    // Each round breaks box number bad: "abc" at even indices and "0" at odd ones, so both
    // non-numeric and zero texts are refused. Earlier boxes stay good. The handler reports only
    // the first failure, emptying that box and focusing it.
    for (std::size_t bad = 0; bad < 7; ++bad) {
        auto w = windowOf(frmAgeActiDesign());
        std::vector<std::string> typed = good;
        typed[bad] = bad % 2 ? "0" : "abc";
        // Emptying the later boxes makes sure that a second, later failure would show up as a
        // second message.
        for (std::size_t later = bad + 1; later < 7; ++later) typed[later] = "";  // later failures unseen
        type(w, typed);
        frmAge_Acti::cmdCalc_Click(st, w);
        ASSERT_EQ(w.messages.size(), 1u) << bad;
        EXPECT_EQ(w.messages[0], exclamation(messages[bad], std::string()));
        EXPECT_EQ(w.captions[kBoxes[bad]], "");
        EXPECT_EQ(w.focused, kBoxes[bad]);
    }
}

TEST(AgeActiHandlers, CalculateThenCopyByteForByte) {
    const Adatok1 st = constantsState();
    auto w = windowOf(frmAgeActiDesign());
    type(w, {"8.46", "0.06", "5", "0.1", "100", "200", "0.5"});
    frmAge_Acti::cmdCalc_Click(st, w);
    EXPECT_TRUE(w.messages.empty());
    // The 2s error 15.36 is twice the 1s error 7.68.
    EXPECT_EQ(w.captions["lblAge(0)"], "61.88");
    EXPECT_EQ(w.captions["lblAge(1)"], "7.68");
    EXPECT_EQ(w.captions["lblAge(2)"], "15.36");
    // The copied line orders the values differently from the boxes: Ns and Ni (txtB) come before
    // fluence (txtA(2), txtA(3)). Fields are tab-separated and each of the two lines ends in \r.
    EXPECT_EQ(frmAge_Acti::copyText(w),
              "Age calculation\tLambdaF:\tLambda err.:\tNs:\tNi:\tFluence:\tFluence err.:\tDensity ratio:\tAge:\t"
              "\xC2\xB1 1s:\t\xC2\xB1 2s:\r \t8.46\t0.06\t100\t200\t5\t0.1\t0.5\t61.88\t7.68\t15.36\r");
    // The lambda F error enters no result.
    w.captions["txtA(1)"] = "3";
    // Changing the lambda F error from 0.06 to 3 leaves the 1s error at 7.68.
    frmAge_Acti::cmdCalc_Click(st, w);
    EXPECT_EQ(w.captions["lblAge(1)"], "7.68");
}

// Form_Activate overwrites the typed 9 and 1 with the calibration's lambda F pair. cmdNew empties
// the B boxes and the results but keeps the fluence. Form_Load writes the geometry note padded
// with two spaces and shows it for a factor of 1.
TEST(AgeActiHandlers, ActivationRefillsLambdaFAndNewKeepsIt) {
    Adatok1 st = constantsState();
    auto w = windowOf(frmAgeActiDesign());
    type(w, {"9", "1", "5", "0.1", "100", "200", "0.5"});
    w.captions["lblAge(0)"] = "61.88";
    frmAge_Acti::Form_Activate(st, w);
    EXPECT_EQ(w.captions["txtA(0)"], "8.46");
    EXPECT_EQ(w.captions["txtA(1)"], "0.06");
    frmAge_Acti::cmdNew_Click(w);
    for (const char* c : {"txtB(0)", "txtB(1)", "txtB(2)", "lblAge(0)"}) EXPECT_EQ(w.captions[c], "") << c;
    EXPECT_EQ(w.captions["txtA(2)"], "5");
    EXPECT_EQ(w.focused, "txtB(0)");
    st.calibration.Geom_Factor = 1;
    frmAge_Acti::Form_Load(st, w);
    EXPECT_EQ(w.captions["lblGeomFactor"], "  Geometry factor: 1  ");
    EXPECT_TRUE(w.visible["lblGeomFactor"]);
}

}  // namespace
}  // namespace ft
