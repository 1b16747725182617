#pragma once
// The fixed reference spectrum of frmSpectOptions: "Fix Actual Spectrum" freezes a copy
// of the spectrum as last computed (drawn beside later samples' spectra), "Clear Fixed
// Sp." discards it. Neither redraws the spectrum: the copy shows at its next drawing.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/plot_options/core/frm_spectrum_options.h"

namespace ft::frmSpectOptions {

// The frame's three value lines: kernel width, grain count and file name.
void showFixedLines(View& v, double stDev, int n, const std::string& file);

void cmdFix_Click(Adatok1& d, MainWindowPort& main, View& v);
void cmdClear_Click(Adatok1& d, MainWindowPort& main, View& v);

}  // namespace ft::frmSpectOptions
