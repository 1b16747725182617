// The radial options' rules without a window: loading with its clicks, the boxes'
// states by mode, the activation refill, OK's tests in order with their messages and
// resets, and the commit.
#include "sarvel/plot_options/core/frm_rad_options.h"

#include <gtest/gtest.h>

#include "sarvel/plot_options/core/frm_rad_options_design.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft::frmRADOptions {
namespace {

struct Fixture {
    Adatok1 d;
    MainRecordingPort main;
    RecordingControls<> dialog;
    View v;
    Fixture() {
        dialog.knownControls = namesOf(frmRADOptionsDesign());
        d.radial.RAD_Y_Abs_Max = 2.5;
        d.radial.RAD_X_Max_Auto = 8;       // 100 / 8 = 12.5 %
        d.radial.RAD_Central_Calc = 123.456;
        d.radial.RAD_Y_Range = 2.5;
        d.radial.RAD_X_Max = 8;
        d.radial.RAD_Central = 123.456;
        d.radOptions.RAD_Font_Size = 10;
        d.radOptions.RAD_Point_Size = 2;
        d.radOptions.RAD_Symbol = 2;
        d.settings.RAD_Age_Line = 1;
        d.settings.RAD_Labels = 1;
        d.radOptions.RAD_Age_Labels = {"10", "20", "", "", "", "", "", ""};
    }
    // Runs load and then activation, in the order a shown window would.
    void open() {
        Form_Load(d, v);
        Form_Activate(d, v);
    }
    // Every scale and the central value manual, with values inside their ranges.
    void allManual() {
        // Clicking index 1 in the vertical, horizontal and age groups makes them manual. The typed
        // values then sit inside the bounds tested below: vertical 3 (above 1), horizontal 10 (1
        // to 100), central 40 (1 to 1000), font 12 (8 to 18) and point 1.5 (0.5 to 4).
        open();
        optRvert_Click(d, v, 1);
        optRhor_Click(d, v, 1);
        optRage_Click(d, v, 1);
        v.txtRO[0].text = "3";
        v.txtRO[1].text = "10";
        v.txtRO[2].text = "40";
        v.txtRO[3].text = "12";
        v.txtRO[4].text = "1.5";
    }
};

const EntryBox kYellow{"", true, kEditable};

// The modes are left at their defaults, so boxes 0 to 2 show the computed values to two decimals,
// disabled and coloured as computed. The font box stays editable because RAD_Labels is 1. The
// pending symbol and age-line choices start from the values in force.
TEST(RadOptionsLoad, AutomaticModesShowTheComputedValuesGreyedOut) {
    Fixture f;
    f.open();
    EXPECT_EQ(f.v.txtRO[0], (EntryBox{"2.50", false, kComputed}));
    EXPECT_EQ(f.v.txtRO[1], (EntryBox{"12.50", false, kComputed}));
    EXPECT_EQ(f.v.txtRO[2], (EntryBox{"123.46", false, kComputed}));
    EXPECT_EQ(f.v.txtRO[3], (EntryBox{"10", true, kEditable})) << "labels shown: the font size is editable";
    EXPECT_EQ(f.v.txtRO[4], (EntryBox{"2", true, kEditable}));
    EXPECT_EQ(f.v.txtRageLab[0], "10");
    EXPECT_FALSE(f.v.ageLabelsEnabled);
    EXPECT_EQ(f.v.optPoint, 2);
    EXPECT_EQ(f.v.optAgeLine, 1);
    EXPECT_EQ(f.d.radOptions.RAD_Symbol_New, 2);
    EXPECT_EQ(f.d.radOptions.RAD_Age_Line_New, 1);
    EXPECT_TRUE(f.v.pointsEnabled);
}

// With all three modes manual, the first three boxes open for typing; RAD_Labels 0 greys the font
// box. The pending central mode is copied from the one in force.
TEST(RadOptionsLoad, ManualModesAreYellowAndEditableLabelsOffGreysTheFontSize) {
    Fixture f;
    f.d.radOptions.RAD_Y_Scale_Mode = 1;
    f.d.radOptions.RAD_X_Scale_Mode = 1;
    f.d.radOptions.RAD_Central_Mode = 1;
    f.d.settings.RAD_Labels = 0;
    f.open();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f.v.txtRO[i].enabled) << i;
        EXPECT_EQ(f.v.txtRO[i].colour, kEditable) << i;
    }
    EXPECT_FALSE(f.v.txtRO[3].enabled);
    EXPECT_EQ(f.v.txtRO[3].colour, kComputed);
    EXPECT_EQ(f.d.radOptions.RAD_Central_Mode_New, 1);
}

// Point symbols can be chosen only when the X-Y distinction is 0; with a distinction of 1 or 2 the
// grains keep their distinction symbols.
TEST(RadOptionsLoad, DistinguishedGrainsKeepTheirSymbols) {
    for (const int distinction : {0, 1, 2}) {
        Fixture f;
        f.d.xyRule.XY_Distinction = distinction;
        f.open();
        EXPECT_EQ(f.v.pointsEnabled, distinction == 0) << distinction;
    }
}

// Going back to automatic throws away the typed "7" and shows the computed 2.50 again. Both the
// pending and the in-force vertical mode become 0 at once. chkRlabel_Click reads the checkbox
// state from the view.
TEST(RadOptionsButtons, SwitchingModesRefillsAndRecoloursTheBoxes) {
    Fixture f;
    f.open();
    optRvert_Click(f.d, f.v, 1);
    EXPECT_TRUE(f.v.txtRO[0].enabled);
    EXPECT_EQ(f.v.txtRO[0].colour, kEditable);
    f.v.txtRO[0].text = "7";
    optRvert_Click(f.d, f.v, 0);
    EXPECT_EQ(f.v.txtRO[0], (EntryBox{"2.50", false, kComputed}));
    EXPECT_EQ(f.d.radOptions.RAD_Y_Scale_Mode_New, 0);
    EXPECT_EQ(f.d.radOptions.RAD_Y_Scale_Mode, 0);

    f.v.chkRlabel = false;
    chkRlabel_Click(f.v);
    EXPECT_FALSE(f.v.txtRO[3].enabled);
    EXPECT_EQ(f.v.txtRO[3].colour, kComputed);
}

// The age-label mode is written to RAD_Age_Label_Mode by the click itself. The point type and the
// age line are only kept as pending values until OK.
TEST(RadOptionsButtons, TheAgeLabelModeIsInForceAtOnce) {
    Fixture f;
    f.open();
    optRageLab_Click(f.d, f.v, 1);
    EXPECT_EQ(f.d.radOptions.RAD_Age_Label_Mode, 1);
    EXPECT_TRUE(f.v.ageLabelsEnabled);
    optPoint_Click(f.d, f.v, 0);
    optAgeLine_Click(f.d, f.v, 2);
    EXPECT_EQ(f.d.radOptions.RAD_Symbol, 2) << "the point type only pends";
    EXPECT_EQ(f.d.settings.RAD_Age_Line, 1);
}

// Activation overwrites whatever was typed with the values in use, even in manual modes. Changing
// X max to 4 gives 100 / 4 = 25, shown as "25.00". The font box goes back to 10 and stays disabled
// because the labels are off.
TEST(RadOptionsActivation, TypedValuesGiveWayToTheValuesInUse) {
    Fixture f;
    f.d.settings.RAD_Labels = 0;
    f.allManual();
    f.d.radial.RAD_X_Max = 4;
    Form_Activate(f.d, f.v);
    EXPECT_EQ(f.v.txtRO[0].text, "2.50");
    EXPECT_EQ(f.v.txtRO[1].text, "25.00");
    EXPECT_EQ(f.v.txtRO[2].text, "123.46");
    EXPECT_EQ(f.v.txtRO[3].text, "10");
    EXPECT_FALSE(f.v.txtRO[3].enabled);
    EXPECT_EQ(f.v.txtRO[4].text, "2");
}

// Names one txtRO box by index, the text typed into it, and the message OK should give.
struct BoxCase {
    int box;
    const char* text;
    std::string message;  // "" when accepted
};

const std::string kVertical = "Vertical scale must be greater than 1.";
const std::string kHorizontal = "Horizontal scale must be between 1 and 100.";
const std::string kCentral = "Central value must be between 1 and 1000.";
const std::string kFont = "Font size must be between 8 and 18.";
const std::string kPoint = "Point size must be between 0.5 and 4.";

class RadOptionsOk : public ::testing::TestWithParam<BoxCase> {};

// Each case starts from allManual, changes one box, and presses OK. If the text is accepted, the
// dialog unloads and only the radial plot is redrawn. If it is refused, OK focuses "txtRO(n)",
// shows a single message with no icon and no title, resets the box, calls nothing on the main
// window and commits no option.
TEST_P(RadOptionsOk, EachBoxAtAndBeyondItsBounds) {
    const BoxCase& c = GetParam();
    Fixture f;
    f.allManual();
    const Radial_Options before = f.d.radOptions;
    f.v.txtRO[c.box].text = c.text;
    const OkOutcome out = cmdOK_Click(f.d, f.main, f.dialog, f.v);
    if (c.message.empty()) {
        EXPECT_TRUE(out.unload);
        EXPECT_TRUE(f.dialog.messages.empty());
        EXPECT_EQ(f.main.calls, std::vector<std::string>{"RADIALplot"});
        return;
    }
    EXPECT_EQ(out, (OkOutcome{false, "txtRO(" + std::to_string(c.box) + ")"}));
    ASSERT_EQ(f.dialog.messages.size(), 1u);
    EXPECT_EQ(f.dialog.messages[0].text, c.message);
    EXPECT_EQ(f.dialog.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(f.dialog.messages[0].title, std::nullopt);
    // A refused font box is reset to its lower bound "8"; every other box is emptied.
    EXPECT_EQ(f.v.txtRO[c.box].text, c.box == 3 ? "8" : "");
    EXPECT_TRUE(f.main.calls.empty());
    EXPECT_EQ(f.d.radOptions.RAD_Y_Scale_Mode, before.RAD_Y_Scale_Mode) << "nothing committed";
    EXPECT_EQ(f.d.radOptions.RAD_Central_Given, before.RAD_Central_Given);
}

// Each bound is inclusive on both sides: for example 1 and 100 pass for the horizontal box while
// 0.99 and 100.01 fail. Text that is not a number ("x") and an empty point box are refused like
// out-of-range values.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RadOptionsOk,
    ::testing::Values(BoxCase{0, "1", ""}, BoxCase{0, "0.99", kVertical}, BoxCase{0, "x", kVertical},
                      BoxCase{1, "1", ""}, BoxCase{1, "100", ""}, BoxCase{1, "0.99", kHorizontal},
                      BoxCase{1, "100.01", kHorizontal}, BoxCase{2, "1", ""}, BoxCase{2, "1000", ""},
                      BoxCase{2, "0.9", kCentral}, BoxCase{2, "1000.5", kCentral}, BoxCase{3, "8", ""},
                      BoxCase{3, "18", ""}, BoxCase{3, "7.9", kFont}, BoxCase{3, "20", kFont},
                      BoxCase{4, "0.5", ""}, BoxCase{4, "4", ""}, BoxCase{4, "0.49", kPoint},
                      BoxCase{4, "4.1", kPoint}, BoxCase{4, "", kPoint}));

// Two boxes are wrong here, horizontal "0" and point "9". Only the horizontal message appears and
// the point box keeps its "9", so OK stops at the first refusal, and box 1 is tested before box 4.
TEST(RadOptionsOk, TestsRunInTheirOrder) {
    Fixture f;
    f.allManual();
    f.v.txtRO[4].text = "9";
    f.v.txtRO[1].text = "0";
    (void)cmdOK_Click(f.d, f.main, f.dialog, f.v);
    ASSERT_EQ(f.dialog.messages.size(), 1u);
    EXPECT_EQ(f.dialog.messages[0].text, kHorizontal);
    EXPECT_EQ(f.v.txtRO[4].text, "9");
}

// With labels off the font box starts greyed, but refusing 20 resets it to "8" and makes it
// enabled and editable.
TEST(RadOptionsOk, ARefusedFontSizeBecomesEditableEvenWithLabelsOff) {
    Fixture f;
    f.d.settings.RAD_Labels = 0;
    f.open();
    f.v.txtRO[3].text = "20";
    const OkOutcome out = cmdOK_Click(f.d, f.main, f.dialog, f.v);
    EXPECT_EQ(out.focus, "txtRO(3)");
    EXPECT_EQ(f.v.txtRO[3], (EntryBox{"8", true, kEditable}));
}

// In automatic modes the computed values are not range-checked. A central age of 1500 (above 1000)
// and 100 / 0.5 = 200 % (above 100) still let OK unload. RAD_Central keeps 1500 and no given
// central age is stored.
TEST(RadOptionsOk, ComputedValuesOutOfRangeDoNotStopOk) {
    Fixture f;
    f.d.radial.RAD_Central_Calc = 1500;  // a computed central age beyond 1000 Ma
    f.d.radial.RAD_Central = 1500;
    f.d.radial.RAD_X_Max_Auto = 0.5;     // 200 %
    f.d.radial.RAD_X_Max = 0.5;
    f.open();
    ASSERT_EQ(f.v.txtRO[2].text, "1500.00");
    const OkOutcome out = cmdOK_Click(f.d, f.main, f.dialog, f.v);
    EXPECT_TRUE(out.unload);
    EXPECT_TRUE(f.dialog.messages.empty());
    EXPECT_EQ(f.d.radial.RAD_Central, 1500) << "left to the drawing in mean mode";
    EXPECT_EQ(f.d.radOptions.RAD_Central_Given, 0);
}

// Font "12.5" is stored as 12, rounding a half to the even neighbour. Age labels are stored as
// typed, including "x", with no check. Horizontal 10 % gives RAD_X_Max 100 / 10 = 10, and the
// manual central 40 also becomes RAD_Central_Given.
TEST(RadOptionsOk, CommitsEveryChoiceAndTheGivenAge) {
    Fixture f;
    f.allManual();
    optRageLab_Click(f.d, f.v, 1);
    f.v.txtRageLab = {"50", "100", "x", "", "", "", "300"};
    optPoint_Click(f.d, f.v, 1);
    optAgeLine_Click(f.d, f.v, 2);
    f.v.chkRlabel = false;
    f.v.chkRbig = true;
    f.v.txtRO[3].text = "12.5";
    ASSERT_TRUE(cmdOK_Click(f.d, f.main, f.dialog, f.v).unload);
    const Radial_Options& o = f.d.radOptions;
    EXPECT_EQ(f.d.settings.RAD_Labels, 0);
    EXPECT_EQ(o.RAD_Big, 1);
    EXPECT_EQ(o.RAD_Y_Scale_Mode, 1);
    EXPECT_EQ(o.RAD_X_Scale_Mode, 1);
    EXPECT_EQ(o.RAD_Central_Mode, 1);
    EXPECT_EQ(o.RAD_Symbol, 1);
    EXPECT_EQ(f.d.settings.RAD_Age_Line, 2);
    EXPECT_EQ(f.d.radial.RAD_Y_Range, 3);
    EXPECT_EQ(f.d.radial.RAD_X_Max, 10) << "100 / 10 %";
    EXPECT_EQ(f.d.radial.RAD_Central, 40);
    EXPECT_EQ(o.RAD_Central_Given, 40);
    EXPECT_EQ(o.RAD_Age_Labels[1], "100");
    EXPECT_EQ(o.RAD_Age_Labels[2], "x");
    EXPECT_EQ(o.RAD_Age_Labels[6], "300");
    EXPECT_EQ(o.RAD_Font_Size, 12) << "a half goes to the even neighbour";
    EXPECT_EQ(o.RAD_Point_Size, 1.5);
}

// In automatic age-label mode a typed label is ignored and the stored "10" stays. The vertical
// range keeps its computed 2.5.
TEST(RadOptionsOk, AutomaticLabelsKeepTheStoredManualOnes) {
    Fixture f;
    f.open();
    f.v.txtRageLab[0] = "999";
    ASSERT_TRUE(cmdOK_Click(f.d, f.main, f.dialog, f.v).unload);
    EXPECT_EQ(f.d.radOptions.RAD_Age_Labels[0], "10");
    EXPECT_EQ(f.d.radial.RAD_Y_Range, 2.5);
}

}  // namespace
}  // namespace ft::frmRADOptions
