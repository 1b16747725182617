#pragma once
// The sample data file: its current layout (line 1 holds "" and "3.3 SV version" as
// items 2 and 3, twelve items on every line, a heading line, nine optional grain
// parameters) and the older layout (three items per line, counts only), which is read
// but never written. Items are taken by position across line ends.
//
// parseDataFile reads a whole file into DataFileContent without touching the model,
// so a broken file changes nothing; the sample reader and the second-file reader both
// build on it.
#include <array>
#include <string>
#include <vector>

#include "common/core/adatok1.h"
#include "platform/core/value.h"

namespace ft {

inline constexpr const char* kVersionText = "3.3 SV version";
inline constexpr int kOptionalParams = 9;

// The nine optional grain parameters in file order: Cl, F, Dpar, Length, Shape,
// Colour, Zoning, Goodness, Comment.
using OptionalParams = std::array<Value, kOptionalParams>;
OptionalParams optionalParamsOf(const Grain_Record& g, int i);
void setOptionalParams(Grain_Record& g, int i, const OptionalParams& p);

struct DataFileGrain {
    double Ns = 0;  // as in the file: a zero-track grain reads 0
    double Ni = 0;
    float Area = 0;
    OptionalParams optional{};  // empty in the older layout
};

struct DataFileContent {
    bool currentLayout = false;
    int count = 0;  // 1..300 after a read
    // Observer, Count_Date and Microscope stay empty in the older layout.
    Sample_Header header;
    NumberOrEmpty Zeta = 0;  // the fluence in a file of the activation method
    float Zeta_Err = 0;
    double Zeta_Err_Exact = 0;  // the same item as read, for the fluence error
    double Grid_Area = 0;
    double Rho_D = 0;
    std::string Glass_Name;
    std::string Mineral_Name;
    std::vector<DataFileGrain> grains;  // count grains, or none when only the header was read
};

// False on any read error: too few items, malformed items, a value that is not a
// number where one must stand or beyond its field, a grain count that is not a whole
// number from 1 to 300 (a sample without grains is no sample).
[[nodiscard]] bool parseDataFile(std::string content, DataFileContent& out, bool headerOnly = false);

// The file as the writer writes it: every grain 1..N_Crystals, or with selectedOnly
// only the accepted grains. A grain with Ns below 1 is written with Ns 0.
std::string composeDataFile(const Adatok1& a, bool selectedOnly);

}  // namespace ft
