#pragma once
// A recording port that knows the main window's names: its designed controls, menus and
// menu items, itself, the program's other windows and the controls of those the main
// window's procedures reach ("frmZeta.cmdActual"). A procedure that names a control the
// program does not have fails its test, as it would fail in the window.
#include <string>

#include "sarvel/calibration/core/frm_zeta_design.h"
#include "sarvel/sample/core/frm_second_design.h"
#include "sarvel/editor/core/editor_design.h"
#include "grain_tools/core/grain_check_design.h"
#include "sarvel/main_window/core/main_window_design.h"
#include "sarvel/main_window/core/menu_tree.h"
#include "sarvel/plot_options/core/frm_rad_options_design.h"
#include "sarvel/plot_options/core/frm_spectrum_options_design.h"
#include "sarvel/plot_options/core/frm_xy_options_design.h"
#include "tests/support/recording_port.h"

namespace ft {

struct OtherWindow {
    const char* name;
    const WindowDesign* (*design)();  // null: its controls are never named from the main window
};

// The first program's windows, as its main() registers them.
inline const OtherWindow kSarvelWindows[] = {
    {"frmStart", nullptr},
    {"frmSecond", [] { return &frmSecondDesign(); }},
    {"frmDATA_IN", [] { return &frmDataInDesign(); }},
    {"frmDATA_HLP", nullptr},
    {"frmPaste", nullptr},
    {"frmReject", nullptr},
    {"frmTable", nullptr},
    {"frmAFTSolveOpti", nullptr},
    {"frmAFTInvOpti", nullptr},
    {"frmHeFTyOpti", nullptr},
    {"frmCHI_SQ", nullptr},
    {"frmAccu", nullptr},
    {"frmPearson", nullptr},
    {"frmPrint", nullptr},
    {"frmDXFOptions", nullptr},
    {"frmLenOptions", nullptr},
    {"frmSpectOptions", [] { return &frmSpectOptionsDesign(); }},
    {"frmRADOptions", [] { return &frmRADOptionsDesign(); }},
    {"frmXYOptions", [] { return &frmXYOptionsDesign(); }},
    {"frmOutlierReport", nullptr},
    {"frmAge", nullptr},
    {"frmAge_Acti", nullptr},
    {"frmZeta", [] { return &frmZetaDesign(); }},
    {"frmSettings", nullptr},
    {"frmXYCheck", [] { return &xyPointCheckDesign(); }},
    {"frmHelp1", nullptr},
};

inline bool mainWindowHas(const std::string& name);

// "frmZeta" or "frmZeta.cmdActual": a window of the program, or a control of one.
inline bool otherWindowHas(const std::string& name) {
    const auto dot = name.find('.');
    const std::string window = name.substr(0, dot);
    if (window == "frmMain") return dot != std::string::npos && mainWindowHas(name.substr(dot + 1));
    for (const OtherWindow& w : kSarvelWindows) {
        if (window != w.name) continue;
        if (dot == std::string::npos) return true;
        const std::string control = name.substr(dot + 1);
        // The help window's text box is filled by the Help menu's procedures.
        if (window == "frmHelp1") return control == "txtREF";
        return w.design && w.design()->find(control) != nullptr;
    }
    return false;
}

inline bool mainWindowHas(const std::string& name) {
    if (name == "frmMain") return true;
    if (name.rfind("frm", 0) == 0) return otherWindowHas(name);
    return findDesign(name) || findMenuItem(name) || findMenu(name);
}

struct MainRecordingPort : RecordingPort {
    MainRecordingPort() { knownControls = mainWindowHas; }
};

}  // namespace ft
