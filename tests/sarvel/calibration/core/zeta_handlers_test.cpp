// The zeta calibration window's rules on its controls by name. Expected numbers from
// tests/tools/calibration_reference.py (zeta_cal).
#include <gtest/gtest.h>

#include "sarvel/calibration/core/frm_zeta_design.h"
#include "sarvel/calibration/core/zeta_handlers.h"
#include "tests/support/recording_controls.h"

namespace ft {
namespace {

// The zeta window's own names, and the main window's labels and Close item it reads.
RecordingControls<> zetaWindow() {
    // Besides the zeta design's names, every name starting with "frmMain." is accepted (rfind at
    // position 0 is a prefix test). This is because cmdActual_Click and copyText read the main
    // window's labels and menu item.
    RecordingControls<> port;
    port.knownControls = [](const std::string& name) {
        return frmZetaDesign().find(name) != nullptr || name.rfind("frmMain.", 0) == 0;
    };
    return port;
}

// The geometry factor defaults to 0.5, the value for which the note stays hidden. The irradiation
// codes repeat "A1" at indices 0 and 2 so the last-match rule can be seen.
Adatok1 state(double geomFactor = 0.5) {
    Adatok1 st;
    st.calibration.Lambda_D = 1.55125e-10;
    st.calibration.Geom_Factor = geomFactor;
    st.settings.Irr_Code[0] = "A1";
    st.settings.Irr_Nd[0] = 4000;
    st.settings.Irr_Code[1] = "B 2";
    st.settings.Irr_Nd[1] = 5100;
    st.settings.Irr_Code[2] = "A1";
    st.settings.Irr_Nd[2] = 6200.5;
    st.settings.Irr_Last = 2;
    return st;
}

// Nd, Ns, Ni, ratio, RhoD
void type(RecordingControls<>& w, const std::vector<std::string>& values) {
    // These are the five boxes common to all standards. The Other standard's age (txtA(1)) and
    // error (txtA(0)) are set separately in each test.
    const char* boxes[5] = {"txtA(2)", "txtB(0)", "txtB(1)", "txtB(2)", "txtB(3)"};
    for (std::size_t i = 0; i < values.size(); ++i) w.captions[boxes[i]] = values[i];
}

std::array<std::string, 3> results(const RecordingControls<>& w) {
    return {w.caption("lblZeta(0)"), w.caption("lblZeta(1)"), w.caption("lblZeta(2)")};
}

// The checks run in order. Without a standard, the message focuses nothing and empties nothing.
// With Other (6), age and error share one message that focuses txtA(1) without emptying it. The
// remaining boxes each have their own message and are emptied and focused. The title is an empty
// string, not an absent one.
TEST(ZetaHandlers, ChecksInOrderWithTheirMessages) {
    struct Case {
        int standard;
        std::string otherAge, otherError;
        std::vector<std::string> typed;
        const char* message;
        const char* focused;  // "" none
        bool emptied;
    };
    const Case cases[] = {
        {0, "", "", {"5000", "400", "800", "0.5", "10"}, "Select an Age Standard!", "", false},
        {6, "", "0.5", {"5000", "400", "800", "0.5", "10"},
         "The entered value for age or standard dev. is not a positive number!", "txtA(1)", false},
        {6, "30", "-1", {"5000", "400", "800", "0.5", "10"},
         "The entered value for age or standard dev. is not a positive number!", "txtA(1)", false},
        {2, "", "", {"0", "400", "800", "0.5", "10"}, "The entered Nd valaue is not a positive number!", "txtA(2)", true},
        {2, "", "", {"-3", "400", "800", "0.5", "10"}, "The entered Nd valaue is not a positive number!", "txtA(2)", true},
        {2, "", "", {"abc", "400", "800", "0.5", "10"}, "The entered Nd valaue is not a positive number!", "txtA(2)", true},
        {2, "", "", {"5000", "", "800", "0.5", "10"}, "The entered Ns valaue is not a positive number!", "txtB(0)", true},
        {2, "", "", {"5000", "400", "0", "0.5", "10"}, "The entered Ni valaue is not a positive number!", "txtB(1)", true},
        {2, "", "", {"5000", "400", "800", "", "10"},
         "The entered Ns/Ni or Density Ratio valaue is not a positive number!", "txtB(2)", true},
        {2, "", "", {"5000", "400", "800", "0.5", "x"}, "The entered Rho D valaue is not a positive number!", "txtB(3)",
         true},
    };
    const Adatok1 st = state();
    for (const auto& c : cases) {
        auto w = zetaWindow();
        frmZeta::Standard standard;
        // A standard of 0 skips the click, so the Standard keeps its default and the "Select an
        // Age Standard!" check fires first.
        if (c.standard) frmZeta::optGlass_Click(w, standard, c.standard);
        w.captions["txtA(1)"] = c.otherAge;
        w.captions["txtA(0)"] = c.otherError;
        type(w, c.typed);
        // The placeholder result shows that a refused calculation writes no result label.
        w.captions["lblZeta(0)"] = "earlier";
        frmZeta::cmdCalc_Click(st, w, standard);
        ASSERT_EQ(w.messages.size(), 1u) << c.message;
        EXPECT_EQ(w.messages[0].text, c.message);
        EXPECT_EQ(w.messages[0].title, std::optional<std::string>(std::string()));
        EXPECT_EQ(w.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(w.focused, c.focused) << c.message;
        if (c.emptied) {
            EXPECT_EQ(w.caption(c.focused), "") << c.message;
        }
        // A refused calculation keeps the earlier results and names no standard.
        EXPECT_EQ(w.caption("lblZeta(0)"), "earlier");
        // Standard_Name is filled only by a successful calculation, as the next test shows, so
        // every refusal leaves it empty.
        EXPECT_EQ(standard.Standard_Name, "");
    }
}

// The Durango rows show that "5000abc" reads as 5000 and gives the same numbers. Mount Dromedary
// with factor 1.0 shows that the geometry factor enters the result. Other takes its age 20 and
// error 0.4 from its own boxes.
TEST(ZetaHandlers, CalculatesWithEachKindOfStandard) {
    struct Case {
        int standard;
        std::string otherAge, otherError;
        double geomFactor;
        std::vector<std::string> typed;
        std::array<std::string, 3> expected;
        const char* name;
    };
    const Case cases[] = {
        {2, "", "", 0.5, {"5000", "400", "800", "0.5", "10"}, {"125.91", "8.16", "7.91"}, "Durango"},
        // "2.5x" style texts read their leading number.
        {2, "", "", 0.5, {"5000abc", "400", "800", "0.5", "10"}, {"125.91", "8.16", "7.91"}, "Durango"},
        {5, "", "", 1.0, {"5000", "400", "800", "0.5", "10"}, {"198.92", "12.56", "12.5"}, "Mount Dromedary"},
        {6, "20", "0.4", 0.5, {"4000", "200", "600", "0.3", "12"}, {"111.28", "9.52", "9.26"}, "Other"},
    };
    for (const auto& c : cases) {
        const Adatok1 st = state(c.geomFactor);
        auto w = zetaWindow();
        frmZeta::Standard standard;
        frmZeta::optGlass_Click(w, standard, c.standard);
        w.captions["txtA(1)"] = c.otherAge;
        w.captions["txtA(0)"] = c.otherError;
        type(w, c.typed);
        frmZeta::cmdCalc_Click(st, w, standard);
        EXPECT_TRUE(w.messages.empty());
        // The third label is the error without the standard's age uncertainty, as the copy heading
        // names it. This is why it is the smaller one, for example 7.91 against 8.16 for Durango.
        EXPECT_EQ(results(w), c.expected) << c.name;
        EXPECT_EQ(standard.Standard_Name, c.name);
    }
}

// An Other age of 1e9 makes the calculation overflow. No message appears, and all three labels end
// empty, including the earlier "old", so no infinity is ever shown.
TEST(ZetaHandlers, AnOverflowEndsSilentlyWithoutInfinityInTheLabels) {
    const Adatok1 st = state();
    auto w = zetaWindow();
    frmZeta::Standard standard;
    frmZeta::optGlass_Click(w, standard, 6);
    w.captions["txtA(1)"] = "1e9";
    w.captions["txtA(0)"] = "1";
    type(w, {"5000", "400", "800", "0.5", "10"});
    w.captions["lblZeta(1)"] = "old";
    frmZeta::cmdCalc_Click(st, w, standard);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(results(w), (std::array<std::string, 3>{"", "", ""}));
}

// Form_Load hides Other's two boxes and their labels. Choosing 6 shows them, and choosing another
// standard hides them again. Hiding keeps their text, so a later choice of Other finds the typed
// age still there.
TEST(ZetaHandlers, OtherInputsShowOnlyWhileOtherIsChosen) {
    auto w = zetaWindow();
    frmZeta::Form_Load(state(), w);
    for (const char* c : {"txtA(1)", "Label2", "txtA(0)", "Label1"}) EXPECT_FALSE(w.visible.at(c)) << c;
    EXPECT_FALSE(w.visible.at("lblGeomFactor"));
    frmZeta::Standard standard;
    frmZeta::optGlass_Click(w, standard, 6);
    w.captions["txtA(1)"] = "20";
    for (const char* c : {"txtA(1)", "Label2", "txtA(0)", "Label1"}) EXPECT_TRUE(w.visible.at(c)) << c;
    frmZeta::optGlass_Click(w, standard, 2);
    EXPECT_EQ(standard.Standard_Choice, 2);
    for (const char* c : {"txtA(1)", "Label2", "txtA(0)", "Label1"}) EXPECT_FALSE(w.visible.at(c)) << c;
    EXPECT_EQ(w.caption("txtA(1)"), "20");  // kept while hidden
}

// Any factor other than 0.5 shows the note, with two spaces of padding on each side.
TEST(ZetaHandlers, GeometryFactorNoteOnlyWhenNotOneHalf) {
    auto w = zetaWindow();
    frmZeta::Form_Load(state(0.6), w);
    EXPECT_TRUE(w.visible.at("lblGeomFactor"));
    EXPECT_EQ(w.caption("lblGeomFactor"), "  Geometry factor: 0.6  ");
}

// cmdActual_Click copies main-window labels 2, 3, 13, 19 and 12 into Ns, Ni, RhoD, Nd and the
// irradiation code. It empties the ratio box, which has no counterpart among those labels.
TEST(ZetaHandlers, TakeValuesCopiesTheMainWindowLabelsAndEmptiesTheRatio) {
    auto w = zetaWindow();
    w.captions["frmMain.lblData(2)"] = "1234";
    w.captions["frmMain.lblData(3)"] = "2345";
    w.captions["frmMain.lblData(13)"] = "10.52";
    w.captions["frmMain.lblData(19)"] = "5210";
    w.captions["frmMain.lblData(12)"] = "IRR-21";
    w.captions["txtB(2)"] = "0.5";
    frmZeta::cmdActual_Click(w);
    EXPECT_EQ(w.caption("txtB(0)"), "1234");
    EXPECT_EQ(w.caption("txtB(1)"), "2345");
    EXPECT_EQ(w.caption("txtB(3)"), "10.52");
    EXPECT_EQ(w.caption("txtA(2)"), "5210");
    EXPECT_EQ(w.caption("txtB(2)"), "");
    EXPECT_EQ(w.caption("comboIrr"), "IRR-21");
}

// cmdNew_Click takes no Standard, so the chosen standard (3) survives. Nd is kept and focus moves
// to Ns.
TEST(ZetaHandlers, NewKeepsTheStandardAndNd) {
    auto w = zetaWindow();
    frmZeta::Standard standard;
    frmZeta::optGlass_Click(w, standard, 3);
    type(w, {"5000", "400", "800", "0.5", "10"});
    w.captions["lblZeta(0)"] = "125.91";
    frmZeta::cmdNew_Click(w);
    for (const char* c : {"txtB(0)", "txtB(1)", "txtB(2)", "txtB(3)", "lblZeta(0)"}) EXPECT_EQ(w.caption(c), "") << c;
    EXPECT_EQ(w.caption("txtA(2)"), "5000");
    EXPECT_EQ(w.focused, "txtB(0)");
    EXPECT_EQ(standard.Standard_Choice, 3);
}

// As in the zeta-method calculator: the last "A1" (6200.5) fills Nd, a case-different code matches
// nothing, and only a key in the Nd box clears the code.
TEST(ZetaHandlers, IrradiationCodeFillsNdTheLastMatchWinsAndTypingClearsIt) {
    const Adatok1 st = state();
    auto w = zetaWindow();
    w.captions["comboIrr"] = "A1";
    frmZeta::comboIrr_Click(st, w);
    EXPECT_EQ(w.caption("txtA(2)"), "6200.5");
    EXPECT_EQ(w.focused, "txtB(0)");
    w.captions["comboIrr"] = "a1";  // case-sensitive: no match leaves Nd
    frmZeta::comboIrr_Click(st, w);
    EXPECT_EQ(w.caption("txtA(2)"), "6200.5");
    frmZeta::txtA_KeyDown(w, 0);
    EXPECT_EQ(w.caption("comboIrr"), "a1");
    frmZeta::txtA_KeyDown(w, 2);
    EXPECT_EQ(w.caption("comboIrr"), "");
}

// The file-name field is filled only while the main window's mnuFileItem(2) is enabled; otherwise
// it stays empty. The standard's name appears only after a successful calculation.
TEST(ZetaHandlers, ClipboardLinesByteForByte) {
    Adatok1 st = state();
    st.files.Data_File_Name = "/data/durango.apa";
    auto w = zetaWindow();
    frmZeta::Standard standard;
    const std::string heading =
        "Zeta calculation\tFile name:\t Age Standard:\tNs:\tNi:\tRhoD:\tNd:\tDensity ratio:\tZeta:\t\xC2\xB1 1 s:\t"
        "\xC2\xB1 1s without unc. of. Age St.:\r";
    // Nothing calculated and no sample open: empty fields between the TABs.
    w.enabled["frmMain.mnuFileItem(2)"] = false;
    // Before any calculation, the values line is a space and ten empty fields.
    EXPECT_EQ(frmZeta::copyText(st, w, standard), heading + " \t\t\t\t\t\t\t\t\t\t\r");

    frmZeta::optGlass_Click(w, standard, 2);
    type(w, {"5000", "400", "800", "0.5", "10"});
    frmZeta::cmdCalc_Click(st, w, standard);
    EXPECT_EQ(frmZeta::copyText(st, w, standard),
              heading + " \t\tDurango\t400\t800\t10\t5000\t0.5\t125.91\t8.16\t7.91\r");
    w.enabled["frmMain.mnuFileItem(2)"] = true;
    EXPECT_EQ(frmZeta::copyText(st, w, standard),
              heading + " \t/data/durango.apa\tDurango\t400\t800\t10\t5000\t0.5\t125.91\t8.16\t7.91\r");
}

// Choices 1 to 5 map to these built-in standards. Choice 2, Durango with 31.4 ± 0.5, is the one
// behind the Durango results above.
TEST(ZetaHandlers, StandardsAreNamedAsInTheResults) {
    const char* names[5] = {"Fisch Canyon", "Durango", "Buluk Member", "Tardree Rhyolite", "Mount Dromedary"};
    const double ages[5][2] = {{27.9, 0.5}, {31.4, 0.5}, {16.4, 0.2}, {58.7, 1.1}, {98.7, 0.6}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_STREQ(frmZeta::builtInStandard(i).name, names[i - 1]);
        EXPECT_EQ(frmZeta::builtInStandard(i).age, ages[i - 1][0]);
        EXPECT_EQ(frmZeta::builtInStandard(i).error, ages[i - 1][1]);
    }
}

}  // namespace
}  // namespace ft
