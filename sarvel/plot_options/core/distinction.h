#pragma once
// The distinction of grains as the X-Y options dialog offers it: the value list, the
// property list and the list of one property's values, each item with the value and
// count it was made from, and the deselection of grains by the chosen property value.
#include <optional>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr int kDistinctionNone = 0;
inline constexpr int kDistinctionByValue = 1;
inline constexpr int kDistinctionByProperty = 2;

inline constexpr int kRestDeselectRest = 0;
inline constexpr int kRestPlotOther = 1;
inline constexpr int kRestDeselectPopulation = 2;

// Shown in the value list in place of an optional parameter fewer than two grains hold.
inline constexpr const char* kNoSuchValue = "-";

// One list item: the text shown, and the value and count it stands for. The count
// travels with the item, so nothing has to be read back from the shown text.
struct DistinctItem {
    std::string text;
    std::string value;
    int count = 0;
    bool operator==(const DistinctItem&) const = default;
};

// "value", four blanks and the count in plain digits.
DistinctItem distinctItem(const std::string& value, int count);

// The twelve value-list names in code order; the optional parameters (codes 5 to 8)
// whose vertical choice is disabled show "-".
std::vector<std::string> valueListNames(const bool (&optionalEnabled)[4]);

// The five property names in list order.
const std::vector<std::string>& propertyNames();
// The property named by the first five letters of a text ("Colou" for "Colour    3"),
// nullopt when they name none.
std::optional<std::string> propertyByPrefix(const std::string& text);

// The property items: each property with the number of grains 1..N_Crystals (rejected
// ones included) whose value is not empty.
std::vector<DistinctItem> propertyItems(const Grain_Record& g);

// Each grain's value of a property as text (entries 1..N_Crystals; entry 0 unused).
std::vector<std::string> propertyValues(const Grain_Record& g, const std::string& property);

// The distinct non-empty values in order of first occurrence (exact text comparison,
// letter case included), each with the number of grains that hold it.
std::vector<DistinctItem> distinctValues(const std::vector<std::string>& values);

// How many grains hold exactly this value.
int valueCount(const std::vector<std::string>& values, const std::string& value);

// The deselection of the rest modes: "Deselect the rest" rejects every grain whose value
// differs from the chosen one (grains without a value included), "Deselect this
// population" every grain that holds it, "Plot the rest as: " rejects none. N_Accepted
// follows, the rejection legend and its marks on the main window are rewritten.
void applyRestMode(Grain_Record& g, MainWindowPort& main, int restMode, const std::vector<std::string>& values,
                   const std::string& chosen);

// The rejection legend on the main window, with its two marks shown while grains are
// rejected.
void showRejectionLegend(const Grain_Record& g, MainWindowPort& main);

}  // namespace ft
