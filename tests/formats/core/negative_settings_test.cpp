// The one rule of negative settings values: the parser refuses the file naming the
// field, and the rule says which value it was.
#include "formats/core/negative_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/formats/core/parse_status_expect.h"
#include "tests/support/negative_settings_cases.h"

namespace ft {
namespace {

using namespace formats_testing;
using testing_support::NegativeSettingsCase;

class NegativeSettings : public ::testing::TestWithParam<NegativeSettingsCase> {};

TEST_P(NegativeSettings, AreRefusedNamingTheValue) {
    const NegativeSettingsCase& c = GetParam();
    SettingsFileContent f;
    const ParseStatus status = parseSettingsFile(testing_support::negativeSettingsBytes(c), f, kMaxIrradiations);
    EXPECT_EQ(status.fault, ParseFault::NegativeValue);
    EXPECT_EQ(status.field, settingsFieldName(c.at.value));
    EXPECT_EQ(status.grain, 0);
    // The whole file was read; the rule points at the one value.
    EXPECT_EQ(f.irradiations.size(), 3u);
    EXPECT_EQ(firstNegativeSetting(f), c.at);
}

INSTANTIATE_TEST_SUITE_P(Fields, NegativeSettings, ::testing::ValuesIn(testing_support::negativeSettingsCases()),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(NegativeSettings, FieldNamesAreThoseOfTheContent) {
    const std::pair<SettingsValue, const char*> names[] = {
        {SettingsValue::Grid_Area_Set, "Grid_Area_Set"}, {SettingsValue::Lambda_F, "Lambda_F"},
        {SettingsValue::Lambda_F_Err, "Lambda_F_Err"},   {SettingsValue::Zeta_Tab, "Zeta_Tab"},
        {SettingsValue::Zeta_Err_Tab, "Zeta_Err_Tab"},   {SettingsValue::Glass_U, "Glass_U"},
        {SettingsValue::Range_Ratio, "Range_Ratio"},     {SettingsValue::Acti_Const, "Acti_Const"},
        {SettingsValue::Irr_Nd, "Irr_Nd"},
    };
    for (const auto& [value, name] : names) EXPECT_STREQ(settingsFieldName(value), name);
}

// Zero passes (an empty box writes it), and values outside the calibration are no
// part of the rule.
TEST(NegativeSettings, ZeroAndOtherFieldsPass) {
    const char* settings = "settings.set";
    const NegativeSettingsCase passing[] = {
        {"ZeroGrid", settings, "100,\"Micro", "0,\"Micro", {}},
        {"MinusZeroGlassU", settings, "12.17,15,", "12.17,-0,", {}},
        {"EmptyZeta", settings, "330,118,0", "330,,0", {}},
        {"ZeroNd", settings, "\"IRR-2\",4321", "\"IRR-2\",0", {}},
        {"NegativeBarWidth", settings, "5,\"Bar", "-5,\"Bar", {}},
        {"NegativeGeometryFactor", settings, "0.5,\"Geom", "-0.5,\"Geom", {}},
    };
    for (const NegativeSettingsCase& c : passing) {
        SettingsFileContent f;
        EXPECT_TRUE(parseSettingsFile(testing_support::negativeSettingsBytes(c), f, kMaxIrradiations).ok()) << c.name;
        EXPECT_EQ(firstNegativeSetting(f), std::nullopt) << c.name;
    }
}

// Of several negative values the first in the rule's order counts: the grid before
// everything, a zeta before any error, mineral by mineral, then glass by glass.
TEST(NegativeSettings, TheFirstInTheRulesOrderCounts) {
    struct Case {
        const char* name;
        void (*edit)(SettingsFileContent&);
        SettingsValueAt at;
    };
    using V = SettingsValue;
    const Case cases[] = {
        {"grid before Nd",
         [](SettingsFileContent& f) {
             f.irradiations = {{"A", -1}};
             f.Grid_Area_Set = -1;
         },
         {V::Grid_Area_Set}},
        {"zeta error after every zeta",
         [](SettingsFileContent& f) {
             f.Zeta_Err_Tab[1][1] = -1;
             f.Zeta_Tab[3][6] = -1;
         },
         {V::Zeta_Tab, 3, 6}},
        {"apatite's last glass before zircon's first",
         [](SettingsFileContent& f) {
             f.Zeta_Tab[2][1] = -1;
             f.Zeta_Tab[1][6] = -1;
         },
         {V::Zeta_Tab, 1, 6}},
        {"the later irradiation after the earlier",
         [](SettingsFileContent& f) { f.irradiations = {{"A", 1}, {"B", -2}, {"C", -3}}; },
         {V::Irr_Nd, 0, 0, 1}},
        {"unused cells are no part of it",
         [](SettingsFileContent& f) {
             f.Zeta_Tab[0][1] = -1;
             f.Zeta_Tab[1][7] = -1;
             f.Glass_U[0] = -1;
             f.Range_Ratio[0] = -1;
             f.Acti_Const[0] = -1;
             f.Glass_U[6] = -1e-300;
         },
         {V::Glass_U, 0, 6}},
    };
    for (const Case& c : cases) {
        SettingsFileContent f;
        c.edit(f);
        EXPECT_EQ(firstNegativeSetting(f), c.at) << c.name;
    }
}

}  // namespace
}  // namespace ft
