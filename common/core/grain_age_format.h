#pragma once
// The grain-age file: a short header (sample description and calibration, or for a
// composite its component files) and one row per grain with its counts, densities,
// age, error, uranium and the nine optional parameters. The current layout has ""
// and "3.3 SV version" as items 2 and 3; the older layout (five items in line 1,
// nine-item rows, no observer, date, microscope or optional parameters) is read but
// never written. Items are taken by position across line ends.
//
// parseGrainAgeFile reads a whole file without touching the model: the import of a
// grain-age file and the appending of one behind a loaded sample both build on it.
#include <optional>
#include <string>
#include <vector>

#include "common/core/adatok1.h"
#include "common/core/data_file_format.h"

namespace ft {

inline constexpr const char* kCompositeLabel = "Composite";

struct GrainAgeRow {
    double Gr_Label = 0;
    double Ns = 0;  // as in the file: a zero-track grain reads 0
    double Ni = 0;
    float Area = 0;
    double RhoS = 0, RhoI = 0;  // 1e5 tracks/cm2
    double Age = 0, Age_Err = 0;  // Ma
    double U = 0;                 // ppm
    OptionalParams optional{};  // empty in the older layout
};

struct GrainAgeFileContent {
    bool currentLayout = false;
    int count = 0;  // 1..300 after a read
    // Locality, sample code, stratigraphy and petrography; observer, count date and
    // microscope in the current layout only; the irradiation code of a sample's file.
    Sample_Header header;
    std::string label;       // first item of line 2: "Zeta:", "Fluence:" or "Composite"
    bool composite = false;  // label is "Composite"
    NumberOrEmpty Zeta = 0;  // the item after the label, whatever the label says; a composite's is empty
    float Zeta_Err = 0;
    double Zeta_Err_Exact = 0;  // the same item as read, for the fluence error
    std::string Mineral_Name;
    // Composite: its bookkeeping.
    int Comp_File_Count = 0;
    std::string Comp_Cryst_List, Comp_File_List;
    // Sample: line 3 and 4 (Lambda F and its error in the activation form).
    double Rho_D = 0;
    std::string Glass_Name;
    double Grid_Area = 0;
    double Nd = 0;  // both forms
    std::vector<GrainAgeRow> rows;
};

// False on any read error: too few items, malformed items, a value that is not a
// number where one must stand or beyond its field, a grain count that is not a whole
// number from 1 to 300 (a file without grains has no ages to show or append), a file
// count outside 0..300, a negative count, area or calibration value.
[[nodiscard]] bool parseGrainAgeFile(std::string content, GrainAgeFileContent& out);

// The file as the writer writes it for the Data_State: 0 to 3 a sample (the
// activation form for Glass_Index 7), 6 a composite; nullopt for any other state.
std::optional<std::string> composeGrainAgeFile(const Adatok1& a);

// A value rounded to the given decimals, halves away from zero; 0 for an
// infinite or undefined value.
double roundedTo(double value, int decimals);

}  // namespace ft
