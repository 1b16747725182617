/*
 * Composes and saves three thermal-history export files from the loaded sample: a print-zone table
 * of counts, ages and kinetic parameter; an item file with header lines, grain records and length
 * records in two types; and a tab-separated file. Each compose function returns nullopt when a
 * count, age or calibration value it writes is not finite, and writeExportFile then shows that
 * writer's failure text. The completeness and proposed-name helpers serve the option dialogs. The
 * Save functions write first and only after success adjust the length angles and take the data
 * name again.
 */
#include "sarvel/exchange/core/thermal_exports.h"

#include <algorithm>
#include <cmath>

#include "sarvel/exchange/core/export_file.h"
#include "sarvel/exchange/core/print_form.h"
#include "platform/core/item_file.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"
#include "platform/core/units.h"

namespace ft {

namespace {

// Clamping keeps the loops inside the arrays: a negative count gives no iterations, and a larger
// one stops at kMaxGrains.
int grainCount(const Adatok1& a) { return std::clamp(a.grains.N_Crystals, 0, kMaxGrains); }
int trackCount(const Adatok1& a) { return std::clamp(a.lengths.N_Lengths, 0, kMaxGrains); }

// A kinPar of 1 selects Dpar; any other value selects Cl.
const Value& kinValue(const Grain_Record& g, int i, int kinPar) { return kinPar == 1 ? g.Gr_Dpar[i] : g.Gr_Cl[i]; }

// A grain without the value: nothing, or the empty text a file or the editor leaves.
bool missing(const Value& v) { return v.isEmpty() || (v.isText() && v.text().empty()); }

// A value in a printed line: a number in print form, a text unchanged, nothing as 0.
std::string printed(const Value& v) {
    // A missing value is written as " 0 ", so the zone columns stay filled.
    if (missing(v)) return printForm(0);
    if (v.isNumber()) return printForm(v.number());
    return v.text();
}

bool grainsComplete(const Adatok1& a, int kinPar) {
    // With no grains the loop does not run, and the set counts as complete.
    for (int i = 1; i <= grainCount(a); ++i)
        if (missing(kinValue(a.grains, i, kinPar))) return false;
    return true;
}

// An age as the L2 file writes it: rounded to "0.0#", then as a number.
double twoDecimals(double v) { return textToNumber(formatPattern(v, "0.0#")); }

// A value of the length data (held as text) in a record: a number bare, else quoted.
void lengthValue(ItemWriter& w, const std::string& s) {
    // Numeric text is written bare, any other text quoted, so a reader sees lengths and angles as
    // numbers where possible.
    if (isNumericText(s)) {
        w.number(textToNumber(s));
    } else {
        w.text(s);
    }
}

// Counts (and ages where the file holds them) that can be written as numbers.
bool grainsFinite(const Adatok1& a, bool withAges) {
    const Grain_Record& g = a.grains;
    for (int i = 1; i <= grainCount(a); ++i) {
        if (!std::isfinite(g.Gr_Ns[i]) || !std::isfinite(g.Gr_Ni[i])) return false;
        // Ages are checked only when the caller's file writes them.
        if (withAges && (!std::isfinite(g.Gr_Age[i]) || !std::isfinite(g.Gr_Age_Err[i]))) return false;
    }
    return true;
}

bool calibrationFinite(const Calibration_Record& c) {
    return std::isfinite(static_cast<double>(c.Zeta)) && std::isfinite(c.Zeta_Err) && std::isfinite(c.Rho_D) &&
           std::isfinite(c.Nd) && std::isfinite(c.Grid_Area);
}

// When n is at least the length, the result is empty instead of an out-of-range substr.
std::string dropLast(const std::string& s, std::size_t n) { return s.substr(0, s.size() - std::min(n, s.size())); }

// The comparison is case-sensitive, which is why callers list both the upper- and lower-case
// extensions.
bool endsWithAny(const std::string& s, std::initializer_list<const char*> tails) {
    for (const char* t : tails) {
        const std::string tail(t);
        if (s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> composeAFTSolveFile(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    // This file always writes ages, so they are always checked.
    if (!grainsFinite(a, true)) return std::nullopt;
    std::string out;
    for (int i = 1; i <= grainCount(a); ++i) {
        PrintZoneLine line;
        // Example: a first value " 5 " ends in column 3, so the next value starts at column 15.
        line.add(printForm(exportedNs(g.Gr_Ns[i])))
            .add(printForm(g.Gr_Ni[i]))
            .add(printForm(g.Gr_Age[i]))
            .add(printForm(g.Gr_Age_Err[i]))
            .add(printed(kinValue(g, i, a.exportOptions.AFTSolve_KinPar)));
        out += line.text() + kCrLf;
    }
    return out;
}

std::string aftInvCompleteness(const Adatok1& a, int kinPar) {
    // A track without a kinetic parameter also makes the set incomplete. An empty result means
    // complete.
    bool complete = grainsComplete(a, kinPar);
    for (int j = 1; j <= trackCount(a); ++j)
        if (a.lengths.Len_KinPar[j].empty()) complete = false;
    return complete ? std::string() : std::string(kIncompleteFlag);
}

std::string aftInvProposedName(const std::string& dataFileName, int type) {
    // Example: with type 1, "S.L1" drops 2 characters and becomes "S.L2", and "S.apa" drops 3 and
    // becomes "S.L2". Any other type gives "L1".
    const bool l = endsWithAny(dataFileName, {".L1", ".L2", ".l1", ".l2"});
    return dropLast(dataFileName, l ? 2 : 3) + (type == 1 ? "L2" : "L1");
}

std::optional<std::string> composeAFTInvFile(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    // Ages are checked only for type 1, the only type that writes them.
    if (!grainsFinite(a, a.exportOptions.AFTInv_Type == 1) || !calibrationFinite(a.calibration)) return std::nullopt;
    const Sample_Header& h = a.header;
    const Calibration_Record& c = a.calibration;
    const Export_Options& o = a.exportOptions;
    // An empty Scratch_Var counts as complete, and only then are the kinetic parameter items and
    // their headings written.
    const bool complete = o.Scratch_Var.empty();
    const bool l2 = o.AFTInv_Type == 1;
    std::string out = a.files.Data_File_Name + " ; " + a.files.Len_File_Name + " ; " + h.Locality + " ; " +
                      h.Sample_Code + " ; " + h.Petrography + " ;  " + h.Stratigraphy + kCrLf;
    out += h.Sample_Irr_Code + " ; " + h.Observer + " ; " + h.Count_Date + " ; " + h.Microscope + kCrLf;
    out += generalNumber(c.Zeta) + " ; " + generalSingle(c.Zeta_Err) + " ; " + generalNumber(c.Grid_Area) + " ; " +
           generalNumber(c.Rho_D) + " ; " + c.Glass_Name + " ; " + c.Mineral_Name + kCrLf;

    ItemWriter w;
    // Type 0 writes a calibration record before the grains; type 1 writes each grain's age and
    // error instead.
    if (!l2) {
        out += "* parameters for age calculation: zeta; zeta s.e.; rhoD; ND";
        out += kCrLf;
        w.number(c.Zeta).single(c.Zeta_Err).number(c.Rho_D).number(c.Nd).endLine();
        out += w.content();
        out += "* age/kinetic parameter data (NS; NI; kinpar)";
    } else {
        out += "* age/kinetic parameter data (NS, NI, age, age sigma, kinpar)";
    }
    out += kCrLf;
    for (int i = 1; i <= grainCount(a); ++i) {
        ItemWriter r;
        r.number(exportedNs(g.Gr_Ns[i])).number(g.Gr_Ni[i]);
        // Ages are rounded to two decimals by twoDecimals before they are written.
        if (l2) r.number(twoDecimals(g.Gr_Age[i])).number(twoDecimals(g.Gr_Age_Err[i]));
        if (complete) r.value(kinValue(g, i, o.AFTInv_KinPar));
        out += r.endLine().content();
    }
    out += complete ? "*length data (mean length (microns); angle to c-axis; kinpar)"
                    : "*length data (mean length (microns); angle to c-axis)";
    out += kCrLf;
    const Length_Data& d = a.lengths;
    for (int j = 1; j <= trackCount(a); ++j) {
        ItemWriter r;
        r.number(d.Len_Value[j]);
        // An empty angle is written as 0; SaveAFTInvFile stores the same 0 after a successful
        // write.
        lengthValue(r, d.Len_Angle[j].empty() ? std::string("0") : d.Len_Angle[j]);
        if (complete) lengthValue(r, d.Len_KinPar[j]);
        out += r.endLine().content();
    }
    return out;
}

std::string heftyCompleteness(const Adatok1& a, int kinPar) {
    return grainsComplete(a, kinPar) ? std::string() : std::string(kIncompleteFlag);
}

std::string heftyProposedName(const std::string& dataFileName) {
    // Example: "s.apa" gives "s-for-HeFTy.txt". A name shorter than 4 characters is kept whole, so
    // "ab" gives "ab-for-HeFTy.txt".
    constexpr std::size_t kExtension = 4;  // ".apa"
    const std::string base = dataFileName.size() < kExtension ? dataFileName : dropLast(dataFileName, kExtension);
    return base + "-for-HeFTy.txt";
}

std::optional<std::string> composeHeFTyFile(const Adatok1& a) {
    const Grain_Record& g = a.grains;
    if (!grainsFinite(a, false) || !calibrationFinite(a.calibration)) return std::nullopt;
    const Sample_Header& h = a.header;
    const Calibration_Record& c = a.calibration;
    const int kinPar = a.exportOptions.HeFTy_KinPar;
    std::string out = a.files.Data_File_Name + kCrLf;
    out += "Locality: " + h.Locality + "  " + h.Sample_Code + kCrLf;
    out += h.Petrography + "  " + h.Stratigraphy + kCrLf;
    out += "Zeta: Traditional";
    out += kCrLf;
    // The bytes of this heading go through toWindows1252 when the file is written.
    out += "zeta\tsig zeta\trho-d (N/cm\xC2\xB2)\tNd";
    out += kCrLf;
    // Only this file scales Rho_D by kRhoDUnit; the item file writes it as held.
    out += printForm(c.Zeta) + "\t" + printFormSingle(c.Zeta_Err) + "\t" + printForm(c.Rho_D * kRhoDUnit) + "\t" +
           printForm(c.Nd) + kCrLf;
    // The column heading follows the same kinPar choice as kinValue, so 1 means Dpar and anything
    // else Cl.
    out += kinPar == 1 ? "Ns\tNi\tDpar" : "Ns\tNi\tCl(wt%)";
    out += kCrLf;
    for (int i = 1; i <= grainCount(a); ++i)
        out += printForm(exportedNs(g.Gr_Ns[i])) + "\t" + printForm(g.Gr_Ni[i]) + "\t" +
               printed(kinValue(g, i, kinPar)) + kCrLf;
    return out;
}

namespace ADATOK1 {

bool SaveAFTSolveFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    // On a refused or failed write the data name is left as it was.
    if (!writeExportFile(port, path, composeAFTSolveFile(a), kAFTSolveErrorText)) return false;
    takeDataNameFromDialog(a, port);
    return true;
}

bool SaveAFTInvFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    if (!writeExportFile(port, path, composeAFTInvFile(a), kAFTInvErrorText)) return false;
    // Empty angles are filled with 0 only after a successful write, matching what the file holds.
    for (int j = 1; j <= trackCount(a); ++j)
        if (a.lengths.Len_Angle[j].empty()) a.lengths.Len_Angle[j] = "0";
    takeDataNameFromDialog(a, port);
    return true;
}

bool SaveHeFTyFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    // The path is stored before the write, so it is kept even when the overwrite is declined or
    // the write fails.
    a.exportOptions.HeFTy_File_Name = path;
    if (!writeExportFile(port, path, composeHeFTyFile(a), kHeFTyErrorText)) return false;
    takeDataNameFromDialog(a, port);
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
