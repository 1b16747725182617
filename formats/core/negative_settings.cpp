/*
 * Scans a settings file's calibration values in a fixed order for the first negative one and maps
 * each SettingsValue to the field name the parser reports. A single lambda keeps only the first
 * hit, so the scan order alone decides which value is named.
 */
#include "formats/core/negative_settings.h"

#include <cstddef>
#include <utility>

namespace ft {

namespace {

constexpr int kMinerals = 3;
constexpr int kGlasses = 6;

}  // namespace

std::optional<SettingsValueAt> firstNegativeSetting(const SettingsFileContent& f) {
    std::optional<SettingsValueAt> found;
    auto check = [&found](double v, SettingsValueAt at) {
        if (!found && v < 0) found = at;
    };
    check(f.Grid_Area_Set, {SettingsValue::Grid_Area_Set});
    check(f.Lambda_F, {SettingsValue::Lambda_F});
    check(f.Lambda_F_Err, {SettingsValue::Lambda_F_Err});
    // Tables are indexed from 1 and scanned mineral-major, zeta before its error: with
    // Zeta_Err_Tab[2][5] and Glass_U[1] both negative, mineral 2, glass 5 of the error table is
    // returned.
    for (const auto& [table, value] : {std::pair{&f.Zeta_Tab, SettingsValue::Zeta_Tab},
                                       std::pair{&f.Zeta_Err_Tab, SettingsValue::Zeta_Err_Tab}})
        for (int m = 1; m <= kMinerals; ++m)
            for (int g = 1; g <= kGlasses; ++g)
                check((*table)[static_cast<std::size_t>(m)][static_cast<std::size_t>(g)], {value, m, g});
    for (int g = 1; g <= kGlasses; ++g) check(f.Glass_U[static_cast<std::size_t>(g)], {SettingsValue::Glass_U, 0, g});
    for (int m = 1; m <= kMinerals; ++m)
        check(f.Range_Ratio[static_cast<std::size_t>(m)], {SettingsValue::Range_Ratio, m});
    for (int m = 1; m <= kMinerals; ++m)
        check(f.Acti_Const[static_cast<std::size_t>(m)], {SettingsValue::Acti_Const, m});
    // Irradiations are numbered from 0, unlike minerals and glasses.
    for (std::size_t k = 0; k < f.irradiations.size(); ++k)
        check(f.irradiations[k].Nd, {SettingsValue::Irr_Nd, 0, 0, static_cast<int>(k)});
    return found;
}

const char* settingsFieldName(SettingsValue v) {
    switch (v) {
    case SettingsValue::Grid_Area_Set: return "Grid_Area_Set";
    case SettingsValue::Lambda_F: return "Lambda_F";
    case SettingsValue::Lambda_F_Err: return "Lambda_F_Err";
    case SettingsValue::Zeta_Tab: return "Zeta_Tab";
    case SettingsValue::Zeta_Err_Tab: return "Zeta_Err_Tab";
    case SettingsValue::Glass_U: return "Glass_U";
    case SettingsValue::Range_Ratio: return "Range_Ratio";
    case SettingsValue::Acti_Const: return "Acti_Const";
    case SettingsValue::Irr_Nd: return "Irr_Nd";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

}  // namespace ft
