#include "decomposition/core/binomfit_reader.h"

#include <cmath>
#include <limits>

#include "decomposition/core/close_all.h"
#include "decomposition/core/end_of_load.h"
#include "decomposition/core/menu_states.h"
#include "decomposition/core/negative_values.h"
#include "decomposition/core/startup.h"
#include "grain_tools/core/nd_from_relative_error.h"
#include "platform/core/atomic_file.h"
#include "platform/core/item_file.h"
#include "platform/core/windows1252.h"

namespace ft::qto {

namespace {

constexpr double kRhoDUnit = 100000;  // tracks/cm2 in the model's 1e5 tracks/cm2
constexpr double kSquareCmToUm2 = 1e8;
constexpr short kZircon = 2;
constexpr short kPreferredGlass = 4;

struct ReadError {};
struct TooManyRows {};

double number(ItemReader& r) {
    const auto item = r.next();
    if (!item) throw ReadError{};
    const auto v = item->number();
    if (!v) throw ReadError{};
    return *v;
}

float single(double v) {
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw ReadError{};
    return static_cast<float>(v);
}

// The title runs up to and including the first line feed and loses its last two
// characters: normally CR LF, the last title character after a bare LF.
std::string cutTitle(const std::string& content, std::size_t& rest) {
    const std::size_t lf = content.find('\n');
    if (lf == std::string::npos || lf < 1) throw ReadError{};
    rest = lf + 1;
    return content.substr(0, lf - 1);
}

}  // namespace

ReadStatus parseBinomfitFile(std::string content, BinomfitFileContent& out) {
    BinomfitFileContent c;
    try {
        std::size_t rest = 0;
        c.title = cutTitle(content, rest);
        ItemReader r(content.substr(rest));
        // Comment lines; the first other character already belongs to the RhoD item.
        while (r.peek() == ';') c.comment = r.line()->substr(1);
        c.Rho_D = std::fabs(number(r)) / kRhoDUnit;
        const auto nd = ndFromRelativeError(number(r));
        if (!nd) throw ReadError{};
        c.Nd = *nd;
        c.glassU = number(r);
        c.Zeta = number(r);
        c.Zeta_Err = single(number(r));
        c.Grid_Area = number(r) * kSquareCmToUm2;
        if (c.Zeta_Err == 0) {
            c.Zeta_Err = kMissingZetaErr;
            c.zetaErrMissing = true;
        }
        while (!r.atEnd()) {
            if (c.grains.size() >= static_cast<std::size_t>(kMaxGrains)) throw TooManyRows{};
            ImportedCounts g;
            g.Ns = number(r);
            g.Ni = number(r);
            g.Area = single(number(r));
            c.grains.push_back(g);
        }
        if (r.malformed() || !std::isfinite(c.Grid_Area) || !std::isfinite(c.Rho_D)) throw ReadError{};
    } catch (const ReadError&) {
        return ReadStatus::Unreadable;
    } catch (const TooManyRows&) {
        return ReadStatus::TooManyGrains;
    }
    if (c.grains.empty()) return ReadStatus::NoGrain;
    if (anyNegativeCount(c.grains) || anyNegative({c.glassU, c.Zeta, c.Zeta_Err, c.Grid_Area}))
        return ReadStatus::Unreadable;
    out = std::move(c);
    return ReadStatus::Ok;
}

std::string binomfitImportMessage(std::int64_t nd, bool zetaErrMissing) {
    std::string m = "This file does not contain:\r"
                    "    - the type of the U-glass,\r"
                    "    - the number of track on detector (Nd),\r"
                    "    - the code of irradiation,\r";
    if (zetaErrMissing) m += "    - the st. deviation of zeta\r";
    m += "\r The following names and values will be used:\r";
    m += std::string("    - Glass Name: ") + kUnknownGlass + "\r";
    m += "    - Nd: " + std::to_string(nd) + " (re-calcualted from rel. st. dev. of RhoD)\r";
    m += std::string("    - Irrad code: ") + kBinomfitIrrCode + "\r";
    if (zetaErrMissing) m += "    - St. dev. of zeta: 10\r";
    m += "\rYou can modify these values in the EDIT window.";
    return m;
}

namespace Qto_DATA {

bool ImportBinomfitFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    BinomfitFileContent f;
    const ReadStatus status =
        readWholeFile(path, content) ? parseBinomfitFile(std::move(content), f) : ReadStatus::Unreadable;
    if (status != ReadStatus::Ok) {
        port.message(loadMessage(refusalText(status, path)));
        return false;
    }

    QtoData s = emptyDataSetFrom(d);
    s.header.Locality = windows1252ToUtf8(f.title);
    if (f.comment) s.header.Sample_Code = windows1252ToUtf8(*f.comment);
    Calibration_Record& c = s.calibration;
    c.Rho_D = f.Rho_D;
    c.Nd = static_cast<double>(f.Nd);
    s.settings.Glass_U[kPreferredGlass] = f.glassU;
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Grid_Area = f.Grid_Area;
    s.flags.Zeta_Err_Missing = f.zetaErrMissing;
    takeImportedCounts(s, f.grains);
    s.files.Dlg_File_Name = path;
    GetDataFileName(s);
    s.header.Sample_Irr_Code = kBinomfitIrrCode;
    c.Mineral_Name = "Zircon";
    c.Mineral_Index = kZircon;
    s.settings.Special_Glass = kUnknownGlass;
    c.Glass_Index = kPreferredGlass;
    c.Glass_Name = kUnknownGlass;
    s.flags.Data_State = kDataSetLoaded;

    port.message(exclamation(binomfitImportMessage(f.Nd, f.zetaErrMissing), std::string()));
    applyMenuSwitches(port, menuSwitches(MenuMoment::DataLoaded));
    port.setEnabled("cmdSimplex", true);
    if (endOfLoad(d, port, std::move(s), LoadedData::Counts, path)) return true;
    if (d.flags.Data_State == kNothingLoaded) {
        applyMenuSwitches(port, menuSwitches(MenuMoment::DataClosed));
        port.setEnabled("cmdSimplex", false);
    }
    return false;
}

}  // namespace Qto_DATA

}  // namespace ft::qto
