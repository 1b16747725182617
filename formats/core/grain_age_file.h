#pragma once
// The grain-age file: a short header (sample description and calibration, or for a
// composite its component files) and one row per grain with its label, counts,
// densities, age, error, uranium and the nine optional parameters. The current layout
// has "" and "3.3 SV version" as items 2 and 3; the older layout (five items in
// line 1, nine-item rows, no observer, date, microscope or optional parameters) is read
// but never written. Items are taken by position across line ends.
//
// parseGrainAgeFile reads a whole file into GrainAgeFileContent and changes nothing else.
#include <string>
#include <vector>

#include "formats/core/parse_status.h"
#include "formats/core/sample_file.h"
#include "platform/core/value.h"

namespace ft {

inline constexpr const char* kCompositeLabel = "Composite";

struct GrainAgeRow {
    double Gr_Label = 0;  // 0 where the item is not a number and the caller takes any
    double Ns = 0;        // as in the file: a zero-track grain reads 0
    double Ni = 0;
    float Area = 0;
    double RhoS = 0, RhoI = 0;    // 1e5 tracks/cm2
    double Age = 0, Age_Err = 0;  // Ma
    double U = 0;                 // ppm
    OptionalParams optional{};    // empty in the older layout
};

struct GrainAgeFileContent {
    bool currentLayout = false;
    int count = 0;  // the grain count as the file gives it
    // Locality, sample code, stratigraphy and petrography; observer, count date and
    // microscope in the current layout only; the irradiation code of a sample's file.
    SampleHeaderTexts header;
    std::string label;       // first item of line 2: "Zeta:", "Fluence:" or "Composite"
    bool composite = false;  // label is "Composite"
    NumberOrEmpty Zeta = 0;  // the item after the label, whatever the label says; a composite's is empty
    float Zeta_Err = 0;
    double Zeta_Err_Exact = 0;  // the same item as read, for the fluence error
    std::string Mineral_Name;
    // Composite: its bookkeeping (the file count 0 where the caller takes any item).
    int Comp_File_Count = 0;
    std::string Comp_Cryst_List, Comp_File_List;
    // Sample: line 3 and 4 (Lambda F and its error in the activation form).
    double Rho_D = 0;
    std::string Glass_Name;
    double Grid_Area = 0;
    double Nd = 0;  // both forms
    std::vector<GrainAgeRow> rows;
};

struct GrainAgeParseRules {
    int maxGrains = 300;
    // Whether each grain's label and a composite's file count (a whole number up to
    // maxGrains) must be numbers, for a caller that keeps them.
    bool numberedGrains = true;
};

// The whole file, or why it cannot be taken, in this order: Unreadable (too few items,
// a malformed item, a value beyond its field, a grain count that is not a whole
// number), TooManyGrains (its rows are not read), NoGrain, NegativeValue (a count,
// area, zeta or its error, RhoD, grid size or Nd below 0).
[[nodiscard]] ParseStatus parseGrainAgeFile(std::string content, GrainAgeFileContent& out,
                                            const GrainAgeParseRules& rules);

}  // namespace ft
