/*
 * Reads a BINOMFIT file into the current sample. parseBinomfit runs the shared parser and then
 * recovers Nd from the relative error of RhoD. ImportBinomfitFile copies title, comment and
 * calibration from the parsed content, sets fixed mineral, glass and irradiation code, and shows
 * binomfitMessage to list what was filled in. It then shows the sample and marks the data state as
 * a sample.
 */
#include "sarvel/exchange/core/binomfit_import.h"

#include "platform/core/windows1252.h"
#include "platform/core/atomic_file.h"
#include "platform/core/file_names.h"

namespace ft {

bool parseBinomfit(std::string content, BinomfitContent& out) {
    const ParseStatus status = parseBinomfitFile(std::move(content), out, kMaxGrains, BinomfitTitle::Line);
    // Of the parser's faults only NoGrain is let through, so a file without grains is still
    // imported.
    if (!status.ok() && status.fault != ParseFault::NoGrain) return false;
    const auto nd = ndFromRelativeError(out.Rho_D_Rel_Err);
    if (!nd) return false;
    out.nd = *nd;
    return true;
}

// The lines end with carriage returns; the two lines about the zeta error appear only when the
// file lacked it.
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
    // A file that is already loaded is not read again and counts as not imported.
    if (isLoadedFile(port, path)) return false;
    std::string content;
    BinomfitContent f;
    if (!readWholeFile(path, content) || !parseBinomfit(std::move(content), f))
        return reportImportFailure(port, path);

    Calibration_Record& c = a.calibration;
    // The title and comment are converted from Windows-1252 to UTF-8. Without a comment, the
    // current sample code stays.
    a.header.Locality = windows1252ToUtf8(f.title);
    if (f.comment) a.header.Sample_Code = windows1252ToUtf8(*f.comment);
    // The file's calibration values replace the current ones. Mineral, glass and irradiation code,
    // which the format lacks, are then set to the fixed values that the message names.
    c.Rho_D = f.Rho_D;
    c.Nd = static_cast<double>(f.nd);
    a.settings.Glass_U[4] = f.glassU;
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Grid_Area = f.Grid_Area;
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
    // The data state is set only after the sample is shown.
    a.flags.Data_State = dataState::kSample;
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
