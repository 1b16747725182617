#include "qualto/data/core/binomfit_reader.h"

#include "qualto/data/core/close_all.h"
#include "qualto/data/core/end_of_load.h"
#include "qualto/data/core/menu_states.h"
#include "qualto/data/core/startup.h"
#include "grain_tools/core/nd_from_relative_error.h"
#include "platform/core/windows1252.h"
#include "platform/core/atomic_file.h"

namespace ft::qto {

namespace {


}  // namespace

ReadStatus parseBinomfitFile(std::string content, BinomfitFileContent& out) {
    const ReadStatus status = readStatusOf(
        ft::parseBinomfitFile(std::move(content), out, kMaxGrains, BinomfitTitle::UpToLineFeedLessTwo));
    if (status != ReadStatus::Ok) return status;
    const auto nd = ndFromRelativeError(out.Rho_D_Rel_Err);
    if (!nd) return ReadStatus::Unreadable;
    out.Nd = *nd;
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
    s.settings.Glass_U[kOwnGlass] = f.glassU;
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
    c.Glass_Index = kOwnGlass;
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
