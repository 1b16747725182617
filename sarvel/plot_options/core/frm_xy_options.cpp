/*
 * Rules of the X-Y plot options dialog, working on a plain view and the program-wide state.
 * Loading copies the three check flags. Each activation works out which axis rows can be chosen
 * and remaps stored axes that count-less data cannot show. It also rebuilds the distinction lists
 * from the grains and restores the stored rule and mode. List clicks rebuild the value list and
 * limit the rest choices. OK checks the accepted grains and the chosen mode, then stores ticks,
 * axes and the rule. It applies the rest handling for a property distinction, marks recalculation
 * pending and redraws. Closing is reported through v.closed.
 */
#include "sarvel/plot_options/core/frm_xy_options.h"

#include "sarvel/sample/core/data_state.h"
#include "sarvel/main_window/core/xy_pick.h"
#include "sarvel/main_window/core/xy_plot_model.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {
namespace frmXYOptions {

namespace {

constexpr const char* kTooManyRejected = "Too many crystals are rejected, keep at least two, please.";
constexpr const char* kTwoFiles =
    "Two files are already loaded, the distinction is not available now. Amalgamate or create a composite from "
    "the files ('Combine Files' menu) and try it again.";
constexpr const char* kNoTyping = "You can not type directly here. Select from the roll-down list, please.";
constexpr const char* kNoValue = "There are less then two such values in the file. Select an other value to plot.";
constexpr const char* kNotPositive = "Enter a positive number!";
constexpr const char* kNoProperty = "There is no property selected.";
constexpr const char* kNoGrainHasIt = "You can not select this property. No crystal contain such a parameter.";
constexpr const char* kTooFewWithIt = "Less than 2 grains have the selected property.";

// The counted choices that grain-age data lack.
constexpr int kCountCodes[] = {0, 1, 3, 4};
constexpr int kAgeErrorCode = 10, kAgeCode = 9;
// Data states above this one hold grain ages without counts.
constexpr int kLastStateWithCounts = 4;

// Every refusal becomes an exclamation message with an empty second text, shown on the dialog.
void refuse(ControlPort& dlg, const char* text) { dlg.message(exclamation(text, "")); }

bool twoFilesLoaded(const Adatok1& d) {
    const int s = d.flags.Data_State;
    // Both conditions must hold: the data state must be in the two-file range, and the first file
    // must hold crystals.
    return s >= dataState::kTwoDataFiles && s <= dataState::kSampleWithComposite && d.second.N_Crystals_First > 0;
}

// The value-of-property list from the work values, showing its first entry.
void buildValueList(XYOptionsView& v) {
    v.paraItems = distinctValues(v.propValues);
    // An empty list gives index -1 and empty text; otherwise the first item is shown.
    v.paraIndex = v.paraItems.empty() ? -1 : 0;
    v.paraText = v.paraItems.empty() ? std::string() : v.paraItems[0].text;
}

// The chosen property value and how many grains hold it: from the chosen item, or, for
// the stored value shown again, counted from the grains.
DistinctItem chosenValue(const XYOptionsView& v) {
    // The stored item is used only while the index is in range and its text still matches.
    // Otherwise, for example a value restored by activation with index -1, the text is used as the
    // value and its count is taken from the work values.
    if (v.paraIndex >= 0 && v.paraIndex < static_cast<int>(v.paraItems.size()) &&
        v.paraItems[static_cast<std::size_t>(v.paraIndex)].text == v.paraText)
        return v.paraItems[static_cast<std::size_t>(v.paraIndex)];
    return {v.paraText, v.paraText, valueCount(v.propValues, v.paraText)};
}

// Counts every grain, unlike the accepted count that OK tests.
int grainCount(const Adatok1& d) { return d.grains.N_Crystals; }

}  // namespace

std::string cutValueText(double value) { return generalNumber(value); }

void Form_Load(const Adatok1& d, XYOptionsView& v) {
    v.check1 = d.xyOptions.XY_Err_Cross;
    v.check2 = d.xyOptions.XY_Origin_Line;
    v.check3 = d.xyOptions.XY_Regr_Line;
}

void optAxis_Click(Adatok1& d) { d.xyOptions.XY_Plot_Count = 0; }

void optDistinction_Click(Adatok1& d, XYOptionsView& v, ControlPort& dlg, MainWindowPort& main, int index) {
    v.distinction = index;
    v.activeMode = index;
    v.restEnabled = {true, true, true};
    // Choosing no distinction is never refused. Any other mode with two files loaded resets the
    // stored mode to none, shows the main window and marks the dialog closed.
    if (index != kDistinctionNone && twoFilesLoaded(d)) {
        refuse(dlg, kTwoFiles);
        d.xyRule.XY_Distinction = kDistinctionNone;
        main.setVisible("frmMain", true);
        v.closed = true;
    }
}

void Form_Activate(Adatok1& d, XYOptionsView& v, ControlPort& dlg, MainWindowPort& main) {
    XY_Plot_Options& o = d.xyOptions;
    XY_Distinction_Rule& rule = d.xyRule;

    // 1. The optional parameters that fewer than two grains hold are greyed.
    ADATOK1::SetXYParamChoices(d, main);
    for (int code = 0; code < kXYAxisChoices; ++code) v.axisEnabled[static_cast<std::size_t>(code)] = true;
    bool optionalEnabled[4];
    for (int p = 0; p < 4; ++p) {
        // Rows 5 to 8 copy the enabled state of the main window's elements optVER(5) to optVER(8),
        // and the same array then goes to valueListNames.
        optionalEnabled[p] = main.isEnabled("frmXYOptions." + elementName("optVER", 5 + p));
        v.axisEnabled[static_cast<std::size_t>(5 + p)] = optionalEnabled[p];
    }
    // 2. Grain-age data have no counts: their rows are greyed and a stored choice among
    // them becomes age error (vertical) or age (horizontal).
    if (d.flags.Data_State > kLastStateWithCounts) {
        // Example: with Data_State 5 and stored axes 3 (vertical) and 1 (horizontal), rows 0, 1, 3
        // and 4 are greyed. The vertical axis becomes 10 and the horizontal becomes 9.
        for (int code : kCountCodes) {
            v.axisEnabled[static_cast<std::size_t>(code)] = false;
            if (o.XY_Vert_Par == code) o.XY_Vert_Par = kAgeErrorCode;
            if (o.XY_Hor_Par == code) o.XY_Hor_Par = kAgeCode;
        }
    }
    // 3. Ticking a choice that was not ticked counts as a click on it.
    if (v.ver != o.XY_Vert_Par || v.hor != o.XY_Hor_Par) optAxis_Click(d);
    v.ver = o.XY_Vert_Par;
    v.hor = o.XY_Hor_Par;

    // 4. The distinction's lists and the stored rule.
    v.valueNames = valueListNames(optionalEnabled);
    v.propItems = propertyItems(d.grains);
    v.propText = v.propItems.front().text;
    // Unless the stored property prefix matches a property, propValues keeps its earlier contents,
    // and the value list is rebuilt from them.
    if (auto property = propertyByPrefix(rule.XY_Distinct_Prop)) v.propValues = propertyValues(d.grains, *property);
    buildValueList(v);
    bool known = false;
    for (int code = 0; code < kXYParamCount; ++code)
        if (rule.XY_Distinct_Par == xyParam(code)->distinctName) known = true;
    // An unknown stored parameter name is replaced by "Ns" in the stored rule itself, not only in
    // the view.
    if (!known) rule.XY_Distinct_Par = "Ns";
    if (rule.XY_Distinction == kDistinctionByValue) main.setVisible("frameDist", true);
    v.valueText = rule.XY_Distinct_Par;
    v.cutText = cutValueText(rule.XY_Cut_Value);
    v.propText = rule.XY_Distinct_Prop;
    v.paraText = rule.XY_Distinct_Value;
    v.paraIndex = -1;
    // The last matching item wins. If none matches, the index stays -1 and chosenValue counts the
    // text from the grains.
    for (std::size_t k = 0; k < v.paraItems.size(); ++k)
        if (v.paraItems[k].text == v.paraText) v.paraIndex = static_cast<int>(k);
    v.activeMode = rule.XY_Distinction;
    v.restEnabled = {true, true, true};

    // 5. The stored mode and rest handling; ticking the mode anew runs its click.
    v.rest = o.XY_Rest_Mode;
    // This runs only when the ticked mode differs from the stored one, and the view starts at -1.
    // Its refusal can close the dialog during activation.
    if (v.distinction != rule.XY_Distinction) optDistinction_Click(d, v, dlg, main, rule.XY_Distinction);
}

void comboProp_Click(const Adatok1& d, XYOptionsView& v, ControlPort& dlg, int index) {
    if (index < 0 || index >= static_cast<int>(v.propItems.size())) return;
    const DistinctItem& item = v.propItems[static_cast<std::size_t>(index)];
    // A property no grain holds is refused: both texts are emptied and the value list is left as
    // it was.
    if (item.count == 0) {
        refuse(dlg, kNoGrainHasIt);
        v.propText.clear();
        v.paraText.clear();
        v.paraIndex = -1;
        return;
    }
    v.propText = item.text;
    v.propValues = propertyValues(d.grains, item.value);
    buildValueList(v);
}

void comboPara_Click(const Adatok1& d, XYOptionsView& v, int index) {
    if (index < 0 || index >= static_cast<int>(v.paraItems.size())) return;
    v.paraIndex = index;
    v.paraText = v.paraItems[static_cast<std::size_t>(index)].text;
    const int n = v.paraItems[static_cast<std::size_t>(index)].count;
    v.restEnabled = {true, true, true};
    // Example with 10 grains and a value held by 9. Deselecting the rest stays enabled because 9 ≥
    // 2. Deselecting the population is disabled because 10 − 9 = 1, and the rest choice moves to
    // plotting the other grains.
    if (n < 2) {
        v.restEnabled[kRestDeselectRest] = false;
        v.rest = kRestPlotOther;
    }
    if (grainCount(d) - n < 2) {
        v.restEnabled[kRestDeselectPopulation] = false;
        v.rest = kRestPlotOther;
    }
}

void combo_KeyDown(XYOptionsView& v, ControlPort& dlg, const std::string& combo) {
    refuse(dlg, kNoTyping);
    // Any other name only shows the message.
    if (combo == "comboVal") v.valueText.clear();
    else if (combo == "comboProp") v.propText.clear();
    else if (combo == "comboPara") {
        v.paraText.clear();
        v.paraIndex = -1;
    }
}

bool cmdOK_Click(Adatok1& d, XYOptionsView& v, ControlPort& dlg, MainWindowPort& main) {
    Grain_Record& g = d.grains;
    XY_Plot_Options& o = d.xyOptions;
    XY_Distinction_Rule& rule = d.xyRule;

    // 1.
    if (g.N_Accepted < 2) {
        refuse(dlg, kTooManyRejected);
        return false;
    }
    // 2. The mode and its checks.
    if (v.distinction >= 0) rule.XY_Distinction = v.distinction;
    const double cut = textToNumber(v.cutText);
    if (rule.XY_Distinction == kDistinctionByValue) {
        if (v.valueText == kNoSuchValue) {
            refuse(dlg, kNoValue);
            dlg.setFocus("comboVal");
            return false;
        }
        // A zero or negative cut value is refused, and the box is emptied before it takes the
        // focus.
        if (!(cut > 0)) {
            refuse(dlg, kNotPositive);
            v.cutText.clear();
            dlg.setFocus("txtCutValue");
            return false;
        }
    } else if (rule.XY_Distinction == kDistinctionByProperty && v.propText.empty()) {
        refuse(dlg, kNoProperty);
        dlg.setFocus("comboProp");
        return false;
    }
    // 3. The check boxes, 4. the axes.
    o.XY_Err_Cross = v.check1;
    o.XY_Origin_Line = v.check2;
    o.XY_Regr_Line = v.check3;
    // An unticked axis (-1) keeps the stored axis.
    if (v.ver >= 0) o.XY_Vert_Par = v.ver;
    if (v.hor >= 0) o.XY_Hor_Par = v.hor;

    // 5. The rule; by property also the rest handling.
    rule.XY_Distinct_Par = v.valueText;
    rule.XY_Cut_Value = textToNumber(v.cutText);
    rule.XY_Distinct_Prop = v.propText;
    const DistinctItem chosen = chosenValue(v);
    rule.XY_Distinct_Value = chosen.value;
    if (rule.XY_Distinction == kDistinctionByProperty) {
        // An unticked rest choice keeps the stored mode, and the test uses the committed mode.
        // Example with 12 grains and a chosen count of 11 while deselecting the population: 12 −
        // 11 = 1 < 2, so OK is refused.
        if (v.rest >= 0) o.XY_Rest_Mode = v.rest;
        const bool tooFew = (o.XY_Rest_Mode == kRestDeselectRest && chosen.count < 2) ||
                            (o.XY_Rest_Mode == kRestDeselectPopulation && g.N_Crystals - chosen.count < 2);
        if (tooFew) {
            refuse(dlg, kTooFewWithIt);
            dlg.setFocus("comboPara");
            return false;
        }
        // Only reached for the property distinction, after the count test, with each grain's work
        // value and the chosen value.
        applyRestMode(g, main, o.XY_Rest_Mode, v.propValues, chosen.value);
    }

    // 6.
    d.flags.Recalc_Pending = true;
    main.setVisible("frmMain", true);
    main.XYplot();
    v.closed = true;
    return true;
}

}  // namespace frmXYOptions
}  // namespace ft
