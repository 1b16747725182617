/*
 * Builds the tab-separated clipboard texts from the model data and the window's captions. The
 * heading and the result line share one column order: file, locality, crystal count, the user's
 * parameters from the boxes, method and model, then the fitted parameters from the panel's current
 * column and four statistics. The four extra share, mean and spread columns appear only with three
 * components. The two tables read the sorted ages, or a 0..400 grid, plus the model vectors passed
 * in, and leave a field empty where a vector is too short.
 */
#include "qualto/windows/core/result_texts.h"

#include "qualto/data/core/number_boxes.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr const char* kStatPattern = "#.###";
constexpr int kSpectrumGridEnd = 400;  // grid point of the axis maximum

// The caption is passed through textToNumber and generalNumber, so the field carries the general
// number form rather than the displayed rounding.
std::string boxNumber(const QtoWindowPort& port, const char* control) {
    const std::string caption = port.caption(control);
    if (caption == kNotANumberText) return caption;  // a value that was no number stays one
    return generalNumber(textToNumber(caption));
}

// Every field, the last one included, ends with a TAB; this is what the heading and result lines
// need.
void field(std::string& out, const std::string& value) {
    out += value;
    out += '\t';
}

// An index past the end gives an empty field instead of reading out of range.
std::string element(const std::vector<double>& v, std::size_t i) {
    return i < v.size() ? generalNumber(v[i]) : std::string();
}

}  // namespace

std::string resultHeadingLine(const QtoData& d) {
    const bool three = d.mixture.Comp_Number == 3;
    std::string out;
    for (const char* h : {"File name", "Locality", "Crystal", "M1 -Pu", "SD1 -Pu", "%C1 -Pu", "M2 -Pu", "SD2 -Pu"})
        field(out, h);
    if (three)
        for (const char* h : {"%C2 -Pu", "M3 -Pu", "SD3 -Pu", "%C3 -Pu"}) field(out, h);
    for (const char* h : {"Method", "Model", "M1 /Ps", "SD1 /Ps", "%C1 /Ps", "M2 /Ps", "SD2 /Ps"}) field(out, h);
    if (three)
        for (const char* h : {"%C2 /Ps", "M3 /Ps", "SD3 /Ps", "%C3 /Ps"}) field(out, h);
    for (const char* h : {"RMS", "W1", "W2", "K-S"}) field(out, h);
    return out;
}

std::string resultLine(const QtoData& d, const QtoWindowPort& port, const ShownStatistics& s) {
    std::string out;
    field(out, d.files.Data_File_Name);
    field(out, d.header.Locality);
    // The crystal column counts N_Accepted, not N_Crystals.
    field(out, generalNumber(d.ages.N_Accepted));
    for (const char* c : {"txtMean1", "txtSD1", "txtPercent", "txtMean2", "txtSD2"}) field(out, boxNumber(port, c));
    if (d.mixture.Comp_Number == 3)
        for (const char* c : {"txtPercent2", "txtMean3", "txtSD3", "txtPercent3"}) field(out, boxNumber(port, c));
    field(out, d.fit.Fit_Name);
    field(out, port.caption("lbl_Dist"));
    for (const char* c : {"lblSIMP1m", "lblSIMP1sd", "lblSIMPperc", "lblSIMP2m", "lblSIMP2sd"})
        field(out, boxNumber(port, c));
    if (d.mixture.Comp_Number == 3)
        for (const char* c : {"lblSIMP2perc", "lblSIMP3m", "lblSIMP3sd", "lblSIMP3perc"}) field(out, boxNumber(port, c));
    // The statistics come from the caller's ShownStatistics, rounded to three decimals, not from
    // the panel's labels.
    for (double v : {s.Stat_RMS, s.Stat_W1, s.Stat_W2, s.Stat_KS_P}) field(out, boxedPattern(v, kStatPattern, kMisfitDigits));
    return out;
}

std::string resultTextWithHeading(const QtoData& d, const QtoWindowPort& port, const ShownStatistics& s) {
    return resultHeadingLine(d) + '\r' + resultLine(d, port, s);
}

std::string cumulativeTableText(const QtoData& d, const std::vector<double>& cdfUser,
                                const std::vector<double>& cdfSimplex) {
    // The first heading is written with a closing brace; spreadsheets of the users
    // already read it so.
    std::string out = "Age [Ma}\tData\tUser Defined\tSimplex\r";
    // Age_Sorted is read from index 1, so rows run 1..n. The second field is the empirical
    // fraction; for example, row 3 of 12 gives 0.25.
    const int n = d.ages.N_Crystals;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out += generalNumber(d.ages.Age_Sorted[k]) + '\t' + generalNumber(static_cast<double>(i) / n) + '\t' +
               element(cdfUser, k) + '\t' + element(cdfSimplex, k) + '\r';
    }
    return out;
}

std::string userSpectrumText(const QtoWindowPort& port, const std::vector<double>& speUser1,
                             const std::vector<double>& speUser2, const std::vector<double>& speUser3) {
    auto head = [&](const char* title, const char* mean, const char* sd) {
        // Each heading is made of the title, the mean box, the escaped separator, the s.d. box and
        // "Ma".
        return std::string(title) + boxNumber(port, mean) + " \xC2\xB1 " + boxNumber(port, sd) + " Ma";
    };
    std::string out = "Age [Ma]\t" + head("Comp I.  ", "txtMean1", "txtSD1") + '\t' +
                      head("Comp II.  ", "txtMean2", "txtSD2") + '\t' + head("Comp III.  ", "txtMean3", "txtSD3") +
                      '\r';
    const double max = textToNumber(port.caption("lblMax"));
    // Grid point i lies at i/400 of lblMax. With lblMax at 200, point 100 is 50 Ma and point 400
    // is 200 Ma.
    for (int i = 0; i <= kSpectrumGridEnd; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out += generalNumber(static_cast<double>(i) / kSpectrumGridEnd * max) + '\t' + element(speUser1, k) + '\t' +
               element(speUser2, k) + '\t' + element(speUser3, k) + '\r';
    }
    return out;
}

}  // namespace ft::qto
