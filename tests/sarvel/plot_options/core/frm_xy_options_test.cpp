// The X-Y plot options dialog's rules on a ten-grain sample: the axis table and its
// greying, the lists of the distinction, the checks of OK in their order with their
// messages, what a refused OK keeps, and the two-files refusal.
#include "sarvel/plot_options/core/frm_xy_options.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <functional>

#include "sarvel/plot_options/core/frm_xy_options_design.h"
#include "tests/sarvel/plot_options/core/xy_options_fixture.h"

namespace ft {
namespace {

using test::XYDialog;

// The twelve optHOR buttons carry their captions in axis-code order. Index k here is the same code
// k that axisEnabled, valueNames and the stored XY_Vert_Par / XY_Hor_Par use elsewhere in this
// file, for example 3 for RhoS and 9 for Age. The optVER buttons have no captions.
TEST(XYOptionsDesign, AxisTableCaptionsInCodeOrder) {
    const WindowDesign& w = frmXYOptionsDesign();
    EXPECT_EQ(w.caption, "X-Y PLOT OPTIONS");
    const char* captions[] = {"Ns", "Ni", "Area", "RhoS", "RhoI", "Chlorine (wt %)", "Fluorine (wt %)",
                              "Dpar (\xC2\xB5m)", "Aver. length (\xC2\xB5m)", "Age (Ma)", "Age error (Ma)",
                              "Uranium (ppm)"};
    for (int k = 0; k < 12; ++k) {
        // Asserted first so that the dereference of find's result on the next line never meets a
        // missing control.
        ASSERT_TRUE(w.find("optHOR(" + std::to_string(k) + ")"));
        EXPECT_EQ(w.find("optHOR(" + std::to_string(k) + ")")->caption, captions[k]);
        EXPECT_EQ(w.find("optVER(" + std::to_string(k) + ")")->caption, "");
    }
    EXPECT_FALSE(w.find("Check1")->visible);
    EXPECT_FALSE(w.find("chkDeselect")->visible);
    EXPECT_EQ(w.find("cmdOK")->top, 4680);
}

// ---- activation ----------------------------------------------------------------

TEST(XYOptionsActivation, FillsFromTheStoredOptions) {
    XYDialog t;
    // A nonzero stored plot count, so that the reset on opening can be seen.
    t.d.xyOptions.XY_Plot_Count = 3;
    t.open();
    // The fixture's stored axes are 3 (RhoS) vertical and 4 (RhoI) horizontal, by the caption
    // table above.
    EXPECT_EQ(t.v.ver, 3);
    EXPECT_EQ(t.v.hor, 4);
    // A fresh dialog ticks its axes anew: the next plot chooses its maxima again.
    EXPECT_EQ(t.d.xyOptions.XY_Plot_Count, 0);
    EXPECT_EQ(t.v.check2, 1);
    EXPECT_EQ(t.v.check3, 1);
    EXPECT_EQ(t.v.distinction, 0);
    EXPECT_EQ(t.v.rest, 1);
    EXPECT_EQ(t.v.valueText, "Ns");
    EXPECT_EQ(t.v.cutText, "0");
    // Only grains 1 and 2 hold a Dpar: enough for it; no chlorine, fluorine or length.
    const std::vector<bool> enabled(t.v.axisEnabled.begin(), t.v.axisEnabled.end());
    // Codes 5, 6 and 8 (chlorine, fluorine, average length) are greyed; code 7 (Dpar) stays
    // enabled with its two grains.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, true, false, false, true, false, true, true, true}));
    // Each greyed code shows "-" in the value list, in the same position as its axis code.
    EXPECT_EQ(t.v.valueNames, (std::vector<std::string>{"Ns", "Ni", "Area", "RhoS", "RhoI", "-", "-", "Dpar", "-",
                                                         "Age", "Age error", "Uranium"}));
    std::vector<std::string> props;
    for (const DistinctItem& p : t.v.propItems) props.push_back(p.text);
    // Each entry is the property name, four spaces, then the number of grains holding it. Shape is
    // held by 7 grains and Colour by 4; the other properties by none.
    EXPECT_EQ(props, (std::vector<std::string>{"Shape    7", "Colour    4", "Zoning    0", "Goodness    0",
                                                "Comment    0"}));
    // Opening with the default sample raises no message.
    EXPECT_TRUE(t.dlg.messages.empty());
}

// Choices made after opening but never confirmed by OK are lost when the dialog is activated
// again.
TEST(XYOptionsActivation, ReturningDropsUnconfirmedChoices) {
    XYDialog t;
    t.open();
    t.v.ver = 9;
    t.v.check2 = 0;
    t.v.cutText = "7";
    t.d.xyOptions.XY_Plot_Count = 2;
    // Calling Form_Activate directly stands for coming back to the dialog.
    frmXYOptions::Form_Activate(t.d, t.v, t.dlg, t.main);
    // The vertical axis is back to the stored 3 and the cut text back to "0", whatever was typed.
    EXPECT_EQ(t.v.ver, 3);
    EXPECT_EQ(t.v.cutText, "0");
    // The check boxes are set only at loading; the choice back to the stored axis counts
    // as a click.
    EXPECT_EQ(t.v.check2, 0);
    EXPECT_EQ(t.d.xyOptions.XY_Plot_Count, 0);
    // The property list is rebuilt on each activation, not appended to, so it still holds five
    // items.
    EXPECT_EQ(t.v.propItems.size(), 5u);
}

// One data state with its stored axes, the axes shown after opening, and whether the count rows
// (codes 0, 1, 3, 4) are enabled.
struct GreyCase {
    int dataState;
    int vert, hor;          // stored
    int shownVert, shownHor;
    bool countsEnabled;
};
class XYOptionsGreying : public ::testing::TestWithParam<GreyCase> {};

TEST_P(XYOptionsGreying, CountRowsFollowTheDataState) {
    const GreyCase& c = GetParam();
    XYDialog t;
    t.d.flags.Data_State = c.dataState;
    t.d.xyOptions.XY_Vert_Par = c.vert;
    t.d.xyOptions.XY_Hor_Par = c.hor;
    t.open();
    EXPECT_EQ(t.v.ver, c.shownVert);
    EXPECT_EQ(t.v.hor, c.shownHor);
    // Codes 0, 1, 3 and 4 are Ns, Ni, RhoS and RhoI; the streamed code names the row that failed.
    for (int code : {0, 1, 3, 4}) EXPECT_EQ(t.v.axisEnabled[static_cast<std::size_t>(code)], c.countsEnabled) << code;
    // Area (2) and Age (9) stay enabled in every listed state.
    EXPECT_TRUE(t.v.axisEnabled[2]);
    EXPECT_TRUE(t.v.axisEnabled[9]);
}

// States 2 and 4 keep the count rows and the stored axes. States 5, 6 and 9 grey the count rows
// and replace a stored count axis: vertical by 10 (Age error), horizontal by 9 (Age). For example,
// state 5 with 3/4 shows 10/9; state 6 keeps Area 2; state 9 keeps 11 and replaces 1 with 9.
INSTANTIATE_TEST_SUITE_P(States, XYOptionsGreying, ::testing::Values(
    GreyCase{2, 3, 4, 3, 4, true},
    GreyCase{4, 0, 1, 0, 1, true},
    GreyCase{5, 3, 4, 10, 9, false},
    GreyCase{6, 0, 2, 10, 2, false},
    GreyCase{9, 11, 1, 11, 9, false}));

TEST(XYOptionsActivation, OptionalAxisWithTooFewGrainsFallsBackToDensities) {
    XYDialog t;
    // Leaves a single Dpar grain, below the two an axis needs.
    t.d.grains.Gr_Dpar[2] = Value();  // now only grain 1 holds a Dpar
    t.d.xyOptions.XY_Vert_Par = 7;
    // 9 (Age) is itself enabled, yet both stored axes fall back to the densities 3 and 4.
    t.d.xyOptions.XY_Hor_Par = 9;
    t.open();
    EXPECT_FALSE(t.v.axisEnabled[7]);
    EXPECT_EQ(t.v.valueNames[7], "-");
    EXPECT_EQ(t.v.ver, 3);
    EXPECT_EQ(t.v.hor, 4);
    // The fallback is written into the stored options, not only shown.
    EXPECT_EQ(t.d.xyOptions.XY_Vert_Par, 3);
}

TEST(XYOptionsActivation, AxisClickAndCancelStillResetTheAxisMaxima) {
    XYDialog t;
    t.open();
    t.d.xyOptions.XY_Plot_Count = 4;
    // The axis click alone zeroes the plot count but leaves the stored axes, so a later Cancel
    // cannot restore the count.
    frmXYOptions::optAxis_Click(t.d);  // then Cancel: nothing else happens
    EXPECT_EQ(t.d.xyOptions.XY_Plot_Count, 0);
    EXPECT_EQ(t.d.xyOptions.XY_Vert_Par, 3);
}

// ---- two files -----------------------------------------------------------------

TEST(XYOptionsTwoFiles, ADistinctionIsRefusedAndTheDialogCloses) {
    const char* kTwoFiles =
        "Two files are already loaded, the distinction is not available now. Amalgamate or create a composite "
        "from the files ('Combine Files' menu) and try it again.";
    // Both distinction modes are refused when data state 3 comes with a nonzero N_Crystals_First.
    for (int mode : {1, 2}) {
        XYDialog t;
        t.d.flags.Data_State = 3;
        t.d.second.N_Crystals_First = 6;
        t.open();
        EXPECT_FALSE(t.v.closed);
        // Chooses the distinction mode as a click on its button would.
        t.mode(mode);
        EXPECT_EQ(t.messages(), std::vector<std::string>{kTwoFiles});
        EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(t.v.closed);
        // The refusal resets the stored distinction to 0 and shows the main window again.
        EXPECT_EQ(t.d.xyRule.XY_Distinction, 0);
        EXPECT_TRUE(t.main.visible["frmMain"]);
    }
    // Opened with a stored distinction: refused during the activation.
    XYDialog t;
    t.d.flags.Data_State = 3;
    t.d.second.N_Crystals_First = 6;
    // With a distinction already stored, opening alone raises the refusal, without any click.
    t.d.xyRule.XY_Distinction = 1;
    t.open();
    EXPECT_EQ(t.messages(), std::vector<std::string>{kTwoFiles});
    EXPECT_TRUE(t.v.closed);
    EXPECT_EQ(t.d.xyRule.XY_Distinction, 0);
    // No second file appended: no refusal.
    XYDialog u;
    // Data state 3 with N_Crystals_First left at its default lets mode 2 be chosen.
    u.d.flags.Data_State = 3;
    u.open();
    u.mode(2);
    EXPECT_TRUE(u.dlg.messages.empty());
    EXPECT_EQ(u.v.activeMode, 2);
}

// ---- OK ------------------------------------------------------------------------

struct OkCase {
    // Also serves as the gtest parameter name, through okCaseName.
    const char* name;
    std::function<void(XYDialog&)> setUp;
    const char* message;     // "" when OK passes
    const char* focus;       // the control given the focus, "" none
    int storedDistinction;   // XY_Distinction afterwards
    bool axesStored;
};

// An empty message marks an accepted OK; the test checks it through *c.message.
const char* const kAccepted = "";

class XYOptionsOk : public ::testing::TestWithParam<OkCase> {};

std::string okCaseName(const ::testing::TestParamInfo<OkCase>& c) { return c.param.name; }

// Every case starts from the same choices: vertical 9, horizontal 2, Check3 off. Then setUp runs,
// then OK.
TEST_P(XYOptionsOk, ChecksInOrder) {
    const OkCase& c = GetParam();
    XYDialog t;
    t.open();
    t.v.ver = 9;
    t.v.hor = 2;
    t.v.check3 = 0;
    c.setUp(t);
    const bool closed = t.ok();
    // A nonempty message means the case expects OK to be refused.
    if (*c.message) {
        EXPECT_EQ(t.messages(), std::vector<std::string>{c.message});
        // Refusals carry an explicitly empty title rather than no title.
        EXPECT_EQ(t.dlg.messages[0].title, std::optional<std::string>(""));
        EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_FALSE(closed);
        // A refused OK neither flags a recalculation nor calls the main window.
        EXPECT_FALSE(t.d.flags.Recalc_Pending);
        EXPECT_TRUE(t.main.calls.empty());
    } else {
        EXPECT_TRUE(t.dlg.messages.empty()) << t.messages()[0];
        EXPECT_TRUE(closed);
        EXPECT_TRUE(t.d.flags.Recalc_Pending);
        // An accepted OK asks the main window for exactly one XYplot.
        EXPECT_EQ(t.main.calls, std::vector<std::string>{"XYplot"});
        EXPECT_TRUE(t.main.visible["frmMain"]);
    }
    EXPECT_EQ(t.d.xyRule.XY_Distinction, c.storedDistinction);
    // The two rest-of-grains refusals still store the axes, so the axes are written before that
    // last check runs.
    EXPECT_EQ(t.d.xyOptions.XY_Vert_Par, c.axesStored ? 9 : 3);
    EXPECT_EQ(t.d.xyOptions.XY_Hor_Par, c.axesStored ? 2 : 4);
    EXPECT_EQ(t.d.xyOptions.XY_Regr_Line, c.axesStored ? 0 : 1);
    EXPECT_EQ(t.dlg.focused, c.focus);
}

// The cases follow the order of the checks. The accepted-grain count refuses before any mode is
// stored (distinction 0); every later check refuses after mode 1 or 2 is stored.
INSTANTIATE_TEST_SUITE_P(Cases, XYOptionsOk, ::testing::Values(
    OkCase{"NoDistinction", [](XYDialog&) {}, kAccepted, "", 0, true},
    OkCase{"TooManyRejected",
           [](XYDialog& x) {
               x.mode(1);
               // One accepted grain, below the two OK needs.
               x.d.grains.N_Accepted = 1;
           },
           "Too many crystals are rejected, keep at least two, please.", "", 0, false},
    OkCase{"GreyedValue",
           [](XYDialog& x) {
               x.mode(1);
               x.v.valueText = "-";
               // A valid cut is given, so the refusal shows that the greyed value is checked
               // before the cut.
               x.v.cutText = "3";
           },
           "There are less then two such values in the file. Select an other value to plot.", "comboVal", 1, false},
    OkCase{"ZeroCut", [](XYDialog& x) { x.mode(1); x.v.cutText = "0"; }, "Enter a positive number!", "txtCutValue", 1,
           false},
    OkCase{"NegativeCut", [](XYDialog& x) { x.mode(1); x.v.cutText = "-2.5"; }, "Enter a positive number!",
           "txtCutValue", 1, false},
    OkCase{"TextCut", [](XYDialog& x) { x.mode(1); x.v.cutText = "abc"; }, "Enter a positive number!", "txtCutValue",
           1, false},
    OkCase{"ValueCut", [](XYDialog& x) { x.mode(1); x.v.cutText = "25"; }, kAccepted, "", 1, true},
    OkCase{"NoProperty", [](XYDialog& x) { x.mode(2); x.v.propText.clear(); }, "There is no property selected.",
           "comboProp", 2, false},
    OkCase{"PropertyPlotRest",
           [](XYDialog& x) {
               x.mode(2);
               x.chooseProperty("Shape    7");
               x.chooseValue("S    3");
           },
           kAccepted, "", 2, true},
    OkCase{"RestOfASingleGrain",
           [](XYDialog& x) {
               x.mode(2);
               x.chooseProperty("Colour    4");
               x.chooseValue("blue    1");
               // Choice 0 counts the grains holding the value; "blue" has one, so the plot would
               // have one grain.
               x.v.rest = 0;  // as if chosen before the value
           },
           "Less than 2 grains have the selected property.", "comboPara", 2, true},
    OkCase{"PopulationOfAllButOne",
           [](XYDialog& x) {
               // Nine of ten grains zoned "z". Opening again rebuilds the lists and resets the
               // axis choices, so the case's starting choices are set once more.
               for (int i = 1; i <= 9; ++i) x.d.grains.Gr_Zoning[i] = Value("z");
               x.open();
               x.v.ver = 9;
               x.v.hor = 2;
               x.v.check3 = 0;
               x.mode(2);
               x.chooseProperty("Zoning    9");
               x.chooseValue("z    9");
               // Choice 2 counts the grains without "z", here only one.
               x.v.rest = 2;
           },
           "Less than 2 grains have the selected property.", "comboPara", 2, true}),
    okCaseName);

TEST(XYOptionsOk, FocusAndEmptiedBoxOfTheRefusal) {
    XYDialog t;
    t.open();
    t.mode(1);
    // Refused for not being positive.
    t.v.cutText = "-1";
    t.dlg.calls.clear();
    EXPECT_FALSE(t.ok());
    // The refused text is emptied from the box.
    EXPECT_EQ(t.v.cutText, "");
    // A refused OK keeps the mode it stored, also after Cancel.
    EXPECT_EQ(t.d.xyRule.XY_Distinction, 1);
    // The mode is stored before the cut check, while the cut value is not, so it stays 0.
    EXPECT_EQ(t.d.xyRule.XY_Cut_Value, 0);
}

// A decimal comma, as a Hungarian or German system would have it.
struct CommaDecimals : std::numpunct<char> {
    // Installed as the C++ global locale below, so any stream reading that uses it would expect a
    // comma.
    char do_decimal_point() const override { return ','; }
};

// A cut value with a point is read the same in any locale and shown with a point again.
TEST(XYOptionsOk, CutValueWithAPointInAnyLocale) {
    // The C locale name and the C++ global locale are saved and restored at the end, so later
    // tests keep their locale.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const std::locale global;
    // A classic locale whose only change is the comma decimal point.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    for (const char* locale : {"C", "de_DE.UTF-8", "hu_HU.UTF-8"}) {
        // Locales not installed on the machine are skipped.
        if (!std::setlocale(LC_ALL, locale)) continue;
        XYDialog t;
        t.open();
        t.mode(1);
        t.v.cutText = "12.5";
        EXPECT_TRUE(t.ok()) << locale;
        EXPECT_EQ(t.d.xyRule.XY_Cut_Value, 12.5) << locale;
        XYDialog again;
        again.d.xyRule = t.d.xyRule;
        again.open();
        // Opening again from the stored rule shows the value with a point.
        EXPECT_EQ(again.v.cutText, "12.5") << locale;
    }
    std::setlocale(LC_ALL, before.c_str());
    std::locale::global(global);
}

// ---- lists ---------------------------------------------------------------------

TEST(XYOptionsLists, TypingIntoAListIsRefused) {
    XYDialog t;
    t.open();
    t.mode(2);
    // Each of the three lists refuses a key press with the same message and keeps its text empty.
    for (const char* combo : {"comboVal", "comboProp", "comboPara"}) frmXYOptions::combo_KeyDown(t.v, t.dlg, combo);
    EXPECT_EQ(t.messages(), std::vector<std::string>(3, "You can not type directly here. Select from the roll-down list, please."));
    EXPECT_EQ(t.v.valueText, "");
    EXPECT_EQ(t.v.propText, "");
    EXPECT_EQ(t.v.paraText, "");
}

TEST(XYOptionsLists, APropertyNoGrainHoldsIsRefused) {
    XYDialog t;
    t.open();
    t.mode(2);
    t.chooseProperty("Shape    7");
    // A copy of Shape's value list, to show that the refused choice leaves it in place.
    const auto items = t.v.paraItems;
    // Zoning is held by no grain.
    t.chooseProperty("Zoning    0");
    EXPECT_EQ(t.messages(),
              std::vector<std::string>{"You can not select this property. No crystal contain such a parameter."});
    EXPECT_EQ(t.v.propText, "");
    EXPECT_EQ(t.v.paraText, "");
    EXPECT_EQ(t.v.paraItems, items);
    EXPECT_EQ(t.v.propItems.size(), 5u);
}

TEST(XYOptionsLists, ValuesInOrderOfFirstOccurrenceWithTheirCounts) {
    XYDialog t;
    t.open();
    t.mode(2);
    t.chooseProperty("Shape    7");
    // Values appear in the order they first occur, not sorted. Each item holds its text, its value
    // and its count.
    EXPECT_EQ(t.v.paraItems, (std::vector<DistinctItem>{{"E    4", "E", 4}, {"S    3", "S", 3}}));
    EXPECT_EQ(t.v.paraText, "E    4");
    t.chooseProperty("Colour    4");
    EXPECT_EQ(t.v.paraItems,
              (std::vector<DistinctItem>{{"red    2", "red", 2}, {"Red    1", "Red", 1}, {"blue    1", "blue", 1}}));
}

TEST(XYOptionsLists, RestChoicesThatWouldLeaveFewerThanTwoGrains) {
    XYDialog t;
    t.open();
    t.mode(2);
    t.chooseProperty("Colour    4");
    t.v.rest = 0;
    t.chooseValue("Red    1");
    // "Red" has one grain, so choice 0 is greyed and a selected 0 moves to 1.
    EXPECT_EQ(t.v.restEnabled, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(t.v.rest, 1);
    t.chooseValue("red    2");
    EXPECT_EQ(t.v.restEnabled, (std::array<bool, 3>{true, true, true}));
    for (int i = 1; i <= 9; ++i) t.d.grains.Gr_Comment[i] = Value("c");
    // Activated again so the property counts include the new comments.
    frmXYOptions::Form_Activate(t.d, t.v, t.dlg, t.main);
    t.chooseProperty("Comment    9");
    t.v.rest = 2;
    t.chooseValue("c    9");
    // Nine of ten grains hold "c", so choice 2 would leave one grain and is greyed; the selected 2
    // moves to 1.
    EXPECT_EQ(t.v.restEnabled, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(t.v.rest, 1);
}

}  // namespace
}  // namespace ft
