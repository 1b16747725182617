/*
 * Writes a sample as grain-age file text, and checks whether given text parses as one.
 * composeGrainAgeFile first checks Data_State, then writes through ItemWriter. It writes a first
 * line with the grain count and version, then three header lines whose form depends on whether the
 * sample is a composite and on the glass index. After them come the heading row and one line per
 * grain, from slot 1 up to the clamped count. Computed grain values pass through roundedTo, so the
 * file holds them at fixed decimals, while readsAsGrainAgeFile only reports whether the shared
 * parser succeeded.
 */
#include "sarvel/sample/core/grain_age_format.h"

#include <algorithm>
#include <cmath>

#include "sarvel/sample/core/file_messages.h"
#include "platform/core/item_file.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

// Matches the eighteen headings written as the table's heading row.
constexpr int kCurrentColumns = 18;

const char* const kHeadings[kCurrentColumns] = {
    "Cryst",   "Ns",      "Ni",     "Area",   "RhoS (e5)", "RhoI (e5)", "Age (Ma)", "+- 1s",   "U (ppm)",
    "Cl(wt%)", "F(wt%)", "Dpar",   "Length", "Shape",     "Colour",    "Zoning",   "Goodness", "Comment"};

}  // namespace

// Formats with a pattern of that many zero decimals and reads the text back. Three decimals give
// "0.000", so 2.34567 becomes 2.346; zero or negative decimals give "0" and a whole number.
double roundedTo(double value, int decimals) {
    // An infinite or undefined value reads back as 0 from its pattern text.
    const std::string pattern = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    return textToNumber(formatPattern(value, pattern));
}

bool readsAsGrainAgeFile(std::string content, GrainAgeFileContent& out) {
    // The parser gets kMaxGrains as its grain limit, and the result is reduced to success or
    // refusal.
    return parseGrainAgeFile(std::move(content), out, GrainAgeParseRules{kMaxGrains, true}).ok();
}

std::optional<std::string> composeGrainAgeFile(const Adatok1& a) {
    const Data_State_Code state = a.flags.Data_State;
    const bool composite = state == dataState::kComposite;
    // A composite passes whatever its code; any state outside kNothing..kTwoDataFiles writes
    // nothing.
    if (!composite && (state < dataState::kNothing || state > dataState::kTwoDataFiles)) return std::nullopt;

    const Grain_Record& g = a.grains;
    const Sample_Header& h = a.header;
    const Calibration_Record& c = a.calibration;
    const Composite_Info& ci = a.composite;
    // The clamp keeps the loop inside the grain arrays; a count of 0 writes only the header lines
    // and headings.
    const int n = std::clamp(g.N_Crystals, 0, kMaxGrains);

    ItemWriter w;
    w.number(n).text("").text(kVersionText);
    w.text(h.Locality).text(h.Sample_Code).text(h.Stratigraphy).text(h.Petrography).endLine();
    // Each branch fills the same three lines: file count, crystal list and file list for a
    // composite; fluence and lambda for activation; zeta, RhoD and Nd otherwise.
    if (composite) {
        w.text(kCompositeLabel).text("").text("").text("");
        w.text(c.Mineral_Name).text(h.Observer).text(h.Count_Date).text(h.Microscope).endLine();
        w.text("Files: ").number(ci.Comp_File_Count).text("").text("").text(ci.Comp_Cryst_List).endLine();
        w.text("").text("").text("Nd:").number(c.Nd).text(ci.Comp_File_List).endLine();
    } else if (c.Glass_Index == kActivationGlass) {
        w.text("Fluence:").number(c.Fluence).text("Fluence err.:").number(c.Fluence_Err);
        w.text(c.Mineral_Name).text(h.Observer).text(h.Count_Date).text(h.Microscope).endLine();
        w.text("Irrad.:").text(h.Sample_Irr_Code).text("Lambda F:").number(c.Lambda_F).text(c.Glass_Name).endLine();
        w.text("Grid Size:").number(c.Grid_Area).text("Lambda err.").number(c.Lambda_F_Err).endLine();
    } else {
        w.text("Zeta:").number(c.Zeta).text("Zeta err.:").single(c.Zeta_Err);
        w.text(c.Mineral_Name).text(h.Observer).text(h.Count_Date).text(h.Microscope).endLine();
        w.text("Irrad.:").text(h.Sample_Irr_Code).text("RhoD:").number(c.Rho_D).text(c.Glass_Name).endLine();
        w.text("Grid Size:").number(c.Grid_Area).text("Nd:").number(c.Nd).endLine();
    }
    for (const char* heading : kHeadings) w.text(heading);
    w.endLine();

    for (int i = 1; i <= n; ++i) {
        // A composite keeps each grain's stored label, while a sample numbers its grains 1 +
        // i/1000, so grain 12 is written as 1.012.
        w.number(composite ? g.Gr_Label[i] : 1 + i / 1000.0);
        // Ns is truncated to a whole count before writing, and Area goes out through single, like
        // Zeta_Err.
        w.number(std::trunc(g.Gr_Ns[i])).number(g.Gr_Ni[i]).single(g.Gr_Area[i]);
        w.number(roundedTo(g.Gr_RhoS[i], 3)).number(roundedTo(g.Gr_RhoI[i], 3));
        w.number(roundedTo(g.Gr_Age[i], 2)).number(roundedTo(g.Gr_Age_Err[i], 2));
        w.number(roundedTo(g.Gr_U[i], 2));
        for (const Value& v : optionalParamsOf(g, i)) w.value(v);
        w.endLine();
    }
    return w.content();
}

}  // namespace ft
