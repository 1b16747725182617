/*
 * Builds the TAB-separated clipboard text of the result copy commands from the loaded sample.
 * copyHeadingFields and copyDataFields produce parallel lists for the same layout, field for
 * field, and resultCopyText joins them through joinFields with the heading first. Numbers use the
 * caller's decimal separator. The full layout's four calibration fields depend on the glass
 * index's age method, and they stay empty when there is none.
 */
#include "sarvel/main_window/core/result_copy.h"

#include <cmath>

#include "sarvel/sample/core/age_equation.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {

constexpr const char* kPlusMinus = "\xC2\xB1";  // "±" in UTF-8
constexpr char kTab = '\t';
constexpr char kHeadingEnd = '\r';  // a CR alone, no LF

// A result that may hold a text (a failed chi-square) or nothing (a value not defined
// for the sample): the pattern applies to numbers only.
std::string resultText(const Value& v, const char* pattern, char dec) {
    // A text such as a failed chi-square passes through unformatted; a Value holding neither text
    // nor number gives an empty field.
    if (v.isText()) return v.text();
    if (v.isNumber()) return formatPattern(v.number(), pattern, dec);
    return {};
}

std::string bracketed(const std::string& s) { return "[" + s + "]"; }

// Both calibration helpers switch on the same ageMethodFor result, which keeps heading and data
// columns aligned.
void appendCalibrationHeadings(std::vector<std::string>& f, short glassIndex) {
    switch (ageMethodFor(glassIndex)) {
    case AgeMethod::Zeta:
        f.insert(f.end(), {"Zeta", "Zeta err.", "U glass", "Irrad. code"});
        break;
    case AgeMethod::Activation:
        f.insert(f.end(), {"Fluence", "Fluence err.", "Lambda F", "Irrad. code"});
        break;
    case AgeMethod::None:
        // No calibration (a composite grain-age set): four empty fields keep the
        // heading and the data line at the same length.
        f.insert(f.end(), 4, std::string());
        break;
    }
}

void appendCalibrationValues(std::vector<std::string>& f, const Adatok1& s, char dec) {
    const Calibration_Record& c = s.calibration;
    switch (ageMethodFor(c.Glass_Index)) {
    case AgeMethod::Zeta:
        f.insert(f.end(), {generalNumber(c.Zeta, dec), generalSingle(c.Zeta_Err, dec), c.Glass_Name,
                           s.header.Sample_Irr_Code});
        break;
    case AgeMethod::Activation:
        f.insert(f.end(), {generalNumber(c.Fluence, dec), generalNumber(c.Fluence_Err, dec),
                           generalNumber(c.Lambda_F, dec), s.header.Sample_Irr_Code});
        break;
    case AgeMethod::None:
        f.insert(f.end(), 4, std::string());
        break;
    }
}

// Each field gets its own TAB, so an empty list gives "" and the fields "a" and "b" give "a\tb\t".
std::string joinFields(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& f : fields) {
        out += f;
        out += kTab;
    }
    return out;
}

}  // namespace

std::string wholeTrackCount(double sum, char decimalSeparator) {
    // std::round goes to the nearest whole count, so a sum slightly above or below a whole number
    // shows as that number.
    return generalNumber(std::round(sum), decimalSeparator);
}

std::vector<std::string> copyHeadingFields(const Adatok1& s, CopyLayout layout) {
    // The selected layout has no calibration block and brackets its track counts in the data line.
    if (layout == CopyLayout::Selected)
        return {"File name", "Locality",      "Code",       "Stratigraphy", "Petrography", "Crystal",
                "RhoS",      "[Ns]",          "RhoI",       "[Ni]",         "RhoD",        "[Nd]",
                "Chi-sq. P (%)", "Dispersion", "Central Age", kPlusMinus,   "1s"};

    // The full layout starts with two empty columns in both lines, so headings and data stay in
    // step.
    std::vector<std::string> f{"", "", "File name", "Locality", "Code", "Stratigraphy", "Petrography",
                               "Observer", "Microscope", "Count Date"};
    appendCalibrationHeadings(f, s.calibration.Glass_Index);
    f.insert(f.end(), {"Grid size", "Crystal", "RhoS", "(Ns)", "RhoI", "(Ni)", "RhoD", "(Nd)", "Chi-sq. P (%)",
                       "Dispersion", "Pooled Age", "+- 1s", "Mean Age", "+- 1s", "Central Age", "+- 1s", "Uran.",
                       "U rel %", "Kurtosis", "Skewness"});
    return f;
}

std::vector<std::string> copyDataFields(const Adatok1& s, CopyLayout layout, char dec) {
    const Sample_Header& h = s.header;
    const Calibration_Record& c = s.calibration;
    const Sample_Stats& st = s.stats;
    const Age_Statistics& a = s.ages;
    // Each number is formatted once here and shared by both layouts.
    const std::string crystals = generalNumber(s.grains.N_Accepted, dec);
    const std::string rhoS = formatPattern(st.Pooled_RhoS, "0.0##", dec);
    const std::string rhoI = formatPattern(static_cast<double>(st.Pooled_RhoI), "0.0##", dec);
    const std::string sumNs = wholeTrackCount(st.Sum_Ns, dec);
    const std::string sumNi = wholeTrackCount(st.Sum_Ni, dec);
    const std::string rhoD = generalNumber(c.Rho_D, dec);
    const std::string nd = generalNumber(c.Nd, dec);
    // Chi_Prob, Mean_Age_Err, Kurtosis and Skewness go through resultText because they may hold a
    // text or nothing rather than a number.
    const std::string chiProb = resultText(a.Chi_Prob, "0.0#", dec);
    const std::string dispersion = formatPattern(a.Dispersion, "0.00", dec);
    const std::string central = formatPattern(a.Central_Age, "0.0", dec);
    const std::string centralErr = formatPattern(a.Central_Age_Err, "0.0", dec);

    // Example: a summed Ns of 75 appears as "[75]" under the "[Ns]" heading.
    if (layout == CopyLayout::Selected)
        return {s.files.Data_File_Name, h.Locality, h.Sample_Code, h.Stratigraphy, h.Petrography, crystals,
                rhoS, bracketed(sumNs), rhoI, bracketed(sumNi), rhoD, bracketed(nd), chiProb, dispersion, central,
                kPlusMinus, centralErr};

    std::vector<std::string> f{"", "", s.files.Data_File_Name, h.Locality, h.Sample_Code, h.Stratigraphy,
                               h.Petrography, h.Observer, h.Microscope, h.Count_Date};
    appendCalibrationValues(f, s, dec);
    // Here the track counts appear without brackets, under the "(Ns)" and "(Ni)" headings.
    f.insert(f.end(), {generalNumber(c.Grid_Area, dec), crystals, rhoS, sumNs, rhoI, sumNi, rhoD, nd, chiProb,
                       dispersion, formatPattern(a.Pooled_Age, "0.0", dec),
                       formatPattern(a.Pooled_Age_Err, "0.0", dec), formatPattern(a.Mean_Age, "0.0", dec),
                       resultText(a.Mean_Age_Err, "0.0", dec), central, centralErr,
                       formatPattern(st.Mean_U, "0.0#", dec), formatPattern(st.U_Rel_SD, "0", dec),
                       resultText(a.Kurtosis, "0.00", dec), resultText(a.Skewness, "0.00", dec)});
    return f;
}

std::string resultCopyText(const Adatok1& s, CopyLayout layout, bool withHeading, char decimalSeparator) {
    std::string text;
    if (withHeading) {
        text = joinFields(copyHeadingFields(s, layout));
        // The CR follows the heading's trailing TAB, and the data line starts right after it.
        text += kHeadingEnd;
    }
    text += joinFields(copyDataFields(s, layout, decimalSeparator));
    return text;
}

}  // namespace ft
