#pragma once
// The calibration values of a settings file are never negative: the grid square,
// lambda F and its error, every zeta and zeta error, the glasses' uranium, the range
// ratios, the activation constants and every irradiation's Nd. A value of 0 passes (it
// is what an empty box writes). Both programs' readers refuse such a file through the
// parser, and Sarvel's settings editor refuses to write one, from this one rule.
#include <optional>

#include "formats/core/settings_file.h"

namespace ft {

enum class SettingsValue {
    Grid_Area_Set,
    Lambda_F,
    Lambda_F_Err,
    Zeta_Tab,
    Zeta_Err_Tab,
    Glass_U,
    Range_Ratio,
    Acti_Const,
    Irr_Nd,
};

// One value of the rule and where it stands.
struct SettingsValueAt {
    SettingsValue value = SettingsValue::Grid_Area_Set;
    int mineral = 0;      // 1..3: zetas, their errors, range ratios, activation constants
    int glass = 0;        // 1..6: zetas, their errors, the glasses' uranium
    int irradiation = 0;  // Nd: the pair's index in the list, from 0

    bool operator==(const SettingsValueAt&) const = default;
};

// The first negative value of the rule, in the order above; within a zeta table
// mineral by mineral, each over its six glasses. nullopt when there is none.
std::optional<SettingsValueAt> firstNegativeSetting(const SettingsFileContent& f);

// The value's field name, as the parser's status names it.
const char* settingsFieldName(SettingsValue v);

}  // namespace ft
