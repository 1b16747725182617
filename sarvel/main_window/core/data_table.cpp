/*
 * Formats the loaded sample as the lines of a printed data table. These are a title with the file
 * name and date, a rule, the sample header, the grain count with track sums, the calibration lines
 * and one line per grain. Everything is placed with ColumnText, so each value's column follows
 * from the edge constants and that class's number rules. dec is the decimal separator passed to
 * every formatter.
 */
#include "sarvel/main_window/core/data_table.h"

#include <algorithm>
#include <cmath>

#include "sarvel/sample/core/age_equation.h"
#include "sarvel/main_window/core/column_text.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {

// Right edges of the grain columns; the area starts at its column.
constexpr int kEdgeCrystal = 10;
constexpr int kEdgeNs = 15;
constexpr int kEdgeNi = 21;
// The area is placed left-aligned at this column, not right-aligned at an edge.
constexpr int kAreaColumn = 25;
constexpr int kEdgeRhoS = 37;
constexpr int kEdgeRhoI = 46;
constexpr int kEdgeAge = 54;
constexpr int kEdgeAgeErr = 62;
constexpr int kEdgeU = 72;

// This is a text item, so right alignment at an edge puts the 0 one column before the edge.
constexpr const char* kZeroTrackValue = "0 ";  // RhoS, age and error of a zero-track grain

void lineAtStart(ColumnText& t) { t.tab(kDataTableFirstColumn); }

// Line 1 of the calibration: the factor of the age equation with its error and the grid.
void factorLine(ColumnText& t, const char* label, const std::string& value, const std::string& error,
                const std::string& grid) {
    lineAtStart(t);
    t.text(label);
    t.number(value);
    t.text("+-");
    t.number(error);
    t.text("    Micr. grid.:");
    t.number(grid);
    t.newLine();
}

void calibrationLines(ColumnText& t, const Adatok1& s, char dec) {
    const Calibration_Record& c = s.calibration;
    const AgeMethod method = ageMethodFor(c.Glass_Index);
    // No glass of either method (a composite grain-age set has no calibration): no lines.
    if (method == AgeMethod::None) return;
    // The activation method prints fluence and Lambda F; every other method prints zeta, RhoD and
    // Nd.
    const bool activation = method == AgeMethod::Activation;
    if (activation)
        factorLine(t, "Fluence:", generalNumber(c.Fluence, dec), generalNumber(c.Fluence_Err, dec),
                   generalNumber(c.Grid_Area, dec));
    else
        factorLine(t, "Zeta:", generalNumber(c.Zeta, dec), generalSingle(c.Zeta_Err, dec),
                   generalNumber(c.Grid_Area, dec));
    lineAtStart(t);
    // The activation line starts with a blank where the other method names its glass.
    t.text(activation ? " " : "Glass: ");
    t.text(c.Glass_Name);
    t.text("   Irrad. code: ");
    t.text(s.header.Sample_Irr_Code);
    if (activation) {
        t.text("   Lambda F:");
        t.number(generalNumber(c.Lambda_F, dec));
    } else {
        t.text("   RhoD:");
        t.number(generalNumber(c.Rho_D, dec));
        t.text("   Nd:");
        t.number(generalNumber(c.Nd, dec));
    }
    t.newLine();
}

void grainLine(ColumnText& t, const Grain_Record& g, int i, char dec) {
    const bool zeroTrack = g.Gr_Ns[i] < 1;  // a zero count is held as 1E-07
    // With "12" at edge 10, the number starts at column 8 and its 2 lands in column 10.
    t.numberRightAt(generalNumber(i, dec), kEdgeCrystal);
    // A zero-track grain shows 0 for Ns and for RhoS, age and error instead of its stored values.
    t.numberRightAt(zeroTrack ? std::string("0") : generalNumber(g.Gr_Ns[i], dec), kEdgeNs);
    t.numberRightAt(generalNumber(g.Gr_Ni[i], dec), kEdgeNi);
    t.tab(kAreaColumn);
    t.number(generalSingle(g.Gr_Area[i], dec));
    t.textRightAt(zeroTrack ? kZeroTrackValue : formatPattern(g.Gr_RhoS[i], "#.000", dec), kEdgeRhoS);
    t.textRightAt(formatPattern(g.Gr_RhoI[i], "#.000", dec), kEdgeRhoI);
    t.textRightAt(zeroTrack ? kZeroTrackValue : formatPattern(g.Gr_Age[i], "#.00", dec), kEdgeAge);
    t.textRightAt(zeroTrack ? kZeroTrackValue : formatPattern(g.Gr_Age_Err[i], "#.00", dec), kEdgeAgeErr);
    t.textRightAt(formatPattern(g.Gr_U[i], "#.000", dec), kEdgeU);
    t.newLine();
}

}  // namespace

std::vector<std::string> dataTableLines(const Adatok1& s, const std::string& today, char dec) {
    const std::string rule(kDataTableRuleLength, '-');
    ColumnText t;
    // Two newLine calls on an unstarted line give two empty lines above the title.
    t.newLine();
    t.newLine();

    lineAtStart(t);
    t.text(s.files.Data_File_Name);
    t.text("        ***  SARVEL DATA PRINT  ***        " + today);
    t.newLine();

    lineAtStart(t);
    t.text(rule);
    t.newLine();

    const Sample_Header& h = s.header;
    lineAtStart(t);
    t.text(h.Locality + "   " + h.Sample_Code + "   " + h.Petrography + "   " + h.Stratigraphy);
    t.newLine();

    lineAtStart(t);
    t.number(generalNumber(s.grains.N_Crystals, dec));
    t.text(s.calibration.Mineral_Name);
    t.text(" crystals   Sum. Ns:");
    // trunc drops any fractional part, so the sum prints as a whole count.
    t.number(generalNumber(std::trunc(s.stats.Sum_Ns), dec));
    t.text("   Sum. Ni:");
    t.number(generalNumber(s.stats.Sum_Ni, dec));
    t.newLine();

    calibrationLines(t, s, dec);

    // An empty line comes before the column heading.
    t.newLine();
    lineAtStart(t);
    t.text("Cryst  Ns    Ni     A    RhoS     RhoI     Age  +-  1s      Uran.");
    t.newLine();
    lineAtStart(t);
    t.text(rule);
    t.newLine();

    // At most kMaxGrains grain lines are written, whatever N_Crystals holds.
    const int n = std::min(s.grains.N_Crystals, kMaxGrains);
    for (int i = 1; i <= n; ++i) grainLine(t, s.grains, i, dec);
    // Every line above ended with newLine, so no unfinished line is added.
    return t.lines();
}

}  // namespace ft
