/*
 * Builds the sample data file's text and passes reading to the shared sample-file parser with this
 * program's grain limit. The written file has three header lines of twelve items each and a line
 * of twelve column headings. Then comes one line per written grain: Ns, Ni and area, followed by
 * the nine optional parameters.
 */
#include "sarvel/sample/core/data_file_format.h"

#include <algorithm>

#include "sarvel/sample/core/file_messages.h"
#include "platform/core/item_file.h"

namespace ft {

namespace {

constexpr int kItemsPerLine = 12;

const char* const kHeadings[kItemsPerLine] = {"Ns",     "Ni",     "Area",   "Cl(wt%)",
                                              "F(wt%)", "Dpar",   "Length", "Shape",
                                              "Colour", "Zoning", "Goodness", "Comment"};

}  // namespace

// The order must match the headings after Area: Cl, F, Dpar, Length, Shape, Colour, Zoning,
// Goodness, Comment.
OptionalParams optionalParamsOf(const Grain_Record& g, int i) {
    return {g.Gr_Cl[i],     g.Gr_F[i],       g.Gr_Dpar[i],     g.Gr_Length[i], g.Gr_Shape[i],
            g.Gr_Colour[i], g.Gr_Zoning[i],  g.Gr_Goodness[i], g.Gr_Comment[i]};
}

bool readsAsDataFile(std::string content, DataFileContent& out, bool headerOnly) {
    return parseSampleFile(std::move(content), out, kMaxGrains, headerOnly).ok();
}

std::string composeDataFile(const Adatok1& a, bool selectedOnly) {
    const Grain_Record& g = a.grains;
    const Sample_Header& h = a.header;
    const Calibration_Record& c = a.calibration;
    const int n = std::clamp(g.N_Crystals, 0, kMaxGrains);
    // The first line's count uses the same test as the grain rows, so the count always matches the
    // rows written.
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
    // An activation file stores the fluence and its error in the zeta slots, which is how
    // OpenDataFile reads them back.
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
        w.number(g.Gr_Ns[i] < 1 ? 0.0 : g.Gr_Ns[i]).number(g.Gr_Ni[i]).single(g.Gr_Area[i]);
        for (const Value& v : optionalParamsOf(g, i)) w.value(v);
        w.endLine();
    }
    return w.content();
}

}  // namespace ft
