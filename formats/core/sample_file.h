#pragma once
// The sample data file, in its current layout (items 2 and 3 are "" and
// "3.3 SV version", twelve items a line, a heading line, nine optional grain
// parameters) and in the older one (three items a line, counts only, read but never
// written). Items are taken by position across line ends.
//
// parseSampleFile reads a whole file into SampleFileContent and changes nothing else,
// so a broken file can be refused before anything is adopted.
#include <array>
#include <string>
#include <vector>

#include "formats/core/parse_status.h"
#include "platform/core/value.h"

namespace ft {

inline constexpr const char* kVersionText = "3.3 SV version";
inline constexpr int kOptionalParams = 9;

// The nine optional grain parameters in file order: Cl, F, Dpar, Length, Shape,
// Colour, Zoning, Goodness, Comment.
using OptionalParams = std::array<Value, kOptionalParams>;

// The nine parameters into slot i of a grain table that names them as the system does
// (Gr_Cl ... Gr_Comment): both programs' grain tables take them the same way.
template <class GrainTable>
void setOptionalParams(GrainTable& g, int i, const OptionalParams& p) {
    g.Gr_Cl[i] = p[0];
    g.Gr_F[i] = p[1];
    g.Gr_Dpar[i] = p[2];
    g.Gr_Length[i] = p[3];
    g.Gr_Shape[i] = p[4];
    g.Gr_Colour[i] = p[5];
    g.Gr_Zoning[i] = p[6];
    g.Gr_Goodness[i] = p[7];
    g.Gr_Comment[i] = p[8];
}

// The eight texts of a sample; the older layout holds only the first five.
struct SampleHeaderTexts {
    std::string Locality, Sample_Code, Petrography, Stratigraphy, Sample_Irr_Code, Observer, Count_Date,
        Microscope;
};

struct SampleFileGrain {
    double Ns = 0;  // as in the file: a zero-track grain reads 0
    double Ni = 0;
    float Area = 0;
    OptionalParams optional{};  // empty in the older layout
};

struct SampleFileContent {
    bool currentLayout = false;
    int count = 0;  // the grain count as the file gives it
    // Observer, Count_Date and Microscope stay empty in the older layout.
    SampleHeaderTexts header;
    NumberOrEmpty Zeta = 0;  // the fluence in a file of the activation method
    float Zeta_Err = 0;
    double Zeta_Err_Exact = 0;  // the same item as read, for the fluence error
    double Grid_Area = 0;
    double Rho_D = 0;
    std::string Glass_Name;
    std::string Mineral_Name;
    std::vector<SampleFileGrain> grains;  // count grains; none when refused or only the header was read
};

// The whole file, or why it cannot be taken, in this order: Unreadable (too few items,
// a malformed item, a value beyond its field, a grain count that is not a whole
// number), TooManyGrains (count above maxGrains: its grains are not read), NoGrain,
// NegativeValue (a count, area, zeta or its error, grid size or RhoD below 0).
// With headerOnly the grains are not read (the count is checked all the same).
[[nodiscard]] ParseStatus parseSampleFile(std::string content, SampleFileContent& out, int maxGrains,
                                          bool headerOnly = false);

}  // namespace ft
