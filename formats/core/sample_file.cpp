#include "formats/core/sample_file.h"

#include "formats/core/negative_values.h"
#include "formats/core/typed_item_reader.h"

namespace ft {

namespace {

constexpr int kItemsPerLine = 12;
constexpr int kLargestCount = 1000000000;  // beyond any limit; larger is unreadable

// Zeta (or fluence), its error, grid size and RhoD: numbers, or empty (read as 0;
// the zeta is kept empty). Zeta_Err is single precision; the fluence error of the
// activation method keeps the item's full value, so that a file read and saved again
// holds the same number.
void readCalibration(TypedItemReader& r, SampleFileContent& out, ParseStatus& at) {
    at.field = "Zeta";
    out.Zeta = r.numberOrEmpty();
    at.field = "Zeta_Err";
    out.Zeta_Err_Exact = r.numberOrEmpty();
    out.Zeta_Err = checkedSingle(out.Zeta_Err_Exact);
    at.field = "Grid_Area";
    out.Grid_Area = r.numberOrEmpty();
    at.field = "Rho_D";
    out.Rho_D = r.numberOrEmpty();
    at.field = "Glass_Name";
    out.Glass_Name = r.text();
    at.field = "Mineral_Name";
    out.Mineral_Name = r.text();
}

void readGrains(TypedItemReader& r, SampleFileContent& out, bool optional, ParseStatus& at) {
    out.grains.resize(static_cast<std::size_t>(out.count));
    for (SampleFileGrain& g : out.grains) {
        ++at.grain;
        at.field = "Ns";
        g.Ns = r.number();
        at.field = "Ni";
        g.Ni = r.number();
        at.field = "Area";
        g.Area = r.single();
        at.field = "optional parameters";
        if (optional)
            for (Value& v : g.optional) v = r.value();
    }
    at.grain = 0;
}

void readCurrent(TypedItemReader& r, SampleFileContent& out, ParseStatus& at) {
    r.skip(kItemsPerLine);
    at.field = "header";
    SampleHeaderTexts& h = out.header;
    h.Locality = r.text();
    h.Sample_Code = r.text();
    h.Petrography = r.text();
    h.Stratigraphy = r.text();
    h.Sample_Irr_Code = r.text();
    h.Observer = r.text();
    h.Count_Date = r.text();
    h.Microscope = r.text();
    r.skip(4);
    readCalibration(r, out, at);
    r.skip(6);
    at.field = "headings";
    r.skip(kItemsPerLine);
}

// The older layout after its first three items (count, locality, sample code).
void readOlder(TypedItemReader& r, SampleFileContent& out, ParseStatus& at) {
    at.field = "header";
    SampleHeaderTexts& h = out.header;
    h.Petrography = r.text();
    h.Stratigraphy = r.text();
    h.Sample_Irr_Code = r.text();
    readCalibration(r, out, at);
}

ParseStatus firstNegative(const SampleFileContent& f) {
    NegativeFinder n;
    n.check("Zeta", f.Zeta).check("Zeta_Err", f.Zeta_Err_Exact).check("Grid_Area", f.Grid_Area).check("Rho_D", f.Rho_D);
    return n.checkGrains(f.grains).status();
}

}  // namespace

ParseStatus parseSampleFile(std::string content, SampleFileContent& out, int maxGrains, bool headerOnly) {
    out = SampleFileContent{};
    ParseStatus at;
    try {
        // The layout is told by items 2 and 3 alone.
        TypedItemReader first(content);
        at.field = "grain count";
        out.count = first.whole(0, kLargestCount);
        at.field = "header";
        out.header.Locality = first.text();
        out.header.Sample_Code = first.text();
        out.currentLayout = out.header.Locality.empty() && out.header.Sample_Code == kVersionText;
        if (out.currentLayout) {
            TypedItemReader again(std::move(content));
            readCurrent(again, out, at);
            if (!headerOnly && out.count <= maxGrains) readGrains(again, out, true, at);
        } else {
            readOlder(first, out, at);
            if (!headerOnly && out.count <= maxGrains) readGrains(first, out, false, at);
        }
    } catch (const TypedItemReader::ReadError&) {
        out.grains.clear();
        at.fault = ParseFault::Unreadable;
        return at;
    }
    if (out.count > maxGrains) return {ParseFault::TooManyGrains, "grain count", 0};
    if (out.count == 0) return {ParseFault::NoGrain, "grain count", 0};
    return firstNegative(out);
}

}  // namespace ft
