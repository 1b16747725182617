// The options dialog: OK's checks in order with their messages and fields, what it
// stores, the rescaled means, the criterion's highlight; the distribution stored at once.
#include "qualto/windows/core/options_dialog.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/qualto/qto_recording_port.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

// The fixture gives two components, axis maxima captions "100 Ma" and "200 Ma", and means 40 and
// 150. The fields are taken as activation shows them, so each test changes only what it targets
// against a baseline OK accepts.
class OptionsOk : public ::testing::Test {
protected:
    std::unique_ptr<QtoData> d = testing::startedProgram();
    RecordingQtoPort main;
    frmOptions::Fields f;
    void SetUp() override {
        d->mixture.Comp_Number = 2;
        main.setCaption("lblCOM1mx", "100 Ma");
        main.setCaption("lblCOM2mx", "200 Ma");
        main.setCaption("txtMean1", "40");
        main.setCaption("txtMean2", "150");
        // Activation supplies every field except the step, which is overwritten with Form_Load's
        // result.
        f = frmOptions::Form_Activate(*d, main).fields;
        f.txtStep = frmOptions::Form_Load(*d);
    }
    // The shown maxima passed here, 100 and 200, equal the axis captions, so an accepted OK leaves
    // the means where they are.
    frmOptions::OkOutcome ok() { return frmOptions::cmdOK_Click(*d, main, f, 100, 200); }
};

// The axis maxima appear without their " Ma" unit. Frame 6 is checked visible with two components
// and hidden with three.
TEST_F(OptionsOk, ActivationShowsTheStoredOptions) {
    EXPECT_EQ(f.txtStep, "0.5");
    EXPECT_EQ(f.txtITER, "300");
    EXPECT_EQ(f.txtBARwidth, "2");
    EXPECT_EQ(f.txtRoCo1mx, "100");
    EXPECT_EQ(f.txtRoCo2mx, "200");
    EXPECT_TRUE(frmOptions::Form_Activate(*d, main).frame6Visible);
    d->mixture.Comp_Number = 3;
    EXPECT_FALSE(frmOptions::Form_Activate(*d, main).frame6Visible);
}

// The field to edit, the text put into it, the one message expected, the control expected to take
// focus, and whether the outcome reports the field as emptied.
struct Refusal {
    const char* name;
    const char* field;
    const char* text;
    const char* message;
    const char* focus;
    bool emptied;
    friend std::ostream& operator<<(std::ostream& os, const Refusal& r) { return os << r.name; }
};

class OptionsRefusals : public OptionsOk, public ::testing::WithParamInterface<Refusal> {};

TEST_P(OptionsRefusals, FirstFailureShowsItsMessageAndStoresNothing) {
    const Refusal& r = GetParam();
    // These parallel arrays map a row's field name to its member. Only that field changes, so the
    // refusal comes from it alone.
    std::string* fields[] = {&f.txtStep, &f.txtRoCo1mx, &f.txtRoCo2mx, &f.txtITER, &f.txtBARwidth};
    const char* names[] = {"txtStep", "txtRoCo1mx", "txtRoCo2mx", "txtITER", "txtBARwidth"};
    for (int i = 0; i < 5; ++i)
        if (std::string(names[i]) == r.field) *fields[i] = r.text;
    // A snapshot taken to prove that a refusal stores nothing at all.
    const QtoData before = *d;
    const frmOptions::OkOutcome out = ok();
    EXPECT_FALSE(out.accepted);
    EXPECT_EQ(out.focus, r.focus);
    EXPECT_EQ(out.emptyField, r.emptied);
    // Exactly one message, because checking stops at the first failing field.
    ASSERT_EQ(main.messages.size(), 1u);
    EXPECT_EQ(main.messages[0].text, r.message);
    EXPECT_EQ(*d, before);
    // A refused OK does not rewrite the axis caption.
    EXPECT_EQ(main.caption("lblCOM1mx"), "100 Ma");
}

// The step must be numeric and within 0 to 5. Each maximum must be numeric and above 0, and empty
// counts as zero. Iterations get no numeric test. Bar width 1 is refused, and it is the only
// refusal that leaves its field unemptied.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsRefusals,
    ::testing::Values(
        Refusal{"StepNotNumeric", "txtStep", "0.5x", "The entered valaue is not numeric!", "txtStep", true},
        Refusal{"StepAbove5", "txtStep", "5.1", "The entered valaue is greater than 5!", "txtStep", true},
        Refusal{"StepNegative", "txtStep", "-0.1", "The entered valaue is negative!", "txtStep", true},
        Refusal{"Max1NotNumeric", "txtRoCo1mx", "1e", "The entered valaue is not numeric!", "txtRoCo1mx", true},
        Refusal{"Max1Zero", "txtRoCo1mx", "0", "The entered valaue is zero or negative!", "txtRoCo1mx", true},
        Refusal{"Max1Empty", "txtRoCo1mx", "", "The entered valaue is zero or negative!", "txtRoCo1mx", true},
        Refusal{"Max2Negative", "txtRoCo2mx", "-5", "The entered valaue is zero or negative!", "txtRoCo2mx", true},
        Refusal{"IterEmpty", "txtITER", "", "The entered valaue is zero or negative!", "txtITER", true},
        // Iterations are not run through the numeric test: "abc" reads as 0.
        Refusal{"IterText", "txtITER", "abc", "The entered valaue is zero or negative!", "txtITER", true},
        Refusal{"BarWidthOne", "txtBARwidth", "1",
                "Width of the intervals on bar plot must be greater than 1 (usually 5, 10, 20...)", "txtBARwidth",
                false}),
    [](const auto& run) { return std::string(run.param.name); });

// The baseline is the one OK accepts. Here an empty step is stored as 0, while a fractional
// iteration count and a bar width just above 1 are stored as typed.
TEST_F(OptionsOk, EdgeValuesAreAcceptedAndStored) {
    f.txtStep = "";
    f.txtITER = "450.5";
    f.txtBARwidth = "1.5";
    f.checks = {false, true, false, true, false, false, false};
    f.optFit = 2;
    const frmOptions::OkOutcome out = ok();
    ASSERT_TRUE(out.accepted);
    EXPECT_EQ(d->fit.Simplex_Step, 0);
    EXPECT_EQ(d->fit.Simplex_Iter, 450.5);
    EXPECT_EQ(d->diagram.Bar_Width, 1.5);
    EXPECT_EQ(d->diagram.Show_DataLines, 0);
    EXPECT_EQ(d->diagram.Show_ErrorBars, 1);
    EXPECT_EQ(d->diagram.Show_Spectrum, 1);
    // No spectrum curve chosen: the data bars are turned on.
    EXPECT_EQ(d->diagram.Spe_Data_Bars, 1);
    EXPECT_EQ(d->diagram.Spe_Pu_Lines, 0);
    EXPECT_EQ(d->diagram.Spe_Ps_Lines, 0);
    // After OK, the edit menu item "mnuEditItem(4)" is expected to be enabled.
    EXPECT_TRUE(main.isEnabled("mnuEditItem(4)"));
    EXPECT_EQ(d->fit.Fit_Method, 2);
    EXPECT_EQ(d->fit.Fit_Name, "W2");
    // Choosing W2 makes its own label and the row separator bold, and takes the bold off the RMS
    // label.
    EXPECT_TRUE(main.isBold("lblqtoW2"));
    EXPECT_TRUE(main.isBold("lblQTOrizsa(13)"));
    EXPECT_FALSE(main.isBold("lblRMS"));
    // Exactly these two pictures are cleared, in this order, the bar side caption is emptied, and
    // the cumulative plot is drawn once.
    EXPECT_EQ(main.callsStartingWith("cls"), (std::vector<std::string>{"cls pictSPE", "cls pictVertBar"}));
    EXPECT_EQ(main.caption("lblBARside"), "");
    EXPECT_EQ(main.callsStartingWith("Plot_Cumm").size(), 1u);
}

// Method 3 gives the name "K-S". Only the name is asserted here; the arrows are covered by the
// criterion cases below.
TEST_F(OptionsOk, KsMovesTheKsArrows) {
    f.optFit = 3;
    ASSERT_TRUE(ok().accepted);
    EXPECT_EQ(d->fit.Fit_Name, "K-S");
}

// The highlight and the arrows go sideways to the chosen criterion's column: the
// columns stand 1200 twips apart from 7440; the arrows keep their row.
struct CriterionPlace {
    // The criterion index given to optFit, followed by the expected left edge of Shape1, the names
    // of the arrow images and their expected left edges.
    short method;
    int shapeLeft;
    const char* up;
    const char* down;
    int upLeft, downLeft;
};

class OptionsOkCriterion : public OptionsOk, public ::testing::WithParamInterface<CriterionPlace> {};

// The left edge is 7440 + 1200 * method, so method 2 gives 9840. The arrows keep their offsets of
// 86 and 242 from it: 9926 and 10082. K-S moves its own arrow images.
TEST_P(OptionsOkCriterion, HighlightAndArrowsMoveSideways) {
    const CriterionPlace c = GetParam();
    // Where the window's design puts them: the shade and the arrows in the title row.
    main.rects["Shape1"] = {7440, 3600, 1140, 852};
    main.rects[c.up] = {7526, 3610, 144, 300};
    main.rects[c.down] = {7682, 3610, 144, 300};
    f.optFit = c.method;
    ASSERT_TRUE(ok().accepted);
    EXPECT_EQ(main.controlBounds("Shape1").left, c.shapeLeft);
    EXPECT_EQ(main.controlBounds(c.up).left, c.upLeft);
    EXPECT_EQ(main.controlBounds(c.down).left, c.downLeft);
    // Nothing moves down.
    EXPECT_EQ(main.controlBounds("Shape1").top, 3600);
    EXPECT_EQ(main.controlBounds(c.up).top, 3610);
    EXPECT_EQ(main.controlBounds(c.down).top, 3610);
}

INSTANTIATE_TEST_SUITE_P(EachCriterion, OptionsOkCriterion,
                         ::testing::Values(CriterionPlace{0, 7440, "imaUP", "imaDWN", 7526, 7682},
                                           CriterionPlace{1, 8640, "imaUP", "imaDWN", 8726, 8882},
                                           CriterionPlace{2, 9840, "imaUP", "imaDWN", 9926, 10082},
                                           CriterionPlace{3, 11040, "imaUP_KS", "imaDWN_KS", 11126, 11282}));

// The new maximum typed into the box, the maximum shown before OK, and the mean caption expected
// after OK.
struct Rescale {
    const char* name;
    const char* max1;
    double shown1;
    const char* mean1;
};

// A mean is scaled by the new maximum over the shown one: 40 * 200 / 100 = 80. The second mean
// stays at 150 because its maximum (200) equals the one passed.
TEST_F(OptionsOk, RescaledMeansKeepTheirPlace) {
    for (Rescale r : {Rescale{"Doubled", "200", 100, "80"}, Rescale{"Unchanged", "100", 100, "40"},
                      // Nothing shown before (data closed): the mean stays as typed.
                      Rescale{"FromZero", "150", 0, "40"}}) {
        // The caption is reset on every pass, because the previous accepted OK rewrote it.
        main.setCaption("txtMean1", "40");
        f.txtRoCo1mx = r.max1;
        ASSERT_TRUE(frmOptions::cmdOK_Click(*d, main, f, r.shown1, 200).accepted) << r.name;
        EXPECT_EQ(main.caption("txtMean1"), r.mean1) << r.name;
        EXPECT_EQ(main.caption("lblCOM1mx"), std::string(r.max1) + " Ma") << r.name;
        EXPECT_EQ(main.caption("txtMean2"), "150") << r.name;
    }
}

// The click alone stores the distribution type, without any OK.
TEST(OptionsDistribution, StoredAtTheClick) {
    QtoData d;
    frmOptions::opt_Distr_Click(d, 1);
    EXPECT_EQ(d.fit.Distr_Type, 1);
}

}  // namespace
}  // namespace ft::qto
