#pragma once
// Grain tables written by the counting program MacTrack as text files: counts and
// areas, the grid square, zeta and RhoD, the mineral from the title. The file carries
// no header texts, glass or irradiation: the user completes them in the editor.
#include <optional>
#include <string>
#include <vector>

#include "common/core/adatok1.h"
#include "common/core/main_window_port.h"
#include "exchange/core/imported_sample.h"

namespace ft {

struct MacTrackContent {
    std::optional<std::string> mineralName;  // "Apatite" or "Zircon" when the title names one
    std::vector<ImportedGrain> grains;
    double gridArea = 0;  // um2
    double zeta = 0;
    float zetaErr = 0;
    double rhoD = 0;      // 1e5 tracks/cm2
};

// False on a read error: the file ends before the zeta and RhoD items, a grain's Ns,
// Ni or area is not a number, a 301st grain row, a grid item shorter than its unit, a
// negative count, area, grid, zeta or RhoD.
[[nodiscard]] bool parseMacTrack(std::string content, MacTrackContent& out);

// The message after an import: what the file lacks and what to do.
std::string macTrackMessage();

namespace ADATOK1 {

// Makes the file the current sample without computing it. Returns true when it was
// imported: the caller sets Edit_Request (done here) and opens the editor. On a read
// error it shows the load error and changes nothing.
bool ImportMacTrackFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
