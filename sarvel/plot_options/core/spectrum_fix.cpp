/*
 * Freezes or discards the fixed copy of the age spectrum in the sample state, and updates the
 * options window's view and the main window's menus to match. Both handlers end by refreshing the
 * main window's info through setINFO.
 */
#include "sarvel/plot_options/core/spectrum_fix.h"

#include <string>

#include "sarvel/main_window/core/spectrum_grid.h"
#include "platform/core/number_format.h"
#include "sarvel/plot_options/core/frm_spectrum_options_design.h"
#include "sarvel/sample/core/menu_profiles.h"

namespace ft::frmSpectOptions {

void showFixedLines(View& v, double stDev, int n, const std::string& file) {
    v.Label4 = generalNumber(stDev);
    v.Label5 = std::to_string(n);
    v.Label7 = file;
}

void cmdFix_Click(Adatok1& d, MainWindowPort& main, View& v) {
    Fixed_Spectrum& f = d.fixedSpectrum;
    // The curves as last computed with the committed options, not the pending ones.
    for (int k = 1; k <= kSpectrumLast; ++k) {
        f.Fix_Curve[k] = d.spectrum.Spe_Curve[k];
        f.Fix_Cum[k] = d.spectrum.Spe_Cum[k];
    }
    v.height = kTallHeight;
    showFixedLines(v, d.speOptions.Spe_StDev, d.grains.N_Accepted, d.files.Data_File_Name);
    f.Fix_StDev = d.speOptions.Spe_StDev;
    f.Fix_N = d.grains.N_Accepted;
    f.Fix_File = d.files.Data_File_Name;
    // The scale maximum is read back from the main window's axis label caption, so the copy keeps
    // the axis it was drawn on.
    f.Fix_Scale_Max = axisMaximumFromCaption(main.caption("lblSpe3"));
    menus::fixedSpectrumMade().applyTo(main);
    main.setINFO();
}

void cmdClear_Click(Adatok1& d, MainWindowPort& main, View& v) {
    Fixed_Spectrum& f = d.fixedSpectrum;
    for (int k = 1; k <= kSpectrumLast; ++k) {
        f.Fix_Curve[k] = 0;
        f.Fix_Cum[k] = 0;
    }
    v.height = kShortHeight;
    v.Label4 = "0";
    v.Label5 = "0";
    // The kernel width, file and axis of the old copy stay; nothing reads them now.
    f.Fix_N = 0;
    menus::fixedSpectrumCleared().applyTo(main);
    main.setVisible("lblInfo(0)", false);
    main.setINFO();
}

}  // namespace ft::frmSpectOptions
