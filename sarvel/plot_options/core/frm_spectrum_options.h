#pragma once
// The rules of frmSpectOptions: what a freshly loaded window shows, what each activation
// refills, the pending choices of the option buttons, and OK's checks, commit and
// redraws. The window keeps its controls' states in a View; the rules change the View
// and the program-wide state, and call the main window through its port.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::frmSpectOptions {

// The option buttons' choices, committed only by OK.
struct Pending {
    int Spe_Mode_New = 0;
    int Spe_Old_Side_New = 0;
    int Spe_Log_New = 0;
    bool operator==(const Pending&) const = default;
};

// What the window's own controls show.
struct View {
    std::string txtSPOpt, txtSPwidth;
    int optSP = -1, optSPold = -1, optSPlin = -1;  // -1: no button of the group chosen
    bool chkSPweigh = false;
    bool cmdFixEnabled = true;
    bool cmdClearCHIEnabled = false;
    int height = 0;  // client height in twips
    std::string Label4 = "0", Label5 = "0", Label7;  // the fixed spectrum's lines
    bool operator==(const View&) const = default;
};

// Loading: the boxes and buttons from the options in force; every button set runs its
// click, so the pending choices start equal to the options.
void Form_Load(const Adatok1& d, const MainWindowPort& main, View& v, Pending& p);
// Every activation: the height and the fixed spectrum's lines.
void Form_Activate(const Adatok1& d, View& v);

void optSP_Click(View& v, Pending& p, int index);
void optSPold_Click(View& v, Pending& p, int index);
// A logarithmic axis cannot be fixed: Fix follows the clicked axis kind at once.
void optSPlin_Click(View& v, Pending& p, int index);

// OK with the boxes' texts and the Weighted box. A refused OK shows its message on the
// dialog, focuses the box and commits nothing (returns false); otherwise everything is
// committed, the spectrum redrawn, and the window is to be unloaded (returns true).
bool cmdOK_Click(Adatok1& d, MainWindowPort& main, ControlPort& dialog, const View& v, const Pending& p);

// Clears the chi-square group's curves and its label, redraws the spectrum; the window
// is to be unloaded.
void cmdClearCHI_Click(Adatok1& d, MainWindowPort& main);

}  // namespace ft::frmSpectOptions
