#pragma once
// A recording port that knows the main window's names: its designed controls, menus and
// menu items, itself and other windows ("frmZeta.cmdActual"). A procedure that names a
// control the window does not have fails its test, as it would fail in the window.
#include <string>

#include "main_window/core/main_window_design.h"
#include "main_window/core/menu_tree.h"
#include "tests/support/recording_port.h"

namespace ft {

inline bool mainWindowHas(const std::string& name) {
    if (name.rfind("frm", 0) == 0) return true;
    return findDesign(name) || findMenuItem(name) || findMenu(name);
}

struct MainRecordingPort : RecordingPort {
    MainRecordingPort() { knownControls = mainWindowHas; }
};

}  // namespace ft
