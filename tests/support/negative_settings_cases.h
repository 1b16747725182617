#pragma once
// Settings files that both programs must refuse: the shared fixture settings.set with
// one calibration value made negative, and where that value stands. The parser's test,
// Sarvel's reader test and Qualto's reader test run the same table.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/core/negative_settings.h"

namespace ft::testing_support {

struct NegativeSettingsCase {
    const char* name;
    const char* file;  // in tests/data/qualto
    const char* from;  // the item changed, "" for the file as it stands
    const char* to;
    SettingsValueAt at;

    friend std::ostream& operator<<(std::ostream& os, const NegativeSettingsCase& c) { return os << c.name; }
};

inline std::string settingsFixturePath(const std::string& name) {
    return (std::filesystem::path(FT_TEST_DATA_DIR) / "qualto" / name).string();
}

// The case's bytes; a change that does not match exactly once fails loudly.
inline std::string negativeSettingsBytes(const NegativeSettingsCase& c) {
    std::ifstream in(settingsFixturePath(c.file), std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (s.empty()) throw std::runtime_error(std::string("fixture missing: ") + c.file);
    if (*c.from == '\0') return s;
    const std::string from = c.from;
    const auto at = s.find(from);
    if (at == std::string::npos || s.find(from, at + 1) != std::string::npos)
        throw std::runtime_error(std::string("not exactly once in the fixture: ") + c.from);
    return s.replace(at, from.size(), c.to);
}

inline const std::vector<NegativeSettingsCase>& negativeSettingsCases() {
    using V = SettingsValue;
    static const std::vector<NegativeSettingsCase> cases = {
        {"GridArea", "settings.set", "100,\"Micro", "-100,\"Micro", {V::Grid_Area_Set}},
        {"LambdaF", "settings.set", "0.846,", "-0.846,", {V::Lambda_F}},
        {"LambdaFError", "settings.set", "0.012,", "-1E-3,", {V::Lambda_F_Err}},
        // Zircon with CN 5: line 8 holds glass 3's zetas of apatite, zircon, sphene.
        {"ZetaZirconCN5", "settings_negative_zeta.set", "", "", {V::Zeta_Tab, 2, 3}},
        // Sphene with NBS 962: line 16 holds glass 5's errors.
        {"ZetaErrorSpheneNBS962", "settings.set", "13,5,0\r", "13,5,-0.5\r", {V::Zeta_Err_Tab, 3, 5}},
        {"GlassUOwnGlass", "settings.set", "12.17,15,", "12.17,-15,", {V::Glass_U, 0, 4}},
        {"RangeRatioZircon", "settings.set", "1,0.98,", "1,-0.98,", {V::Range_Ratio, 2}},
        {"ActivationConstantSphene", "settings.set", "1200,1300,", "1200,-1300,", {V::Acti_Const, 3}},
        {"NdOfTheSecondIrradiation", "settings.set", "\"IRR-2\",4321", "\"IRR-2\",-4321", {V::Irr_Nd, 0, 0, 1}},
    };
    return cases;
}

}  // namespace ft::testing_support
