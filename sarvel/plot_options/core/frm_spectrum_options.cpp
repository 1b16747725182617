/*
 * Moves the age-spectrum options between the program-wide settings and the dialog's View and
 * Pending. Loading fills both boxes and ticks each group through its click handler, so the pending
 * choices follow the stored codes. Each activation picks the tall or short height from the fixed
 * spectrum. OK has checkOk parse and test the two box texts. It then commits Pending and the
 * numbers, recalculates the spectrum, and redraws the radial plot when it had rays. Clearing the
 * chi-square group zeroes its curves and redraws.
 */
#include "sarvel/plot_options/core/frm_spectrum_options.h"

#include "platform/core/number_format.h"
#include "sarvel/plot_options/core/frm_spectrum_options_design.h"
#include "sarvel/plot_options/core/spectrum_fix.h"
#include "sarvel/plot_options/core/spectrum_options_check.h"

namespace ft::frmSpectOptions {

namespace {

// The group's stored code, or -1 (no button) for a code the group has no button for.
int buttonFor(int code, int count) { return code >= 0 && code < count ? code : -1; }

}  // namespace

void Form_Load(const Adatok1& d, const MainWindowPort& main, View& v, Pending& p) {
    const Settings_Record& s = d.settings;
    v.height = kShortHeight;
    v.txtSPOpt = generalNumber(d.speOptions.Spe_StDev);
    v.txtSPwidth = generalNumber(s.Bar_Width);
    // The click handlers also set optSPlin's Fix state. The next line restates it from the stored
    // axis kind: codes 0 and 1 give the same result either way, and any other code keeps Fix
    // enabled.
    if (const int b = buttonFor(s.Spe_Mode, 3); b >= 0) optSP_Click(v, p, b);
    if (const int b = buttonFor(s.Spe_Old_Side, 2); b >= 0) optSPold_Click(v, p, b);
    if (const int b = buttonFor(s.Spe_Log, 2); b >= 0) optSPlin_Click(v, p, b);
    v.chkSPweigh = d.speOptions.Spe_Weighted == 1;
    v.cmdFixEnabled = s.Spe_Log != 1;
    // The clear button is usable only while the main window shows the chi-square label.
    // cmdClearCHI_Click hides that label.
    v.cmdClearCHIEnabled = main.isVisible("lblSP(3)");
}

void Form_Activate(const Adatok1& d, View& v) {
    const Fixed_Spectrum& f = d.fixedSpectrum;
    // The tall height reveals the fixed-spectrum frame, which sits below the short form's edge.
    v.height = f.Fix_N > 0 ? kTallHeight : kShortHeight;
    showFixedLines(v, f.Fix_StDev, f.Fix_N, f.Fix_File);
}

void optSP_Click(View& v, Pending& p, int index) {
    v.optSP = index;
    p.Spe_Mode_New = index;
}

void optSPold_Click(View& v, Pending& p, int index) {
    v.optSPold = index;
    p.Spe_Old_Side_New = index;
}

void optSPlin_Click(View& v, Pending& p, int index) {
    v.optSPlin = index;
    p.Spe_Log_New = index;
    v.cmdFixEnabled = index == 0;
}

bool cmdOK_Click(Adatok1& d, MainWindowPort& main, ControlPort& dialog, const View& v, const Pending& p) {
    // checkOk returns either a refusal, carrying its message and the box to focus, or the two
    // parsed numbers.
    const CheckOutcome checked = checkOk(v.txtSPOpt, v.txtSPwidth, main.caption("lblSpe3"));
    if (checked.refusal) {
        dialog.message(checked.refusal->message);
        dialog.setFocus(checked.refusal->focus);
        // The refusal returns before any assignment, so settings, flags and cursors stay as they
        // were.
        return false;
    }
    Settings_Record& s = d.settings;
    s.Spe_Mode = p.Spe_Mode_New;
    s.Spe_Old_Side = p.Spe_Old_Side_New;
    s.Spe_Log = p.Spe_Log_New;
    d.speOptions.Spe_StDev = checked.numbers.stDev;
    s.Bar_Width = checked.numbers.barWidth;
    d.flags.Spe_Recalc = true;

    // The count is the last drawing's: the new curves are not computed yet.
    if (d.spectrum.Spe_N_Outside > 0) {
        dialog.message(outsideWarning(d.spectrum.Spe_N_Outside));
        d.spectrum.Spe_Pct_False = true;
    }
    d.speOptions.Spe_Weighted = v.chkSPweigh ? 1 : 0;
    main.setVisible("lblSP(5)", v.chkSPweigh);

    Spectrum_Cursors& c = d.cursors;
    // Only cursor slots 1 and 2 are zeroed, and this happens before the recalculation, so the new
    // drawing shows no spectrum cursors.
    c.Spe_Cut_X[1] = 0;
    c.Spe_Cut_X[2] = 0;
    main.SPcalculatePlot();
    // The radial plot's rays belong to the spectrum cursors just removed.
    if (c.RAD_Cut_X > 0 || c.RAD_Cut_X_Prev > 0) {
        c.RAD_Cut_X = c.RAD_Cut_X_Prev = 0;
        c.RAD_Cut_Y = c.RAD_Cut_Y_Prev = 0;
        main.RADIALplot();
    }
    return true;
}

void cmdClearCHI_Click(Adatok1& d, MainWindowPort& main) {
    // Slots 1 through kSpectrumLast are cleared, and slot 0 is left as it is.
    for (int k = 1; k <= kSpectrumLast; ++k) {
        d.spectrum.Chi_Curve[k] = 0;
        d.spectrum.Chi_Cum[k] = 0;
    }
    main.setVisible("lblSP(3)", false);
    // Hiding the label also leaves the clear button disabled at the next load.
    main.setCaption("lblSP(3)", "");
    main.SPcalculatePlot();
}

}  // namespace ft::frmSpectOptions
