#pragma once
// Grain tables written by the counting program MacTrack as text files: the counts and
// areas, the mineral from the title, the grid square, zeta with its error and RhoD.
// The file carries no sample description, dosimeter glass or irradiation code.
#include <optional>
#include <string>
#include <vector>

#include "formats/core/counted_grain.h"
#include "formats/core/parse_status.h"

namespace ft {

struct MacTrackFileContent {
    std::optional<std::string> mineralName;  // "Apatite" or "Zircon" when the title names one
    std::vector<CountedGrain> grains;
    double Grid_Area = 0;  // um2
    double Zeta = 0;
    float Zeta_Err = 0;  // 0 when no "±" stands near the start of the zeta text
    double Rho_D = 0;    // 1e5 tracks/cm2
};

// The whole file, or why it cannot be taken, in this order: Unreadable (it ends before
// the zeta and RhoD items, a grain's Ns, Ni or area is not a number, the row that ends
// the list has a fourth item that is not a number or a grid item shorter than its
// unit, a value beyond its field), TooManyGrains (more than maxGrains grain rows),
// NegativeValue (a grain's Ns, Ni or area, the grid, zeta, its error or RhoD below 0),
// NoGrain (so a caller that takes a file without grains knows it holds no negative
// value). The content is filled whenever the whole file was read.
[[nodiscard]] ParseStatus parseMacTrackFile(std::string content, MacTrackFileContent& out, int maxGrains);

}  // namespace ft
