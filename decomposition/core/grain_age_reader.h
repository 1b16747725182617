#pragma once
// Sarvel's grain-age file (*.gra, offered as *.age) as Qualto reads it: one sample's or
// a composite of several samples ("Composite" as the first item of line 2), in the
// current layout ("" and "3.3 SV version" as items 2 and 3, eighteen items a grain)
// or the older one (nine items a grain). The ages and errors are taken as they stand.
#include <string>
#include <vector>

#include "decomposition/core/load_messages.h"
#include "decomposition/core/qto_data.h"
#include "decomposition/core/qto_window_port.h"
#include "decomposition/core/sample_reader.h"

namespace ft::qto {

inline constexpr const char* kCompositeKind = "Composite";

struct GrainAgeRow {
    double Ns = 0;  // as in the file: a zero-track grain reads 0
    double Ni = 0;
    float Area = 0;
    double RhoS = 0, RhoI = 0, Age = 0, Age_Err = 0, U = 0;
    OptionalParams optional{};  // empty in the older layout
};

struct GrainAgeFileContent {
    bool currentLayout = false;
    bool composite = false;
    int count = 0;
    std::string Locality, Sample_Code, Stratigraphy, Petrography;
    double Zeta = 0;
    float Zeta_Err = 0;
    std::string Mineral_Name;
    // Lines 3 and 4: a composite gives Nd alone.
    std::string Sample_Irr_Code;
    double Rho_D = 0;
    std::string Glass_Name;
    double Grid_Area = 0;
    double Nd = 0;
    std::vector<GrainAgeRow> rows;
};

[[nodiscard]] ReadStatus parseGrainAgeFile(std::string content, GrainAgeFileContent& out);

namespace Qto_DATA {

// Reads the file as the data set and ends the load without computing ages. A file that
// cannot be taken is refused with a message and changes nothing. Returns whether it
// was loaded.
bool ImportGrainAgeFile(QtoData& d, QtoWindowPort& port, const std::string& path);

}  // namespace Qto_DATA

}  // namespace ft::qto
