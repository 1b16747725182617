#pragma once
// The data table of the Print menu: the loaded sample's header, calibration, sums and
// one line per grain (rejected grains included), at character columns for a
// fixed-pitch font.
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"

namespace ft {

inline constexpr int kDataTableFirstColumn = 6;   // lines before the grain lines
inline constexpr int kDataTableRuleLength = 66;

// today: the date of the print in the form "d mmm. yy".
// decimalSeparator: the user's locale decimal separator for the numbers.
std::vector<std::string> dataTableLines(const Adatok1& s, const std::string& today, char decimalSeparator = '.');

}  // namespace ft
