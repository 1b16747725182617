#pragma once
// The settings file: 38 fixed lines (values followed by a label that is written but
// never read back), then one line per irradiation (code, Nd) to the end of the file.
//
// ReadSettingFile / ReadSettingFileFrom show the load error themselves; the start
// window must not show it again. readSettingsFile does the same read with no message
// and no window, for callers that report on their own.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "formats/core/settings_file.h"

namespace ft {

inline constexpr const char* kDefaultSettingsFile = "sv-base.set";

// Reads the file into the settings values. Each read starts from an empty
// irradiation list; a geometry factor of 0 becomes 0.5. On a read error (missing
// file, too few items, a value beyond its field, a 302nd irradiation pair) the values
// read before the error stay. A file with a negative calibration value
// (formats/core/negative_settings.h) is refused whole and changes nothing. Returns
// whether the file was taken.
[[nodiscard]] bool readSettingsFile(Adatok1& a, const std::string& path);

// The settings the model holds, in the file's shape, with the irradiation list.
SettingsFileContent settingsContentOf(const Adatok1& a);

// The file's bytes as the writer writes them (line 2 holds Grid_Area_Set).
std::string settingsFileContent(const Adatok1& a);

// The default settings file in the program folder.
std::string defaultSettingsPath(const Adatok1& a);

namespace ADATOK1 {

// Reads sv-base.set from App_Path. Shows the load error on failure; shows no window.
bool ReadSettingFile(Adatok1& a, MainWindowPort& port);
// Reads the given file and shows frmMain; on failure shows the load error and no window.
bool ReadSettingFileFrom(Adatok1& a, MainWindowPort& port, const std::string& path);
// Asks before replacing an existing file; writes atomically; on failure shows the
// save error and leaves an existing file as it was. Returns whether it was written.
bool WriteSettingFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
