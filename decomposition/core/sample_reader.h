#pragma once
// Sarvel's sample data file (*.apa, *.zir, *.tit, *.min) as Qualto reads it, in its
// current layout (items 2 and 3 are "" and "3.3 SV version", twelve items a line,
// a heading line, nine optional grain parameters) and in the older one (three items a
// line, counts only). Items are taken by position across line ends.
#include <array>
#include <string>
#include <vector>

#include "decomposition/core/load_messages.h"
#include "decomposition/core/qto_data.h"
#include "decomposition/core/qto_window_port.h"
#include "platform/core/value.h"

namespace ft::qto {

inline constexpr const char* kVersionText = "3.3 SV version";
inline constexpr int kOptionalParams = 9;  // Cl, F, Dpar, Length, Shape, Colour, Zoning, Goodness, Comment
using OptionalParams = std::array<Value, kOptionalParams>;

void setOptionalParams(Grain_Record& g, int i, const OptionalParams& p);

struct SampleFileGrain {
    double Ns = 0;  // as in the file: a zero-track grain reads 0
    double Ni = 0;
    float Area = 0;
    OptionalParams optional{};  // empty in the older layout
};

struct SampleFileContent {
    bool currentLayout = false;
    int count = 0;
    Sample_Header header;
    double Zeta = 0;  // the fluence in a file of the activation method
    float Zeta_Err = 0;
    double Grid_Area = 0;
    double Rho_D = 0;
    std::string Glass_Name, Mineral_Name;
    std::vector<SampleFileGrain> grains;
};

// The whole file, or why it cannot be taken: too few items, a value beyond its field,
// a grain count that is not a whole number (Unreadable), more than 300 grains, none.
[[nodiscard]] ReadStatus parseSampleFile(std::string content, SampleFileContent& out);

namespace Qto_DATA {

// Reads the sample, derives the mineral and glass codes, takes the zeta from the
// settings when they ask for it, looks up Nd by the irradiation code and ends the load
// with the grain ages computed. A file that cannot be taken, or grains whose ages
// cannot be computed, are refused with a message and change nothing. An irradiation
// code missing from the settings is reported and the data set is closed. Returns
// whether the sample was loaded.
bool OpenDataFile(QtoData& d, QtoWindowPort& port, const std::string& path);

}  // namespace Qto_DATA

}  // namespace ft::qto
