/*
 * Reads a grain-age file into GrainAgeFileContent by position. parseGrainAgeFile first reads the
 * grain count and four header texts, which decide the layout, then passes one reader through
 * readLabelAndZeta, readLines3And4 and readRows in that order, each moving it past its own items.
 * All steps share one ParseStatus, setting its field (and readRows its grain) before each read, so
 * a ReadError thrown midway reports where reading stopped. Only after a full read are the count
 * limit, an empty file and negative values checked, in that order.
 */
#include "formats/core/grain_age_file.h"

#include "formats/core/negative_values.h"
#include "formats/core/typed_item_reader.h"

namespace ft {

namespace {

constexpr int kCurrentColumns = 18;
constexpr int kOlderColumns = 9;
constexpr int kLargestCount = 1000000000;  // beyond any limit; larger is unreadable

// A number where the caller keeps it; any item otherwise.
double numberIf(TypedItemReader& r, bool required) {
    // Where the caller keeps the label, an item that is not a number fails the read; otherwise the
    // item is still consumed and reads 0.
    if (required) return r.number();
    return r.item().number().value_or(0.0);
}

// The label, the zeta (or fluence) and its error: numbers, or empty as a composite
// writes them; the zeta is kept empty, the error reads 0.
void readLabelAndZeta(TypedItemReader& r, GrainAgeFileContent& out, ParseStatus& at) {
    at.field = "label";
    out.label = r.text();
    out.composite = out.label == kCompositeLabel;
    at.field = "Zeta";
    // One item between the zeta and its error is passed over unread.
    out.Zeta = r.numberOrEmpty();
    r.skip(1);
    at.field = "Zeta_Err";
    out.Zeta_Err_Exact = r.numberOrEmpty();
    // The error is narrowed to single precision, while the exact double is the one firstNegative
    // checks.
    out.Zeta_Err = checkedSingle(out.Zeta_Err_Exact);
    at.field = "Mineral_Name";
    out.Mineral_Name = r.text();
    if (out.currentLayout) {
        at.field = "header";
        out.header.Observer = r.text();
        out.header.Count_Date = r.text();
        out.header.Microscope = r.text();
    }
}

void readLines3And4(TypedItemReader& r, GrainAgeFileContent& out, const GrainAgeParseRules& rules,
                    ParseStatus& at) {
    // The composite flag set from the label picks which line-3-and-4 form is read.
    if (out.composite) {
        r.skip(1);
        at.field = "Comp_File_Count";
        // Without numberedGrains the file count is skipped and keeps its 0.
        if (rules.numberedGrains)
            out.Comp_File_Count = r.whole(0, rules.maxGrains);
        else
            r.skip(1);
        r.skip(2);
        out.Comp_Cryst_List = r.text();
        r.skip(3);
        at.field = "Nd";
        out.Nd = r.numberOrEmpty();
        out.Comp_File_List = r.text();
    } else {
        r.skip(1);
        at.field = "Sample_Irr_Code";
        out.header.Sample_Irr_Code = r.text();
        r.skip(1);
        at.field = "Rho_D";
        out.Rho_D = r.numberOrEmpty();
        out.Glass_Name = r.text();
        r.skip(1);
        at.field = "Grid_Area";
        out.Grid_Area = r.numberOrEmpty();
        r.skip(1);
        at.field = "Nd";
        out.Nd = r.numberOrEmpty();
    }
    at.field = "headings";
    // The heading line has one item per row column: the nine fixed ones, plus the nine optional
    // parameters in the current layout, giving 18 against 9.
    r.skip(out.currentLayout ? kCurrentColumns : kOlderColumns);
}

void readRows(TypedItemReader& r, GrainAgeFileContent& out, const GrainAgeParseRules& rules, ParseStatus& at) {
    // Reached only when count is at most maxGrains, and whole(0, ...) keeps it non-negative, so
    // the size is bounded.
    out.rows.resize(static_cast<std::size_t>(out.count));
    for (GrainAgeRow& g : out.rows) {
        ++at.grain;
        at.field = "Cryst";
        g.Gr_Label = numberIf(r, rules.numberedGrains);
        at.field = "Ns";
        g.Ns = r.number();
        at.field = "Ni";
        g.Ni = r.number();
        at.field = "Area";
        g.Area = r.single();
        at.field = "RhoS";
        g.RhoS = r.number();
        at.field = "RhoI";
        g.RhoI = r.number();
        at.field = "Age";
        g.Age = r.number();
        at.field = "Age_Err";
        g.Age_Err = r.number();
        at.field = "U";
        g.U = r.number();
        at.field = "optional parameters";
        if (out.currentLayout)
            for (Value& v : g.optional) v = r.value();
    }
    at.grain = 0;
}

ParseStatus firstNegative(const GrainAgeFileContent& f) {
    NegativeFinder n;
    // Header values are checked before the grains, so a negative zeta is named even when a grain
    // is also negative.
    n.check("Zeta", f.Zeta).check("Zeta_Err", f.Zeta_Err_Exact).check("Rho_D", f.Rho_D);
    n.check("Grid_Area", f.Grid_Area).check("Nd", f.Nd);
    return n.checkGrains(f.rows).status();
}

}  // namespace

ParseStatus parseGrainAgeFile(std::string content, GrainAgeFileContent& out, const GrainAgeParseRules& rules) {
    // Reset first, so nothing from an earlier parse survives a refused file.
    out = GrainAgeFileContent{};
    ParseStatus at;
    try {
        // content is not moved here, because the current layout reads it again from the start.
        TypedItemReader first(content);
        at.field = "grain count";
        out.count = first.whole(0, kLargestCount);
        at.field = "header";
        SampleHeaderTexts& h = out.header;
        h.Locality = first.text();
        h.Sample_Code = first.text();
        h.Stratigraphy = first.text();
        h.Petrography = first.text();
        // A current file opens with the count, "" and "3.3 SV version"; an older one has its
        // locality as item 2, so a non-empty item 2 means the older layout.
        out.currentLayout = h.Locality.empty() && h.Sample_Code == kVersionText;
        // In the older layout this reader gets an empty string and is never used.
        TypedItemReader again(out.currentLayout ? std::move(content) : std::string());
        TypedItemReader& r = out.currentLayout ? again : first;
        if (out.currentLayout) {
            // The reread passes over the count, the empty item and the version text; the real four
            // texts follow.
            r.skip(3);
            h.Locality = r.text();
            h.Sample_Code = r.text();
            h.Stratigraphy = r.text();
            h.Petrography = r.text();
        }
        readLabelAndZeta(r, out, at);
        readLines3And4(r, out, rules, at);
        // Above the limit the rows are skipped, and the count check below reports TooManyGrains,
        // e.g. count 350 against maxGrains 300.
        if (out.count <= rules.maxGrains) readRows(r, out, rules, at);
    } catch (const TypedItemReader::ReadError&) {
        // A refused file keeps no partial rows; the header fields read before the fault remain.
        out.rows.clear();
        at.fault = ParseFault::Unreadable;
        return at;
    }
    if (out.count > rules.maxGrains) return {ParseFault::TooManyGrains, "grain count", 0};
    if (out.count == 0) return {ParseFault::NoGrain, "grain count", 0};
    return firstNegative(out);
}

}  // namespace ft
