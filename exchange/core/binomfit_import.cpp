#include "exchange/core/binomfit_import.h"

#include <cmath>
#include <limits>

#include "common/core/negative_input.h"
#include "platform/core/atomic_file.h"
#include "platform/core/file_names.h"
#include "platform/core/item_file.h"
#include "platform/core/windows1252.h"

namespace ft {

namespace {

constexpr double kRhoDUnit = 100000;       // tracks/cm2 in the model's 1e5 tracks/cm2
constexpr double kSquareCmToUm2 = 1e8;

struct ReadError {};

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

}  // namespace

bool parseBinomfit(std::string content, BinomfitContent& out) {
    BinomfitContent c;
    try {
        ItemReader r(std::move(content));
        const auto title = r.line();
        if (!title) throw ReadError{};
        c.title = *title;
        while (r.peek() == ';') {
            const std::string comment = *r.line();
            c.comment = comment.substr(1);
        }
        c.rhoD = std::fabs(number(r)) / kRhoDUnit;
        const auto nd = ndFromRelativeError(number(r));
        if (!nd) throw ReadError{};
        c.nd = *nd;
        c.glassU = number(r);
        c.zeta = number(r);
        c.zetaErr = single(number(r));
        c.gridArea = number(r) * kSquareCmToUm2;
        if (c.zetaErr == 0) {
            c.zetaErr = kMissingZetaErr;
            c.zetaErrMissing = true;
        }
        while (!r.atEnd()) {
            if (c.grains.size() >= static_cast<std::size_t>(kMaxGrains)) throw ReadError{};
            ImportedGrain g;
            g.Ns = number(r);
            g.Ni = number(r);
            g.Area = single(number(r));
            if (anyNegativeInput({g.Ns, g.Ni, static_cast<double>(g.Area)})) throw ReadError{};
            c.grains.push_back(g);
        }
        if (r.malformed() || !std::isfinite(c.gridArea) || !std::isfinite(c.rhoD)) throw ReadError{};
        // RhoD's sign only marks how its error is given; the rest are never negative.
        if (anyNegativeInput({c.glassU, c.zeta, c.gridArea})) throw ReadError{};
    } catch (const ReadError&) {
        return false;
    }
    out = std::move(c);
    return true;
}

std::string binomfitMessage(std::int64_t nd, bool zetaErrMissing) {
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

namespace ADATOK1 {

bool ImportBinomfitFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    if (isLoadedFile(port, path)) return false;
    std::string content;
    BinomfitContent f;
    if (!readWholeFile(path, content) || !parseBinomfit(std::move(content), f))
        return reportImportFailure(port, path);

    Calibration_Record& c = a.calibration;
    a.header.Locality = windows1252ToUtf8(f.title);
    if (f.comment) a.header.Sample_Code = windows1252ToUtf8(*f.comment);
    c.Rho_D = f.rhoD;
    c.Nd = static_cast<double>(f.nd);
    a.settings.Glass_U[4] = f.glassU;
    c.Zeta = f.zeta;
    c.Zeta_Err = f.zetaErr;
    c.Grid_Area = f.gridArea;
    takeImportedGrains(a.grains, f.grains);
    a.files.Data_File_Name = nameAfterLastSeparator(path);
    a.header.Sample_Irr_Code = kBinomfitIrrCode;
    c.Mineral_Name = "Zircon";
    c.Mineral_Index = kZircon;
    c.Special_Glass = kUnknownGlass;
    c.Glass_Index = kOwnGlass;
    c.Glass_Name = kUnknownGlass;

    port.message(exclamation(binomfitMessage(f.nd, f.zetaErrMissing), std::string()));
    showImportedSample(port, path, false);
    a.flags.Data_State = dataState::kSample;
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
