#pragma once
// The result panel of the main window: the description row, counts, densities, ratios,
// ages, statistics, calibration and the legend of the X-Y distinction. It computes
// nothing but the central and second weighted ratios and the layout of the texts; the
// printed report reads these captions back, so the number forms matter.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "platform/core/today.h"

namespace ft {

// A number of the panel in a display pattern; "" for a value that is not finite,
// which the panel never shows.
std::string panelNumber(double value, const char* pattern);
// A statistics field that is a number (shown in the pattern) or a text (shown as is).
std::string panelValue(const Value& v, const char* pattern);

// Captions beside the calibration values, by method.
inline constexpr const char* kIrrCodeGlassCaption = "Irrad. code, glass:";
inline constexpr const char* kIrrCodeCaption = "Irrad. code:";
inline constexpr const char* kZetaCaption = "Zeta:";
inline constexpr const char* kLambdaFCaption = "L.-F:";
inline constexpr const char* kNdRhoDCaption = "Nd:            RhoD:";
inline constexpr const char* kFluenceCaption = "Fluence (10^15):";
// Between a value and its error.
inline constexpr const char* kPlusMinus = "  ±  ";

// Writes every label of the panel in its order. showRegression false leaves the
// regression labels lblData(9) to lblData(11) empty (the line could not be computed).
// Returns false when the central ratio cannot be formed (Central_Eta 1): the labels
// after it keep their captions and the caller reports the failure.
bool writeResultPanel(const Adatok1& d, MainWindowPort& port, const CalendarDate& today,
                      bool showRegression);

}  // namespace ft
