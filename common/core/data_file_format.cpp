/*
 * Reads and writes the sample data file through a FieldReader, which takes items by position and
 * throws ReadError on a bad item. parseDataFile resets its output, reads the count, locality and
 * sample code, and uses those two texts to choose the layout. The current layout is then read
 * again from item 1, while the older layout goes on from item 4 with the same reader.
 * composeDataFile writes only the current layout: a count-and-version line, a header line, a
 * calibration line, the headings and one line per written grain, each line padded to twelve items.
 * The model's grain arrays are indexed from 1.
 */
#include "common/core/data_file_format.h"

#include <algorithm>

#include "common/core/file_fields.h"
#include "platform/core/item_file.h"

namespace ft {

namespace {

// Every line of the current layout holds this many items. readCurrent skips by it and
// composeDataFile pads to it; a grain line is 3 counts plus 9 optional values.
constexpr int kItemsPerLine = 12;

const char* const kHeadings[kItemsPerLine] = {"Ns",     "Ni",     "Area",   "Cl(wt%)",
                                              "F(wt%)", "Dpar",   "Length", "Shape",
                                              "Colour", "Zoning", "Goodness", "Comment"};

// Zeta_Err is single precision; the fluence error of the activation method keeps the
// item's full value, so that a file read and saved again holds the same number.
void readZetaErr(FieldReader& r, DataFileContent& out) {
    out.Zeta_Err_Exact = r.numberOrEmpty();
    out.Zeta_Err = checkedSingle(out.Zeta_Err_Exact);
}

// Zeta (or fluence), its error, grid size and RhoD: numbers, or empty (read as 0;
// the zeta is kept empty).
void readCalibration(FieldReader& r, DataFileContent& out) {
    out.Zeta = r.numberOrEmpty();
    readZetaErr(r, out);
    out.Grid_Area = r.numberOrEmpty();
    out.Rho_D = r.numberOrEmpty();
}

void readCurrent(FieldReader& r, DataFileContent& out, bool headerOnly) {
    out.count = r.count(1, kMaxGrains);
    r.skip(kItemsPerLine - 1);
    Sample_Header& h = out.header;
    h.Locality = r.text();
    h.Sample_Code = r.text();
    h.Petrography = r.text();
    h.Stratigraphy = r.text();
    h.Sample_Irr_Code = r.text();
    h.Observer = r.text();
    h.Count_Date = r.text();
    h.Microscope = r.text();
    // These are the four blanks that pad the eight header texts to twelve.
    r.skip(4);
    readCalibration(r, out);
    out.Glass_Name = r.text();
    out.Mineral_Name = r.text();
    // Four calibration items and two names, plus these six blanks, make twelve.
    r.skip(6);
    r.skip(kItemsPerLine);  // headings
    if (headerOnly) return;
    // The grains are sized by the count just read. A file with fewer grain lines fails through the
    // reader's error instead of giving fewer grains.
    out.grains.resize(out.count);
    for (DataFileGrain& g : out.grains) {
        g.Ns = r.number();
        g.Ni = r.number();
        g.Area = r.single();
        // The nine optional values are in file order, the same order optionalParamsOf and
        // setOptionalParams use.
        for (Value& v : g.optional) v = r.value();
    }
}

// The older layout: the first three items (count, locality, sample code) are read.
void readOlder(FieldReader& r, DataFileContent& out, bool headerOnly) {
    // The same reader continues at item 4, just after the sample code that parseDataFile has
    // already read.
    Sample_Header& h = out.header;
    h.Petrography = r.text();
    h.Stratigraphy = r.text();
    h.Sample_Irr_Code = r.text();
    readCalibration(r, out);
    out.Glass_Name = r.text();
    out.Mineral_Name = r.text();
    if (headerOnly) return;
    out.grains.resize(out.count);
    for (DataFileGrain& g : out.grains) {
        g.Ns = r.number();
        g.Ni = r.number();
        g.Area = r.single();
    }
}

}  // namespace

// The array order matches kHeadings from Cl to Comment. setOptionalParams stores the same nine
// positions back at the same grain index.
OptionalParams optionalParamsOf(const Grain_Record& g, int i) {
    return {g.Gr_Cl[i],     g.Gr_F[i],       g.Gr_Dpar[i],     g.Gr_Length[i], g.Gr_Shape[i],
            g.Gr_Colour[i], g.Gr_Zoning[i],  g.Gr_Goodness[i], g.Gr_Comment[i]};
}

void setOptionalParams(Grain_Record& g, int i, const OptionalParams& p) {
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

bool parseDataFile(std::string content, DataFileContent& out, bool headerOnly) {
    // Cleared first, so fields the older layout never reads (observer, date, microscope, optional
    // values) stay at their defaults.
    out = DataFileContent{};
    try {
        // The layout is told by items 2 and 3 alone.
        FieldReader first(content);
        out.count = first.count(1, kMaxGrains);
        out.header.Locality = first.text();
        out.header.Sample_Code = first.text();
        // For example, a file starting "5", "", "3.3 SV version" is current. A file with an empty
        // locality but any other sample code is read as older.
        out.currentLayout = out.header.Locality.empty() && out.header.Sample_Code == kVersionText;
        if (out.currentLayout) {
            // A fresh reader restarts at item 1, because readCurrent walks the twelve-item lines
            // from their start.
            FieldReader again(std::move(content));
            readCurrent(again, out, headerOnly);
        } else {
            readOlder(first, out, headerOnly);
        }
    } catch (const FieldReader::ReadError&) {
        return false;
    }
    return true;
}

std::string composeDataFile(const Adatok1& a, bool selectedOnly) {
    const Grain_Record& g = a.grains;
    const Sample_Header& h = a.header;
    const Calibration_Record& c = a.calibration;
    // Clamping keeps both loops within 1..kMaxGrains; a negative N_Crystals writes no grains.
    const int n = std::clamp(g.N_Crystals, 0, kMaxGrains);
    // A grain is left out only when selectedOnly is set and its Reject_Flag is 1 or more.
    auto written = [&](int i) { return !selectedOnly || g.Reject_Flag[i] < 1; };
    int count = 0;
    for (int i = 1; i <= n; ++i) count += written(i) ? 1 : 0;

    ItemWriter w;
    w.number(count).text("").text(kVersionText);
    for (int k = 0; k < 9; ++k) w.text("");
    w.endLine();
    w.text(h.Locality).text(h.Sample_Code).text(h.Petrography).text(h.Stratigraphy);
    w.text(h.Sample_Irr_Code).text(h.Observer).text(h.Count_Date).text(h.Microscope);
    for (int k = 0; k < 4; ++k) w.text("");
    w.endLine();
    // For the activation method, the fluence and its error take the zeta's two places as full
    // numbers. The reader's exact error value lets this survive a read and save.
    if (c.Glass_Name == "Activation")
        w.number(c.Fluence).number(c.Fluence_Err);
    else
        w.numberOrEmpty(c.Zeta).single(c.Zeta_Err);
    w.number(c.Grid_Area).number(c.Rho_D).text(c.Glass_Name).text(c.Mineral_Name);
    for (int k = 0; k < 6; ++k) w.text("");
    w.endLine();
    for (const char* heading : kHeadings) w.text(heading);
    w.endLine();
    for (int i = 1; i <= n; ++i) {
        if (!written(i)) continue;
        // An Ns below 1, such as -1, is written as 0.
        w.number(g.Gr_Ns[i] < 1 ? 0.0 : g.Gr_Ns[i]).number(g.Gr_Ni[i]).single(g.Gr_Area[i]);
        for (const Value& v : optionalParamsOf(g, i)) w.value(v);
        w.endLine();
    }
    return w.content();
}

}  // namespace ft
