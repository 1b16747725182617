/*
 * Writes the sample as BINOMFIT grain text. composeBinomfitFile puts out a title line from the
 * header fields, a line with the negated RhoD followed by its relative error and the glass
 * uranium, a line with zeta and the grid area, and one row per grain. SaveBinomfitFile writes that
 * text and, only after a successful write, takes the data-file name from the dialog.
 */
#include "sarvel/exchange/core/binomfit_export.h"

#include <algorithm>
#include <cmath>

#include "sarvel/sample/core/file_messages.h"
#include "sarvel/exchange/core/export_file.h"
#include "platform/core/item_file.h"
#include "platform/core/units.h"

namespace ft {

namespace {

constexpr double kActivationRelErr = 100;   // percent
constexpr double kActivationGlassU = 10;    // ppm

}  // namespace

std::optional<std::string> composeBinomfitFile(const Adatok1& a) {
    const Sample_Header& h = a.header;
    const Calibration_Record& c = a.calibration;
    const Grain_Record& g = a.grains;
    // Any non-finite calibration value refuses the export rather than writing a number the reader
    // cannot take.
    if (c.Glass_Index < kFirstZetaGlass || c.Glass_Index > kActivationGlass) return std::nullopt;
    if (!std::isfinite(static_cast<double>(c.Zeta)) || !std::isfinite(c.Zeta_Err) || !std::isfinite(c.Rho_D) ||
        !std::isfinite(c.Grid_Area))
        return std::nullopt;
    ItemWriter w;
    w.text(h.Locality + "  " + h.Sample_Code + "  " + h.Petrography + "   " + h.Stratigraphy).endLine();
    // A negative RhoD tells the reader that the next item is a relative error in percent.
    w.number(-(c.Rho_D * kRhoDUnit));
    // The activation glass gets the fixed relative error and uranium above. The other glasses
    // derive the error from Nd: an Nd of 10000 gives 100 times the square root of 1/10000, that is
    // 1 percent.
    if (c.Glass_Index == kActivationGlass) {
        w.number(kActivationRelErr).number(kActivationGlassU);
    } else {
        if (!(c.Nd > 0)) return std::nullopt;
        w.number(100 * std::sqrt(1 / c.Nd)).number(a.settings.Glass_U[static_cast<std::size_t>(c.Glass_Index)]);
    }
    w.endLine();
    w.number(c.Zeta).single(c.Zeta_Err).number(c.Grid_Area / kSquareCmToUm2).endLine();
    // The count is clamped to 0..kMaxGrains so the 1-based loop stays inside the grain arrays; a
    // negative count writes no rows.
    const int n = std::clamp(g.N_Crystals, 0, kMaxGrains);
    for (int i = 1; i <= n; ++i) w.number(exportedNs(g.Gr_Ns[i])).number(g.Gr_Ni[i]).single(g.Gr_Area[i]).endLine();
    return w.content();
}

namespace ADATOK1 {

bool SaveBinomfitFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    if (!writeExportFile(port, path, composeBinomfitFile(a), std::string(kSaveErrorText))) return false;
    takeDataNameFromDialog(a, port);
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
