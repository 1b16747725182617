/*
 * Fills the main window's result panel, the lblWhat and lblData labels, from a loaded sample, and
 * reports whether it reached the end. writeResultPanel writes the description, counts, densities,
 * ratios, ages and statistics in turn. It then calls calibration and distinctionLegend, which also
 * rename row captions and show or hide the legend frames. Non-finite numbers become empty captions
 * through panelNumber and asText. An early return leaves every later caption as the previous call
 * left it.
 */
#include "sarvel/main_window/core/result_panel.h"

#include <cmath>

#include "sarvel/sample/core/age_equation.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {

// Where the legend of a distinction by property is moved to (twips): under the result
// frame, clear of the radial plot's frame right of it.
constexpr double kFramePropLeft = 60;
constexpr double kFramePropTop = 6852;
// lblMuticsak2 shows only the first 8 characters of the property name.
constexpr std::size_t kPropertyCaptionChars = 8;

std::string data(int index) { return elementName("lblData", index); }
std::string dataName(int index) { return elementName("lblDataName", index); }

// A value in its plain text form; "" when it is not finite.
std::string asText(double v) { return std::isfinite(v) ? generalNumber(v) : std::string(); }
std::string asText(float v) { return std::isfinite(v) ? generalSingle(v) : std::string(); }

// The date row shows the date the caller passes in, not one read from the sample.
void description(const Adatok1& d, MainWindowPort& port, const CalendarDate& today) {
    port.setCaption("lblWhat(0)", d.files.Data_File_Name);
    port.setCaption("lblWhat(1)", d.header.Locality);
    port.setCaption("lblWhat(2)", d.header.Sample_Code);
    port.setCaption("lblWhat(3)", d.header.Petrography);
    port.setCaption("lblWhat(4)", d.header.Stratigraphy);
    port.setCaption("lblWhat(5)", formatDate(today.year, today.month, today.day));
}

void calibration(const Adatok1& d, MainWindowPort& port) {
    const Calibration_Record& c = d.calibration;
    // The two methods share rows: for zeta, data(13) and data(19) hold RhoD and Nd; for
    // activation, they hold the fluence error and the fluence; the row captions change to match.
    switch (ageMethodFor(c.Glass_Index)) {
    case AgeMethod::Zeta:
        // The row name at index 12 is hidden only for zeta, yet data(12) still receives the
        // irradiation code from writeResultPanel.
        port.setVisible(dataName(12), false);
        port.setCaption(dataName(13), kIrrCodeGlassCaption);
        port.setCaption(dataName(16), kZetaCaption);
        port.setCaption(dataName(18), kNdRhoDCaption);
        port.setCaption(data(19), asText(c.Nd));
        port.setCaption(data(13), asText(c.Rho_D));
        port.setCaption(data(17), asText(c.Zeta) + kPlusMinus + asText(c.Zeta_Err));
        break;
    case AgeMethod::Activation:
        port.setVisible(dataName(12), true);
        port.setCaption(dataName(13), kIrrCodeCaption);
        port.setCaption(dataName(16), kLambdaFCaption);
        port.setCaption(dataName(18), kFluenceCaption);
        port.setCaption(data(19), asText(c.Fluence));
        port.setCaption(data(13), asText(c.Fluence_Err));
        port.setCaption(data(17), asText(c.Lambda_F) + kPlusMinus + asText(c.Lambda_F_Err));
        break;
    case AgeMethod::None: break;  // composite data: the calibration rows stay as they are
    }
}

void distinctionLegend(const Adatok1& d, MainWindowPort& port) {
    const XY_Distinction_Rule& r = d.xyRule;
    switch (r.XY_Distinction) {
    case 1:
        port.setVisible("frameDist", true);
        port.setCaption("lblMuticsak", r.XY_Distinct_Par);
        port.setCaption("lblMutiMennyi", asText(r.XY_Cut_Value));
        port.setVisible("frameProp", false);
        break;
    case 2:
        port.setVisible("frameDist", false);
        port.setLeft("frameProp", kFramePropLeft);
        port.setTop("frameProp", kFramePropTop);
        port.setCaption("lblMuticsak2", r.XY_Distinct_Prop.substr(0, kPropertyCaptionChars));
        port.setCaption("lblMicsoda", r.XY_Distinct_Value);
        // XY_Rest_Mode 0 shows lblRizsa(3), mode 2 shows lblRizsa(5), and any other value hides
        // both.
        port.setVisible("lblRizsa(3)", d.xyOptions.XY_Rest_Mode == 0);
        port.setVisible("lblRizsa(5)", d.xyOptions.XY_Rest_Mode == 2);
        port.setVisible("frameProp", true);
        break;
    default:
        port.setVisible("frameDist", false);
        port.setVisible("frameProp", false);
        break;
    }
}

}  // namespace

std::string panelNumber(double value, const char* pattern) {
    // NaN or infinity gives an empty caption instead of a formatted number.
    return std::isfinite(value) ? formatPattern(value, pattern) : std::string();
}

std::string panelValue(const Value& v, const char* pattern) {
    // Texts and empty values go through toText without a pattern.
    return v.isNumber() ? panelNumber(v.number(), pattern) : v.toText();
}

bool writeResultPanel(const Adatok1& d, MainWindowPort& port, const CalendarDate& today,
                      bool showRegression) {
    const Grain_Record& g = d.grains;
    const Sample_Stats& s = d.stats;
    const Age_Statistics& a = d.ages;
    const XY_Plot_Data& xy = d.xyData;

    description(d, port, today);

    // The plain crystal count is written first and replaced when grains were rejected, e.g. 28
    // accepted of 30 gives "28 (30)".
    port.setCaption(data(0), std::to_string(g.N_Crystals));
    if (g.N_Crystals > g.N_Accepted)
        port.setCaption(data(0), std::to_string(g.N_Accepted) + " (" + std::to_string(g.N_Crystals) + ")");
    port.setCaption(data(1), panelNumber(s.Sum_Area, "#"));
    // The sums are floored here, while the clipboard copy rounds them.
    port.setCaption(data(2), asText(std::floor(s.Sum_Ns)));
    port.setCaption(data(3), asText(std::floor(s.Sum_Ni)));
    port.setCaption(data(4), panelNumber(s.Pooled_RhoS, "0.0##"));
    port.setCaption(data(5), panelNumber(static_cast<double>(s.Pooled_RhoI), "0.0##"));
    port.setCaption(data(6), panelNumber(a.Pooled_Ratio, "0.0##"));
    port.setCaption(data(7), panelNumber(a.Mean_Ratio, "0.0##"));
    // A Central_Eta of 1 would make eta / (1 - eta) divide by zero, so the function returns false
    // here, leaving row 8 onward, the calibration rows and the legend unchanged; otherwise eta 0.2
    // gives 0.25.
    if (a.Central_Eta == 1) return false;
    port.setCaption(data(8), panelNumber(a.Central_Eta / (1 - a.Central_Eta), "0.0##"));
    port.setCaption(data(26), panelNumber(a.WMean_Ratio, "0.0##"));
    // With showRegression false the three regression rows are blanked rather than left as they
    // were.
    port.setCaption(data(9), showRegression ? panelNumber(xy.XY_Regr_A, "0.0##") : "");
    port.setCaption(data(10), showRegression ? panelNumber(xy.XY_Regr_B, "0.0##") : "");
    port.setCaption(data(11), showRegression ? panelNumber(xy.XY_Regr_R, "0.0#") : "");
    port.setCaption(data(12), d.header.Sample_Irr_Code);
    port.setCaption(data(14), panelValue(a.Chi_Square, "0.0#"));
    port.setCaption(data(15), panelValue(a.Chi_Prob, "0.0#"));
    // The "(±" text is written even when both numbers come out blank.
    port.setCaption(data(16), panelNumber(s.Mean_U, "0.0#") + "     (±  " + panelNumber(s.U_Rel_SD, "0") + " %)");
    port.setCaption(data(18), d.calibration.Glass_Name);

    port.setCaption(data(20), panelNumber(a.Pooled_Age, "0.0"));
    port.setCaption(data(22), panelNumber(a.Mean_Age, "0.0"));
    port.setCaption(data(24), panelNumber(a.Central_Age, "0.0"));
    port.setCaption(data(28), panelNumber(a.Weighted_Age_1, "0.0"));
    port.setCaption(data(21), panelNumber(a.Pooled_Age_Err, "0.0"));
    port.setCaption(data(23), panelValue(a.Mean_Age_Err, "0.0"));
    port.setCaption(data(25), panelNumber(a.Central_Age_Err, "0.0"));
    port.setCaption(data(29), panelNumber(a.Weighted_Age_1_Err, "0.0"));
    port.setCaption(data(30), panelNumber(a.Weighted_Age_2, "0.0"));

    port.setCaption(data(38), panelNumber(a.Dispersion, "0.00"));
    port.setCaption(data(39), a.Goodness_Mean.toText());
    // Without positive weights the second weighted ratio keeps the text it had.
    if (a.Sum_W_Ratio > 0 && a.Sum_W > 0) port.setCaption(data(31), panelNumber(a.Sum_W_Ratio / a.Sum_W, "0.00"));
    port.setCaption(data(27), panelValue(a.Kurtosis, "0.00"));
    port.setCaption(data(32), panelValue(a.Skewness, "0.00"));

    calibration(d, port);
    distinctionLegend(d, port);
    return true;
}

}  // namespace ft
