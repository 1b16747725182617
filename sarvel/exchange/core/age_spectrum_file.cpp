/*
 * Builds the age spectrum export as item text and writes it. composeAgeSpectrumFile writes an
 * identification and calibration block only for a glass index from 0 to kActivationGlass, then the
 * weighting line, the column titles and a zero row. It then writes kSpectrumFileRows rows read
 * from the spectrum model's arrays at indices scaled from the axis maximum. SaveAgeSpectrumFile
 * takes that maximum from the shown caption of "lblSpe3" and hands the optional text to
 * writeExportFile, which gets nothing to write when composing failed.
 */
#include "sarvel/exchange/core/age_spectrum_file.h"

#include <algorithm>
#include <cmath>

#include "sarvel/exchange/core/export_file.h"
#include "platform/core/item_file.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

constexpr int kGridEnd = 600;
const std::string kPlusMinus = " \xC2\xB1 ";

}  // namespace

std::optional<std::string> composeAgeSpectrumFile(const Adatok1& a, double axisMax) {
    const Calibration_Record& c = a.calibration;
    const Spectrum_Model& m = a.spectrum;
    const Spectrum_Options& o = a.speOptions;
    const int glass = c.Glass_Index;
    ItemWriter w;
    const std::string count = std::to_string(a.grains.N_Crystals) + " data";
    const std::string axis = generalNumber(axisMax) + " Ma";
    // For glass 0 only locality and standard deviation follow; for kActivationGlass fluence and
    // LambdaF are added; for the glasses between, zeta and RhoD are added. Any other index leaves
    // out the whole block.
    if (glass >= 0 && glass <= kActivationGlass) {
        w.text(count).text(axis).text(c.Mineral_Name);
        if (glass > 0) w.text(c.Glass_Name);
        w.endLine();
        w.text("Locality").text("St. dev.");
        if (glass == kActivationGlass) {
            w.text("Fluence").text("LambdaF");
        } else if (glass > 0) {
            w.text("Zeta").text("RhoD");
        }
        w.endLine();
        w.text(a.header.Locality).number(o.Spe_StDev);
        if (glass == kActivationGlass) {
            w.text(generalNumber(c.Fluence) + kPlusMinus + generalNumber(c.Fluence_Err)).number(c.Lambda_F);
        } else if (glass > 0) {
            w.text(generalNumber(c.Zeta) + kPlusMinus + generalSingle(c.Zeta_Err)).number(c.Rho_D);
        }
        w.endLine();
    }
    // Only Spe_Weighted equal to 1 counts as weighted. An incomplete set adds the count of grains
    // outside the range and, below, drops the cumulative column.
    std::string weighting = o.Spe_Weighted == 1 ? "WEIGHTED!  " : "Unweighted  ";
    if (m.Spe_Pct_False)
        weighting += "Incomplete data set, " + std::to_string(m.Spe_N_Outside) +
                     " grains over the range, cumulative percentage missing.";
    w.text(weighting).endLine();
    w.text("Ma").text("Absolute").text("Corrected").text("Cumulative").endLine();
    w.number(0).number(0).number(0).number(0).endLine();

    // The cumulative value at the last grid index is the total that each row's cumulative
    // percentage is divided by.
    const double total = m.Spe_Cum[kGridEnd];
    if (!(m.Spe_Scale_Max > 0) || (!m.Spe_Pct_False && total == 0)) return std::nullopt;
    for (int j = 1; j <= kSpectrumFileRows; ++j) {
        // The grid index is the floor of j times axisMax over Spe_Scale_Max, capped at kGridEnd.
        // With axisMax 200 and Spe_Scale_Max 200, row j reads index j, so row 1 is age 0.5 Ma at
        // index 1 and row 400 is 200 Ma at index 400.
        const double at = std::floor(j * axisMax / m.Spe_Scale_Max);
        if (!std::isfinite(at) || at < 0) return std::nullopt;
        const auto k = static_cast<std::size_t>(std::min(at, static_cast<double>(kGridEnd)));
        const double cumulative = m.Spe_Pct_False ? 0 : 100 * m.Spe_Cum[k] / total;
        if (!std::isfinite(m.Spe_Curve_Raw[k]) || !std::isfinite(m.Spe_Curve[k]) || !std::isfinite(cumulative))
            return std::nullopt;
        w.number(j * axisMax / kSpectrumFileRows).number(m.Spe_Curve_Raw[k]).number(m.Spe_Curve[k] / 2);
        if (!m.Spe_Pct_False) w.number(cumulative);
        w.endLine();
    }
    return w.content();
}

namespace ADATOK1 {

bool SaveAgeSpectrumFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    const double axisMax = textToNumber(port.caption("lblSpe3"));
    return writeExportFile(port, path, composeAgeSpectrumFile(a, axisMax), kAgeSpectrumErrorText);
}

}  // namespace ADATOK1

}  // namespace ft
