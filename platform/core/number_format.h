#pragma once
// Number forms of the programs.
#include <string>
#include <string_view>

namespace ft {

// Display patterns with digit placeholders: "0" always a digit, "#" a digit only where
// it is not a leading or trailing zero; the point is always written. Patterns used:
// "0", "0.0", "0.00", "0.0#", "0.00#", "0.0##", "#", "#.#", "#.##", "#.0", "#.00",
// "#.000", "0.#", "#0.0", "###.###". Halves round away from zero.
// 0.46 in "#.0" is ".5"; 13 in "#.#" is "13."; 2 in "0.#" is "2."; 0 in "#.#" is ".".
std::string formatPattern(double value, std::string_view pattern, char decimalSeparator = '.');

// The date pattern "d mmm. yy" (e.g. "5 Mar. 07"), English month abbreviations.
std::string formatDate(int year, int month, int day);

// General form: up to 15 significant digits, no trailing zeros, exponent form for very
// small or large values ("1E-07", "1.55125E-10", "1E+16"); dot decimal unless given.
std::string generalNumber(double value, char decimalSeparator = '.');
// The same with 7 significant digits, for single-precision fields.
std::string generalSingle(float value, char decimalSeparator = '.');

}  // namespace ft
