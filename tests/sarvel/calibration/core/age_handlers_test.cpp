// The zeta-method calculator's rules on its controls by name. Expected numbers from
// tests/tools/calibration_reference.py.
#include <gtest/gtest.h>

#include "sarvel/calibration/core/age_handlers.h"
#include "sarvel/calibration/core/frm_age_design.h"
#include "tests/support/recording_controls.h"

namespace ft {
namespace {

// The returned controls accept only names that the design contains; the lambda holds the design by
// reference.
RecordingControls<> windowOf(const WindowDesign& design) {
    RecordingControls<> port;
    port.knownControls = [&design](const std::string& name) { return design.find(name) != nullptr; };
    return port;
}

// Zeta_Tab[1][2] is the entry read after mineral 1 and glass 2 are chosen. Irr_Code holds "A1"
// twice, at 0 and 2, with different Nd values, to show which match wins. Irr_Last of 2 makes three
// codes in use.
Adatok1 settingsState() {
    Adatok1 st;
    st.calibration.Lambda_D = 1.55125e-10;
    st.calibration.Geom_Factor = 0.5;
    st.calibration.Special_Glass = "IRMM 540";
    st.settings.Zeta_Tab[1][2] = 355.5;
    st.settings.Zeta_Err_Tab[1][2] = 12.25;
    st.settings.Irr_Code[0] = "A1";
    st.settings.Irr_Nd[0] = 4000;
    st.settings.Irr_Code[1] = "B 2";
    st.settings.Irr_Nd[1] = 5100;
    st.settings.Irr_Code[2] = "A1";
    st.settings.Irr_Nd[2] = 6200.5;
    st.settings.Irr_Last = 2;
    return st;
}

// The boxes are listed in check order: zeta, zeta error, Nd, then Ns, Ni, ratio, RhoD.
void type(RecordingControls<>& w, const std::vector<std::string>& values) {
    const char* boxes[7] = {"txtA(0)", "txtA(1)", "txtA(2)", "txtB(0)", "txtB(1)", "txtB(2)", "txtB(3)"};
    for (std::size_t i = 0; i < values.size(); ++i) w.captions[boxes[i]] = values[i];
}

// Each case fills the boxes only up to the failing one, so the first failing box decides the
// message. Empty, "0", "-3", "abc" and "x" are all refused.
TEST(AgeHandlers, ChecksInOrderWithTheirMessages) {
    struct Case {
        std::vector<std::string> typed;
        const char* box;
        const char* message;
    };
    const Case cases[] = {
        {{"", "", "", "", "", "", ""}, "txtA(0)", "The entered ZETA valaue is not a positive number!"},
        {{"300", "0", "", "", "", "", ""}, "txtA(1)", "The entered ZETA ST. DEV. valaue is not a positive number!"},
        {{"300", "10", "-3", "", "", "", ""}, "txtA(2)", "The entered Nd valaue is not a positive number!"},
        {{"300", "10", "5000", "abc", "", "", ""}, "txtB(0)", "The entered Ns valaue is not a positive number!"},
        {{"300", "10", "5000", "100", "0", "", ""}, "txtB(1)", "The entered Ni valaue is not a positive number!"},
        {{"300", "10", "5000", "100", "200", "", ""}, "txtB(2)",
         "The entered Ns/Ni or Density Ratio valaue is not a positive number!"},
        {{"300", "10", "5000", "100", "200", "0.5", "x"}, "txtB(3)",
         "The entered Rho D valaue is not a positive number!"},
    };
    const Adatok1 st = settingsState();
    for (const auto& c : cases) {
        auto w = windowOf(frmAgeDesign());
        type(w, c.typed);
        // The earlier result lets the test confirm that a refused calculation writes no result
        // labels.
        w.captions["lblAge(0)"] = "1.5";  // an earlier result stays
        frmAge::cmdCalc_Click(st, w);
        ASSERT_EQ(w.messages.size(), 1u) << c.box;
        EXPECT_EQ(w.messages[0], exclamation(c.message, std::string()));
        EXPECT_EQ(w.captions[c.box], "");
        EXPECT_EQ(w.focused, c.box);
        EXPECT_EQ(w.captions["lblAge(0)"], "1.5");
    }
}

TEST(AgeHandlers, CalculateThenCopyByteForByte) {
    const Adatok1 st = settingsState();
    auto w = windowOf(frmAgeDesign());
    // RhoD "10x" is read as 10. The copy text still shows the box text "10x", not the number read
    // from it.
    type(w, {"300", "10", "5000", "100", "200", "0.5", "10x"});  // "10x" reads as 10
    frmAge::cmdCalc_Click(st, w);
    EXPECT_TRUE(w.messages.empty());
    // The 2s error 19.04 is twice the 1s error 9.52.
    EXPECT_EQ(w.captions["lblAge(0)"], "74.57");
    EXPECT_EQ(w.captions["lblAge(1)"], "9.52");
    EXPECT_EQ(w.captions["lblAge(2)"], "19.04");
    // The copied values follow the heading's order: Ns, Ni, RhoD, Nd, ratio. This differs from the
    // box order, which puts Nd third.
    EXPECT_EQ(frmAge::copyText(w),
              "Age calculation\tZeta:\tZeta err.:\tNs:\tNi:\tRhoD:\tNd:\tDensity ratio:\tAge:\t\xC2\xB1 1s:\t"
              "\xC2\xB1 2s:\r \t300\t10\t100\t200\t10x\t5000\t0.5\t74.57\t9.52\t19.04\r");
}

// A ratio of 1e-6 gives an age shown only as ".". That text cannot be read back as a number, so
// both error labels are emptied, including the earlier "old".
TEST(AgeHandlers, TinyAgeLeavesTheErrorsEmpty) {
    const Adatok1 st = settingsState();
    auto w = windowOf(frmAgeDesign());
    w.captions["lblAge(1)"] = "old";
    type(w, {"300", "10", "5000", "100", "200", "0.000001", "10"});
    frmAge::cmdCalc_Click(st, w);
    EXPECT_EQ(w.captions["lblAge(0)"], ".");
    EXPECT_EQ(w.captions["lblAge(1)"], "");
    EXPECT_EQ(w.captions["lblAge(2)"], "");
}

TEST(AgeHandlers, CopyWithoutCalculationLeavesEmptyPlaces) {
    auto w = windowOf(frmAgeDesign());
    for (const char* c : {"txtA(0)", "txtA(1)", "txtA(2)", "txtB(0)", "txtB(1)", "txtB(2)", "txtB(3)", "lblAge(0)",
                          "lblAge(1)", "lblAge(2)"})
        w.captions[c] = "";
    const std::string text = frmAge::copyText(w);
    // With every box empty, the values line is a single space followed by ten empty tab-separated
    // fields.
    EXPECT_EQ(text.substr(text.find('\r') + 1), " \t\t\t\t\t\t\t\t\t\t\r");
}

// cmdNew empties the count boxes and the results but keeps zeta and Nd, and puts focus on Ns.
TEST(AgeHandlers, NewKeepsZetaNdAndChoices) {
    auto w = windowOf(frmAgeDesign());
    type(w, {"300", "10", "5000", "100", "200", "0.5", "10"});
    w.captions["lblAge(0)"] = "74.57";
    frmAge::cmdNew_Click(w);
    for (const char* c : {"txtB(0)", "txtB(1)", "txtB(2)", "txtB(3)", "lblAge(0)", "lblAge(1)", "lblAge(2)"})
        EXPECT_EQ(w.captions[c], "") << c;
    EXPECT_EQ(w.captions["txtA(0)"], "300");
    EXPECT_EQ(w.captions["txtA(2)"], "5000");
    EXPECT_EQ(w.focused, "txtB(0)");
}

// irradiationCodes lists every code in stored order, duplicates included. A click with "A1" takes
// the Nd of the last match, index 2 with 6200.5. A code matching no entry leaves Nd alone.
TEST(AgeHandlers, IrradiationCodeLastMatchWinsAndTypingClearsIt) {
    const Adatok1 st = settingsState();
    auto w = windowOf(frmAgeDesign());
    EXPECT_EQ(frmAge::irradiationCodes(st.settings), (std::vector<std::string>{"A1", "B 2", "A1"}));
    w.captions["comboIrr"] = "A1";
    frmAge::comboIrr_Click(st, w);
    EXPECT_EQ(w.captions["txtA(2)"], "6200.5");
    EXPECT_EQ(w.focused, "txtB(0)");
    w.captions["comboIrr"] = "a1";  // case counts
    w.captions["txtA(2)"] = "1";
    frmAge::comboIrr_Click(st, w);
    EXPECT_EQ(w.captions["txtA(2)"], "1");
    // A key in txtA(0) leaves the code alone. A key in txtA(2), the Nd box, clears it, since the
    // typed Nd no longer comes from that code.
    frmAge::txtA_KeyDown(w, 0);
    EXPECT_EQ(w.captions["comboIrr"], "a1");
    frmAge::txtA_KeyDown(w, 2);
    EXPECT_EQ(w.captions["comboIrr"], "");
}

// Zeta comes from the table only when both a mineral and a glass are chosen. A glass alone empties
// zeta and its error. Mineral 4 has no entry and empties them too. Both choices are still recorded
// in Choices.
TEST(AgeHandlers, MineralAndGlassFillZetaFromTheTable) {
    const Adatok1 st = settingsState();
    auto w = windowOf(frmAgeDesign());
    frmAge::Choices c;
    w.captions["txtA(0)"] = "9";
    frmAge::optGlass_Click(st, w, c, 2);  // no mineral yet: both emptied
    EXPECT_EQ(w.captions["txtA(0)"], "");
    EXPECT_EQ(w.captions["txtA(1)"], "");
    frmAge::optMin_Click(st, w, c, 1);
    EXPECT_EQ(w.captions["txtA(0)"], "355.5");
    EXPECT_EQ(w.captions["txtA(1)"], "12.25");
    frmAge::optMin_Click(st, w, c, 4);  // Other: no table entry
    EXPECT_EQ(w.captions["txtA(0)"], "");
    EXPECT_EQ(c.Mineral_Choice, 4);
    EXPECT_EQ(c.Glass_Choice, 2);
}

TEST(AgeHandlers, GeometryNoteAndSpecialGlass) {
    Adatok1 st = settingsState();
    auto w = windowOf(frmAgeDesign());
    // Starting from choices 3 and 3, Form_Load is expected to reset Mineral_Choice to 0. With the
    // factor at 0.5 the geometry note stays hidden.
    frmAge::Choices c{3, 3};
    frmAge::Form_Load(st, w, c);
    EXPECT_FALSE(w.visible["lblGeomFactor"]);
    EXPECT_EQ(c.Mineral_Choice, 0);
    st.calibration.Geom_Factor = 0.6;
    frmAge::Form_Load(st, w, c);
    EXPECT_TRUE(w.visible["lblGeomFactor"]);
    EXPECT_EQ(w.captions["lblGeomFactor"], "  Geometry factor: 0.6  ");
    // Form_Activate writes the calibration's Special_Glass as the caption of the fifth glass
    // option, optGlass(4).
    frmAge::Form_Activate(st, w);
    EXPECT_EQ(w.captions["optGlass(4)"], "IRMM 540");
}

}  // namespace
}  // namespace ft
