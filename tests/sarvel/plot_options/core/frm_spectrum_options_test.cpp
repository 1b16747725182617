// The spectrum options' rules without a window: what loading and activation show, the
// pending choices, OK's refusal and commit with its redraws, the fixed spectrum's Fix
// and Clear, the chi-square group's clearing and the export's dialog.
#include "sarvel/plot_options/core/frm_spectrum_options.h"

#include <gtest/gtest.h>

#include "sarvel/plot_options/core/frm_spectrum_options_design.h"
#include "sarvel/plot_options/core/spectrum_export.h"
#include "sarvel/plot_options/core/spectrum_fix.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft::frmSpectOptions {
namespace {

using Calls = std::vector<std::string>;

// Sets up mode 2, old side 1, a linear axis, bar width 2.5, weighted standard deviation 1.5, 17
// accepted grains and a data file name. The main window's lblSpe3 reads "500" as the axis maximum:
// Fix copies it as Fix_Scale_Max, and a width of 2 gives 250 bars over it.
struct Fixture {
    Adatok1 d;
    MainRecordingPort main;
    RecordingControls<> dialog;
    View v;
    Pending p;
    Fixture() {
        dialog.knownControls = namesOf(frmSpectOptionsDesign());
        d.settings.Spe_Mode = 2;
        d.settings.Spe_Old_Side = 1;
        d.settings.Spe_Log = 0;
        d.settings.Bar_Width = 2.5;
        d.speOptions.Spe_StDev = 1.5;
        d.speOptions.Spe_Weighted = 1;
        d.grains.N_Accepted = 17;
        d.files.Data_File_Name = "BT12.apa";
        main.captions["lblSpe3"] = "500";
    }
    // Only loads; the tests call activation themselves where they need it.
    void load() { Form_Load(d, main, v, p); }
};

// For both axis kinds the boxes show the options in force, and the pending triple is (mode, old
// side, log). Clearing the chi-square group is enabled only when lblSP(3) is visible, which here
// goes with the log case. The height 5700 is the short form without a fixed spectrum.
TEST(SpectOptionsLoad, ShowsTheOptionsInForceAndStartsThePendingChoicesFromThem) {
    for (const int log : {0, 1}) {
        Fixture f;
        f.d.settings.Spe_Log = log;
        f.main.visible["lblSP(3)"] = log == 1;  // a chi-square group's curve is drawn
        f.load();
        EXPECT_EQ(f.v.txtSPOpt, "1.5");
        EXPECT_EQ(f.v.txtSPwidth, "2.5");
        EXPECT_EQ(f.v.optSP, 2);
        EXPECT_EQ(f.v.optSPold, 1);
        EXPECT_EQ(f.v.optSPlin, log);
        EXPECT_TRUE(f.v.chkSPweigh);
        EXPECT_EQ(f.v.cmdFixEnabled, log == 0) << "a logarithmic spectrum cannot be fixed";
        EXPECT_EQ(f.v.cmdClearCHIEnabled, log == 1);
        EXPECT_EQ(f.v.height, 5700);
        EXPECT_EQ(f.p, (Pending{2, 1, log}));
    }
}

// A non-zero Fix_N makes activation grow the form to 7350 and fill Label4, Label5 and Label7 with
// the fixed deviation, count and file. Fix_N 0 shrinks the form back to 5700.
TEST(SpectOptionsLoad, ActivationShowsTheFixedSpectrumInTheTallForm) {
    Fixture f;
    f.load();
    f.d.fixedSpectrum = {};
    f.d.fixedSpectrum.Fix_N = 12;
    f.d.fixedSpectrum.Fix_StDev = 0.8;
    f.d.fixedSpectrum.Fix_File = "REF.apa";
    Form_Activate(f.d, f.v);
    EXPECT_EQ(f.v.height, 7350);
    EXPECT_EQ(f.v.Label4, "0.8");
    EXPECT_EQ(f.v.Label5, "12");
    EXPECT_EQ(f.v.Label7, "REF.apa");
    f.d.fixedSpectrum.Fix_N = 0;
    Form_Activate(f.d, f.v);
    EXPECT_EQ(f.v.height, 5700);
}

// The axis-kind click enables or disables Fix right away, but every group click changes only the
// pending triple. The settings stay as they were until OK.
TEST(SpectOptionsButtons, AxisKindSwitchesFixAtOnceAndEveryGroupOnlyPends) {
    Fixture f;
    f.load();
    const Settings_Record before = f.d.settings;
    optSPlin_Click(f.v, f.p, 1);
    EXPECT_FALSE(f.v.cmdFixEnabled);
    optSPlin_Click(f.v, f.p, 0);
    EXPECT_TRUE(f.v.cmdFixEnabled);
    optSP_Click(f.v, f.p, 1);
    optSPold_Click(f.v, f.p, 0);
    optSPlin_Click(f.v, f.p, 1);
    EXPECT_EQ(f.p, (Pending{1, 0, 1}));
    EXPECT_EQ(f.d.settings.Spe_Mode, before.Spe_Mode);
    EXPECT_EQ(f.d.settings.Spe_Log, before.Spe_Log);
}

// A width of "-2" is refused with "Bins are too small." and the focus goes to txtSPwidth. The
// pending mode 0 is not committed, Spe_Recalc stays false, and nothing is redrawn.
TEST(SpectOptionsOk, ARefusalCommitsNothingAndFocusesItsBox) {
    Fixture f;
    f.load();
    optSP_Click(f.v, f.p, 0);
    f.v.txtSPwidth = "-2";  // a negative width is refused as a zero one
    EXPECT_FALSE(cmdOK_Click(f.d, f.main, f.dialog, f.v, f.p));
    ASSERT_EQ(f.dialog.messages.size(), 1u);
    EXPECT_EQ(f.dialog.messages[0].text.substr(0, 19), "Bins are too small.");
    EXPECT_EQ(f.dialog.focused, "txtSPwidth");
    EXPECT_EQ(f.d.settings.Spe_Mode, 2);
    EXPECT_EQ(f.d.settings.Bar_Width, 2.5);
    EXPECT_FALSE(f.d.flags.Spe_Recalc);
    EXPECT_TRUE(f.main.calls.empty());
}

struct OkCase {
    int outside;          // grains outside the axis at the last drawing
    double radialRay;     // RAD_Cut_X_Prev: a cursor ray on the radial plot
    bool weighted;
    std::string warning;  // start of the warning, "" for none
    Calls calls;
};

class SpectOptionsCommit : public ::testing::TestWithParam<OkCase> {};

// OK commits the pending triple, the deviation 0.4, the width 2 and the weighting; lblSP(5) is
// shown only when weighted. It sets Spe_Recalc and zeroes the spectrum cursors 1 and 2 and the
// previous radial cursor. Spe_Pct_False is set when grains fell outside the axis, together with an
// exclamation warning.
TEST_P(SpectOptionsCommit, CommitsWarnsRemovesTheCursorsAndRedraws) {
    const OkCase& c = GetParam();
    Fixture f;
    f.load();
    f.d.spectrum.Spe_N_Outside = c.outside;
    f.d.cursors.Spe_Cut_X = {0, 120, 80};
    f.d.cursors.RAD_Cut_X_Prev = c.radialRay;
    f.d.cursors.RAD_Cut_Y_Prev = c.radialRay;
    optSP_Click(f.v, f.p, 0);
    optSPold_Click(f.v, f.p, 0);
    optSPlin_Click(f.v, f.p, 1);
    f.v.txtSPOpt = "0.4";
    f.v.txtSPwidth = "2";  // exactly 250 bars over 500 Ma
    f.v.chkSPweigh = c.weighted;
    ASSERT_TRUE(cmdOK_Click(f.d, f.main, f.dialog, f.v, f.p));
    EXPECT_EQ(f.d.settings.Spe_Mode, 0);
    EXPECT_EQ(f.d.settings.Spe_Old_Side, 0);
    EXPECT_EQ(f.d.settings.Spe_Log, 1);
    EXPECT_EQ(f.d.speOptions.Spe_StDev, 0.4);
    EXPECT_EQ(f.d.settings.Bar_Width, 2.0);
    EXPECT_EQ(f.d.speOptions.Spe_Weighted, c.weighted ? 1 : 0);
    EXPECT_EQ(f.main.visible["lblSP(5)"], c.weighted);
    EXPECT_TRUE(f.d.flags.Spe_Recalc);
    EXPECT_EQ(f.d.cursors.Spe_Cut_X[1], 0);
    EXPECT_EQ(f.d.cursors.Spe_Cut_X[2], 0);
    EXPECT_EQ(f.d.cursors.RAD_Cut_X_Prev, 0);
    EXPECT_EQ(f.d.cursors.RAD_Cut_Y_Prev, 0);
    EXPECT_EQ(f.d.spectrum.Spe_Pct_False, !c.warning.empty());
    if (c.warning.empty()) {
        EXPECT_TRUE(f.dialog.messages.empty());
    } else {
        ASSERT_EQ(f.dialog.messages.size(), 1u);
        EXPECT_EQ(f.dialog.messages[0].text.substr(0, c.warning.size()), c.warning);
        EXPECT_EQ(f.dialog.messages[0].icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(f.main.calls, c.calls);
}

// The warning uses singular wording for one grain and plural for four, with different spacing
// after "WARNING !". The radial plot is redrawn only in the case with a non-zero radial cursor ray
// (35.5).
INSTANTIATE_TEST_SUITE_P(
    Cases, SpectOptionsCommit,
    ::testing::Values(OkCase{0, 0, false, "", {"SPcalculatePlot"}},
                      OkCase{1, 0, true, "WARNING !  1 grain is outside the plot!", {"SPcalculatePlot"}},
                      OkCase{4, 35.5, true, "WARNING ! 4 grains are outside the plot!",
                             {"SPcalculatePlot", "RADIALplot"}}));

// Fix copies the curves from index 1 through kSpectrumLast, here checked at 605. It takes the
// count from the 17 accepted grains and the deviation in force (1.5, not a pending value). It
// grows the form, disables file menu item 14 and only refreshes the info. Clear zeroes the count
// and the arrays but keeps the file name, shrinks the form, re-enables the menu item and hides
// lblInfo(0).
TEST(SpectOptionsFix, CopiesTheCurvesAsLastComputedAndClearDiscardsThem) {
    Fixture f;
    f.load();
    for (int k = 0; k <= kSpectrumLast; ++k) {
        f.d.spectrum.Spe_Curve[k] = 1000 + k;
        f.d.spectrum.Spe_Cum[k] = 2000 + k;
    }
    f.d.fixedSpectrum.Fix_Curve[0] = -1;
    optSP_Click(f.v, f.p, 0);  // a pending choice has no part in the copy
    cmdFix_Click(f.d, f.main, f.v);
    const Fixed_Spectrum& x = f.d.fixedSpectrum;
    EXPECT_EQ(x.Fix_Curve[0], -1) << "element 0 is never written";
    EXPECT_EQ(x.Fix_Curve[1], 1001);
    EXPECT_EQ(x.Fix_Curve[605], 1605);
    EXPECT_EQ(x.Fix_Cum[605], 2605);
    EXPECT_EQ(x.Fix_N, 17);
    EXPECT_EQ(x.Fix_StDev, 1.5);
    EXPECT_EQ(x.Fix_File, "BT12.apa");
    EXPECT_EQ(x.Fix_Scale_Max, 500);
    EXPECT_EQ(f.v.height, 7350);
    EXPECT_EQ(f.v.Label5, "17");
    EXPECT_FALSE(f.main.enabled["mnuFileItem(14)"]);
    EXPECT_EQ(f.main.calls, (Calls{"setINFO"})) << "the spectrum is not redrawn";

    cmdClear_Click(f.d, f.main, f.v);
    EXPECT_EQ(x.Fix_N, 0);
    EXPECT_EQ(x.Fix_Curve[1], 0);
    EXPECT_EQ(x.Fix_Cum[605], 0);
    EXPECT_EQ(x.Fix_File, "BT12.apa") << "kept, unread while Fix_N is 0";
    EXPECT_EQ(f.v.height, 5700);
    EXPECT_EQ(f.v.Label4, "0");
    EXPECT_EQ(f.v.Label5, "0");
    EXPECT_TRUE(f.main.enabled["mnuFileItem(14)"]);
    EXPECT_FALSE(f.main.visible["lblInfo(0)"]);
    EXPECT_EQ(f.main.calls, (Calls{"setINFO", "setINFO"}));
}

// With no accepted grains Fix still grows the form, but Fix_N stays 0, so the next activation
// shrinks it back to 5700.
TEST(SpectOptionsFix, WithoutAcceptedGrainsIsNoFixedSpectrum) {
    Fixture f;
    f.load();
    f.d.grains.N_Accepted = 0;
    cmdFix_Click(f.d, f.main, f.v);
    EXPECT_EQ(f.v.height, 7350);
    Form_Activate(f.d, f.v);
    EXPECT_EQ(f.v.height, 5700);
    EXPECT_EQ(f.d.fixedSpectrum.Fix_N, 0);
}

// Zeroes both chi-square arrays, hides lblSP(3) and blanks its caption, then recalculates the
// spectrum plot.
TEST(SpectOptionsClearChi, EmptiesTheGroupsCurvesAndRedraws) {
    Fixture f;
    f.d.spectrum.Chi_Curve.fill(3);
    f.d.spectrum.Chi_Cum.fill(4);
    f.main.visible["lblSP(3)"] = true;
    f.main.captions["lblSP(3)"] = "12";
    cmdClearCHI_Click(f.d, f.main);
    EXPECT_EQ(f.d.spectrum.Chi_Curve[1], 0);
    EXPECT_EQ(f.d.spectrum.Chi_Cum[605], 0);
    EXPECT_FALSE(f.main.visible["lblSP(3)"]);
    EXPECT_EQ(f.main.captions["lblSP(3)"], "");
    EXPECT_EQ(f.main.calls, (Calls{"SPcalculatePlot"}));
}

// The request proposes the data file's name with a .spe extension, in the default path, with
// filter index 2 selecting the spectrum filter. A data name such as "ab" produces no request.
TEST(SpectOptionsExport, AsksForTheSpectrumFileBesideTheData) {
    Adatok1 d;
    d.files.Data_File_Name = "Untitled.dat";
    d.files.Default_Path = "/data/samples";
    const auto r = exportRecipe(d);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (FileDialogRequest{.filter = "All Files (*.*)|*.*|Spectrum Files (*.spe)|*.spe",
                                    .filterIndex = 2,
                                    .initDir = "/data/samples",
                                    .fileName = "Untitled.spe",
                                    .save = true}));
    d.files.Data_File_Name = "ab";
    EXPECT_FALSE(exportRecipe(d));
}

}  // namespace
}  // namespace ft::frmSpectOptions
