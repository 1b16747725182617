#pragma once
// Shared by the exchange tests: files written byte for byte, fixtures of tests/data.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "sarvel/sample/core/adatok1.h"

namespace ft::exchange_testing {

inline std::string dataFile(const std::string& name) {
    return (std::filesystem::path(FT_TEST_DATA_DIR) / "exchange" / name).string();
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The closed state of a program that has read its settings: nothing loaded.
inline std::unique_ptr<Adatok1> closedState() {
    auto a = std::make_unique<Adatok1>();
    a->files.Data_File_Name = "Untitled.dat";
    a->files.Dlg_File_Name = "Untitled";
    return a;
}

// Whether the sample part of two states is the same (what an import may change).
inline bool sameSample(const Adatok1& x, const Adatok1& y) {
    const Grain_Record& g = x.grains;
    const Grain_Record& h = y.grains;
    return g.N_Crystals == h.N_Crystals && g.N_Accepted == h.N_Accepted && g.N_Zero_Ns == h.N_Zero_Ns &&
           g.Gr_Ns == h.Gr_Ns && g.Gr_Ni == h.Gr_Ni && g.Gr_Area == h.Gr_Area && g.Gr_Label == h.Gr_Label &&
           x.header.Locality == y.header.Locality && x.header.Sample_Code == y.header.Sample_Code &&
           x.header.Sample_Irr_Code == y.header.Sample_Irr_Code &&
           x.calibration.Mineral_Name == y.calibration.Mineral_Name &&
           x.calibration.Mineral_Index == y.calibration.Mineral_Index &&
           x.calibration.Glass_Index == y.calibration.Glass_Index && x.calibration.Rho_D == y.calibration.Rho_D &&
           x.calibration.Nd == y.calibration.Nd && x.calibration.Grid_Area == y.calibration.Grid_Area &&
           static_cast<double>(x.calibration.Zeta) == static_cast<double>(y.calibration.Zeta) &&
           x.calibration.Zeta_Err == y.calibration.Zeta_Err && x.flags.Data_State == y.flags.Data_State &&
           x.files.Data_File_Name == y.files.Data_File_Name && x.settings.Glass_U == y.settings.Glass_U &&
           x.composite.Comp_File_Count == y.composite.Comp_File_Count;
}

}  // namespace ft::exchange_testing
