/*
 * Turns the first negative value in the settings about to be saved into Save's refusal: a message
 * naming the value the way the window labels it, and the control to focus. The switch maps each
 * SettingsValue kind to its box. Zeta cells are named by mineral and glass row, each glass's
 * uranium content by its row, the two K constants by mineral, and an irradiation's Nd by its code,
 * which also carries the irradiation's line in lstIrr.
 */
#include "sarvel/settings_editor/core/negative_refusal.h"

#include <cstddef>

#include "grain_tools/core/minerals_and_glasses.h"
#include "platform/core/element_name.h"
#include "sarvel/settings_editor/core/frm_settings_design.h"
#include "sarvel/settings_editor/core/settings_texts.h"

namespace ft::frmSettings {

namespace {

// Glasses per mineral in the zeta tables, and the highest glass number glassRow names from
// kSettingsGlassRows.
constexpr int kGlasses = 6;

// A glass as its row in the window names it.
std::string glassRow(int glass, const std::string& specialGlass) {
    // The special glass shows its own name, and "the special U-glass" when that name is empty.
    if (glass == kOwnGlass) return specialGlass.empty() ? "the special U-glass" : specialGlass;
    // Any other glass number outside 1..6 gets an empty name, so the table is never indexed out of
    // range.
    if (glass < 1 || glass > kGlasses) return "";
    // Glasses count from 1 and rows from 0, so glass 1 is row 0.
    return kSettingsGlassRows[static_cast<std::size_t>(glass - 1)];
}

std::string notNegative(const std::string& what) { return what + " must not be negative!"; }

}  // namespace

NegativeRefusal negativeRefusal(const SettingsValueAt& at, const SettingsFileContent& saved,
                                const std::string& specialGlass) {
    // A zeta and its error: the mineral's frame, the glass's row.
    auto pair = [&] { return mineralNameFor(at.mineral) + " / " + glassRow(at.glass, specialGlass); };
    // Index into the ZetFields/ZErrFields arrays, six boxes per mineral: mineral 2, glass 3 gives
    // 1*6 + 2 = 8, the same cell Form_Load fills for k = 8.
    const int zetaBox = (at.mineral - 1) * kGlasses + at.glass - 1;
    switch (at.value) {
    case SettingsValue::Grid_Area_Set: return {kGridAreaNotPositive, "Text1"};
    case SettingsValue::Lambda_F: return {notNegative("Lambda F"), "Text2"};
    case SettingsValue::Lambda_F_Err: return {notNegative("The error of lambda F"), "Text3"};
    case SettingsValue::Zeta_Tab: return {notNegative("The zeta of " + pair()), elementName("ZetFields", zetaBox)};
    case SettingsValue::Zeta_Err_Tab:
        return {notNegative("The zeta standard deviation of " + pair()), elementName("ZErrFields", zetaBox)};
    case SettingsValue::Glass_U:
        return {notNegative("The U content of " + glassRow(at.glass, specialGlass)),
                elementName("txtGlassU", at.glass)};
    case SettingsValue::Range_Ratio:
        return {notNegative("The K constant of the zeta method for " + mineralNameFor(at.mineral)),
                elementName("txtRangeR", at.mineral)};
    case SettingsValue::Acti_Const:
        return {notNegative("The K constant of the activation method for " + mineralNameFor(at.mineral)),
                elementName("txtConst", at.mineral)};
    case SettingsValue::Irr_Nd: {
        // at() throws std::out_of_range if the index is outside the saved irradiation list.
        const std::string& code = saved.irradiations.at(static_cast<std::size_t>(at.irradiation)).code;
        // The third member is listIndex, so Save can select this irradiation's line in lstIrr.
        return {notNegative("The Nd of irradiation " + code), "lstIrr", at.irradiation};
    }
    }
    // A kind the switch does not handle gives an empty text and box, with listIndex -1.
    return {};
}

}  // namespace ft::frmSettings
