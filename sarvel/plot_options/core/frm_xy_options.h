#pragma once
// frmXYOptions, "X-Y PLOT OPTIONS": the axes of the X-Y plot, its origin and
// regression lines and the distinction of grains. The dialog's events are rules on a
// plain view of its controls (ticks, lists with their item data, texts, enabled and
// active states); the window copies its widgets into the view before a rule and shows
// the view after it. Messages and the focus go through the dialog's control port.
#include <array>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "platform/core/control_port.h"
#include "sarvel/plot_options/core/distinction.h"

namespace ft {

inline constexpr int kXYAxisChoices = 12;

struct XYOptionsView {
    // The axis table: ticked entries of optVER and optHOR (-1: none) and the enabled
    // state of each row, the same on both axes.
    int ver = -1, hor = -1;
    std::array<bool, kXYAxisChoices> axisEnabled{};
    // Check1 "Error crosses" (hidden), Check2 "Origin line", Check3 "Regression line".
    int check1 = 0, check2 = 0, check3 = 0;

    // The distinction: ticked optDistinction and optRest entries (-1: none), which
    // mode's controls are active (yellow and enabled), the rest choices' enabling.
    int distinction = -1;
    int rest = -1;
    int activeMode = kDistinctionNone;
    std::array<bool, 3> restEnabled{true, true, true};

    std::vector<std::string> valueNames;   // comboVal's list
    std::string valueText;                 // comboVal's text
    std::string cutText;                   // txtCutValue
    std::vector<DistinctItem> propItems;   // comboProp's list
    std::string propText;
    std::vector<DistinctItem> paraItems;   // comboPara's list
    int paraIndex = -1;                    // the chosen comboPara item, -1: the text is no item
    std::string paraText;

    // Work data: each grain's value of the property the value list was built from.
    std::vector<std::string> propValues;

    // Set when a rule has closed (unloaded) the dialog.
    bool closed = false;
};

namespace frmXYOptions {

// Loading: the three check boxes from the stored options.
void Form_Load(const Adatok1& d, XYOptionsView& v);
// Every activation refills the dialog from the stored options; choices not confirmed
// with OK are dropped. With two files loaded and a distinction stored the refusal
// closes the dialog.
void Form_Activate(Adatok1& d, XYOptionsView& v, ControlPort& dlg, MainWindowPort& main);

// A click on an axis choice: the next plot chooses its axis maxima from the data.
void optAxis_Click(Adatok1& d);
// The distinction mode; refused (the dialog closed) for a distinction while two files
// are loaded.
void optDistinction_Click(Adatok1& d, XYOptionsView& v, ControlPort& dlg, MainWindowPort& main, int index);
// A property chosen from comboProp.
void comboProp_Click(const Adatok1& d, XYOptionsView& v, ControlPort& dlg, int index);
// A value chosen from comboPara: the rest choices that would leave fewer than two
// grains are disabled.
void comboPara_Click(const Adatok1& d, XYOptionsView& v, int index);
// A key in one of the three lists: refused, and that list's text emptied.
void combo_KeyDown(XYOptionsView& v, ControlPort& dlg, const std::string& combo);

// OK: checks, stores, recalculates and redraws; true when the dialog closes. A refused
// OK keeps what its earlier steps stored.
bool cmdOK_Click(Adatok1& d, XYOptionsView& v, ControlPort& dlg, MainWindowPort& main);

// The cut value shown again: plain decimal text with a point.
std::string cutValueText(double value);

}  // namespace frmXYOptions
}  // namespace ft
