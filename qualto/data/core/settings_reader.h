#pragma once
// Sarvel's settings file as Qualto reads it: 38 fixed lines of values, each followed by
// a label (the twelve zeta lines have none), then irradiation code and Nd pairs to the
// end of the file. Qualto keeps the working folder, the zeta tables, lambda F, the
// uranium constants, the bar width, the preferred glass and the irradiation list, and
// never writes the file.
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

inline constexpr const char* kDefaultSettingsFile = "sv-base.set";

struct SettingsFileContent {
    std::string Default_Path;
    double Lambda_F = 0, Lambda_F_Err = 0;
    double Bar_Width = 0;
    Settings_Record settings;  // Irr_Last -1 for a file without irradiations
};

// False on any refusal of the shared parser: too few items, a number beyond a double, a
// flag that is no whole number, an irradiation code without its Nd, more than 301
// irradiation pairs, a negative calibration value.
[[nodiscard]] bool parseSettingsFile(std::string content, SettingsFileContent& out);

// The settings file of the program folder.
std::string defaultSettingsPath(const QtoData& d);

namespace Qto_DATA {

// Reads sv-base.set of the program folder. A file that cannot be read is refused with
// a message naming it, and no value changes.
bool ReadSettingFile(QtoData& d, QtoWindowPort& port);
// Reads the given file the same way and, when it was read, shows the main window.
bool ReadSettingFileFrom(QtoData& d, QtoWindowPort& port, const std::string& path);

}  // namespace Qto_DATA

}  // namespace ft::qto
