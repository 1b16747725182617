/*
 * Shows or hides the main window's info box (pictInfo) and its labels to match the loaded sample.
 * A held fixed spectrum fills lblInfo(0) to lblInfo(3) and Line1(0); a second file with crystals
 * fills lblInfo(4), lblInfo(5) and Line2(0). Either one makes the box visible, and it is hidden
 * only when both crystal counts are zero.
 */
#include "sarvel/main_window/core/info_panel.h"

#include "sarvel/sample/core/round_scale.h"

namespace ft::frmMain {

void setINFO(Adatok1& d, MainWindowPort& port) {
    const Fixed_Spectrum& fix = d.fixedSpectrum;
    const char* fixedItems[] = {"lblInfo(0)", "lblInfo(1)", "lblInfo(2)", "lblInfo(3)", "Line1(0)"};
    if (fix.Fix_N > 0) {
        port.setVisible("pictInfo", true);
        for (const char* c : fixedItems) port.setVisible(c, true);
        port.setCaption("lblInfo(0)", "Fixed spectrum:");
        port.setCaption("lblInfo(1)", fix.Fix_File);
        port.setCaption("lblInfo(2)", "St. dev.: " + plainDecimal(fix.Fix_StDev));
        std::string crystals = "Crystals: " + std::to_string(fix.Fix_N);
        // The current weighting option, not the one in force when the copy was taken.
        if (d.speOptions.Spe_Weighted == 1) crystals += "   W.";
        port.setCaption("lblInfo(3)", crystals);
    } else {
        for (const char* c : fixedItems) port.setVisible(c, false);
    }

    if (d.second.N_Crystals_First > 0) {
        port.setVisible("pictInfo", true);
        for (const char* c : {"lblInfo(4)", "lblInfo(5)", "Line2(0)"}) port.setVisible(c, true);
        // The caption says "composite" when Data_State marks an appended composite file.
        port.setCaption("lblInfo(4)", hasAppendedComposite(d.flags.Data_State) ? "Second (composite) file:"
                                                                               : "Second file:");
        port.setCaption("lblInfo(5)", d.files.Second_File_Name);
    }
    // Runs after both branches, so a box shown by either one stays visible; it is hidden only when
    // neither part has crystals.
    if (d.second.N_Crystals_First == 0 && fix.Fix_N == 0) port.setVisible("pictInfo", false);
}

}  // namespace ft::frmMain
