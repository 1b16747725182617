#pragma once
// Save of the settings editor up to the file dialog: the checks in order (the first
// failure shows its message, focuses its box and commits nothing), then the commits of
// every box and pending choice to the program-wide settings, and the two display
// settings applied to the main window at once. The window then asks for the file name
// and writes through ADATOK1::WriteSettingFile.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "formats/core/settings_file.h"
#include "platform/core/control_port.h"
#include "sarvel/settings_editor/core/settings_form.h"

namespace ft::frmSettings {

// The check boxes' values at Save: 0 or 1.
struct SaveInput {
    int Check1 = 0;  // weight prompt
    int Check2 = 0;  // age prompt
    int Check3 = 0;  // radial-plot labels
};

// Whether Save may go on; when not, the box that was refused (and focused) and, for
// an irradiation's Nd, its line in lstIrr.
struct SaveCheck {
    bool ok = false;
    std::string field;
    int listIndex = -1;
};

// The checks, in order; the first failure shows its message (no title) and focuses its
// box. Nothing is changed. After the numeric test of the boxes, any value the settings
// readers would refuse (a negative calibration value) is refused by name.
SaveCheck checkSave(const Adatok1& a, ControlPort& window);
// The settings Save writes: the program-wide settings (zeta tables and irradiation list
// included, which the boxes and the list have already updated) with the boxes Save
// commits, as typed. The pending choices and check boxes are not in it.
SettingsFileContent contentToSave(const Adatok1& a, const ControlPort& window);
// The commits, then the prompts applied to the main window.
void commitSave(Adatok1& a, const ControlPort& window, MainWindowPort& main, const Choices& c, const SaveInput& in);
// The file name the Save As dialog starts with: the settings file in use, the default
// file by the name it has in the program folder.
std::string savePreset(const std::string& setFileName);

// The age-result block and the weighted-age rows of the main window as the prompts say;
// a prompt other than 0 or 1 changes nothing.
void applyPrompts(const Settings_Record& s, MainWindowPort& main);

}  // namespace ft::frmSettings
