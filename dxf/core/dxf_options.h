#pragma once
// frmDXFOptions, "DXF-file Export": which plots go into the drawing. Its design table
// and its two handlers; the window only shows the table and forwards its events.
#include <array>
#include <string>
#include <vector>

#include "common/core/adatok1.h"
#include "common/core/main_window_port.h"

namespace ft {

enum class DxfControlKind { Label, CheckBox, Button };

// One control: kind, name (a control-array element as "chkDXF_put(1)"), place and size
// in twips, caption; every control uses Arial.
struct DxfControlDesign {
    DxfControlKind kind = DxfControlKind::Label;
    std::string name;
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    bool wordWrap = false;
};

inline constexpr const char* kDxfOptionsCaption = "DXF-file Export";
inline constexpr int kDxfOptionsWidth = 4680, kDxfOptionsHeight = 3780;  // twips, inside the frame
inline constexpr double kDxfOptionsFontPoints = 9;
const std::vector<DxfControlDesign>& dxfOptionsDesign();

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
