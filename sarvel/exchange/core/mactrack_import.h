#pragma once
// Grain tables written by the counting program MacTrack as text files: counts and
// areas, the grid square, zeta and RhoD, the mineral from the title. The file carries
// no header texts, glass or irradiation: the user completes them in the editor.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/exchange/core/imported_sample.h"
#include "formats/core/mactrack_file.h"

namespace ft {

// False on a refusal of the shared parser: the file ends before the zeta and RhoD
// items, a grain's Ns, Ni or area is not a number, a 301st grain row, the end row's
// fourth item is not a number, a grid item shorter than its unit, a negative count,
// area or calibration value. A file without grains is taken.
[[nodiscard]] bool parseMacTrack(std::string content, MacTrackFileContent& out);

// The message after an import: what the file lacks and what to do.
std::string macTrackMessage();

namespace ADATOK1 {

// Makes the file the current sample without computing it. Returns true when it was
// imported: the caller sets Edit_Request (done here) and opens the editor. On a read
// error it shows the load error and changes nothing.
bool ImportMacTrackFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
