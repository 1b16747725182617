#pragma once
// Any bytes through the three imports and the list-file reader: what must hold
// afterwards, whatever the input. Used by the fuzz targets and by the test that
// replays their corpus. Every check returns the first violation, or "" when all hold.
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/exchange/core/binomfit_import.h"
#include "sarvel/exchange/core/mactrack_import.h"
#include "sarvel/exchange/core/summary_table.h"
#include "sarvel/exchange/core/vasrad_import.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft::import_checks {

inline void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The closed state with settings, so that the lab-format import finds a grid size.
inline std::unique_ptr<Adatok1> closedWithSettings() {
    auto a = std::make_unique<Adatok1>();
    a->files.Data_File_Name = "Untitled.dat";
    a->calibration.Grid_Area_Set = 50;
    a->settings.Zeta_Tab[1][3] = 350;
    a->settings.Zeta_Err_Tab[1][3] = 12;
    a->settings.Irr_Code[0] = "#IRR-1";
    a->settings.Irr_Nd[0] = 3000;
    a->settings.Irr_Last = 0;
    return a;
}

// What a refused file must leave as it was, and what a taken one must hold.
inline std::string checkState(const Adatok1& a, const MainRecordingPort& port, bool taken) {
    const Grain_Record& g = a.grains;
    if (!taken) {
        if (g.N_Crystals != 0 || a.flags.Data_State != dataState::kNothing)
            return "a refused file left grains or a state";
        if (a.files.Data_File_Name != "Untitled.dat") return "a refused file changed the data name";
        if (!port.enabled.empty() || port.captions.count("frmMain")) return "a refused file changed the menus";
        if (port.messages.size() != 1 || port.messages[0].text.rfind("Error occurred while trying to load file: ", 0) != 0)
            return "a refused file did not show the load error";
        return "";
    }
    if (g.N_Crystals < 0 || g.N_Crystals > kMaxGrains) return "grain count out of range";
    if (g.N_Accepted != g.N_Crystals) return "accepted grains differ from the grains";
    if (a.flags.Data_State != dataState::kSample) return "an imported sample is not loaded";
    int zeros = 0;
    for (int i = 1; i <= g.N_Crystals; ++i) {
        if (!std::isfinite(g.Gr_Ns[i]) || !std::isfinite(g.Gr_Ni[i]) || !std::isfinite(g.Gr_Area[i]))
            return "a grain value is not finite";
        if (g.Gr_Ns[i] == 0) return "a zero Ns is not held as 1e-7";
        if (g.Gr_Ns[i] < 0 || g.Gr_Ni[i] < 0 || g.Gr_Area[i] < 0) return "a negative count or area was taken";
        if (g.Gr_Ns[i] == kZeroTrackNs) ++zeros;
    }
    // A file may give 1E-07 itself: such a grain looks like a zero-track one but was
    // not read as 0, so the count may be lower, never higher.
    if (g.N_Zero_Ns < 0 || g.N_Zero_Ns > zeros) return "zero-track grains miscounted";
    const Calibration_Record& c = a.calibration;
    if (!std::isfinite(c.Rho_D) || !std::isfinite(c.Grid_Area) || !std::isfinite(static_cast<double>(c.Zeta)) ||
        !std::isfinite(c.Zeta_Err) || !std::isfinite(c.Nd))
        return "a calibration value is not finite";
    return "";
}

using Import = bool (*)(Adatok1&, MainWindowPort&, const std::string&);

inline std::string checkImport(Import import, const std::string& bytes, const std::string& path) {
    putFile(path, bytes);
    auto a = closedWithSettings();
    MainRecordingPort port;
    const bool taken = import(*a, port, path);
    return checkState(*a, port, taken);
}

inline std::string checkMacTrack(const std::string& bytes, const std::string& path) {
    return checkImport(ADATOK1::ImportMacTrackFile, bytes, path);
}
inline std::string checkBinomfit(const std::string& bytes, const std::string& path) {
    return checkImport(ADATOK1::ImportBinomfitFile, bytes, path);
}
inline std::string checkVasrad(const std::string& bytes, const std::string& path) {
    return checkImport(ADATOK1::ImportVasradFile, bytes, path);
}
// The list file: a list it takes has 1..300 names, none holding a NUL.
inline std::string checkListFile(const std::string& bytes, const std::string& /*path*/) {
    const auto names = parseListFile(bytes);
    if (names && (names->empty() || names->size() > static_cast<std::size_t>(kMaxGrains)))
        return "a list of a count outside 1..300";
    if (names)
        for (const std::string& n : *names)
            if (n.find('\0') != std::string::npos) return "a listed name holding a NUL";
    return "";
}

}  // namespace ft::import_checks
