#pragma once
// frmDXFOptions, "DXF-file Export": which plots go into the drawing. Its two handlers;
// the window is built from its design table (frm_dxf_options_design.h) and forwards its
// events.
#include <array>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

// The three boxes: Radial Plot, Age Spectrum, X-Y Plot (0 cleared, 1 ticked).
struct DxfOptionsView {
    std::array<int, 3> put{};
    bool xyBoxVisible = true;
};

namespace frmDXFOptions {
// Form_Activate: the choices of the previous export; no X-Y box while the main window
// shows no X-Y plot.
DxfOptionsView Form_Activate(const Adatok1& a, const MainWindowPort& main);
// cmdOK_Click after the window closed: stores the boxes' values (a hidden box keeps the
// value it was given) and exports to Dlg_File_Name.
bool cmdOK_Click(Adatok1& a, MainWindowPort& main, const std::array<int, 3>& put);
}  // namespace frmDXFOptions

}  // namespace ft
