#pragma once
// Number forms of the programs.
#include <string>
#include <string_view>

namespace ft {

// Display patterns with digit placeholders: "0" always a digit, "#" a digit only where
// it is not a leading or trailing zero; the point is always written. Patterns used:
// "0", "0.0", "0.00", "0.0#", "0.00#", "0.0##", "#", "#.#", "#.##", "#.0", "#.00",
// "#.000", "0.#", "#0.0", "###.###". Halves round away from zero, judged on the value's
// 15-digit decimal form (2.675 in "0.00" is "2.68"). A negative value gets a leading "-"
// unless it rounds to zero in the pattern. No thousands separators; other pattern
// characters are ignored. Infinite or NaN values give "Inf", "-Inf" or "NaN".
// 0.46 in "#.0" is ".5"; 13 in "#.#" is "13."; 2 in "0.#" is "2."; 0 in "#.#" is ".".
std::string formatPattern(double value, std::string_view pattern, char decimalSeparator = '.');

// A number for a label or a copied text whose box holds at most `integerDigits`
// digits before the point: the pattern's text while it fits, else exponent form with
// three significant digits ("3.92E+33", "-1.00E+05"); "---" for an infinite or NaN
// value. Values that fit read exactly as formatPattern writes them.
std::string boxedPattern(double value, std::string_view pattern, int integerDigits);
// The text boxedPattern writes for a value that is not a number.
inline constexpr const char* kNotANumberText = "---";

// The date pattern "d mmm. yy" (e.g. "5 Mar. 07"), English month abbreviations; a
// month outside 1..12 gives "".
std::string formatDate(int year, int month, int day);

// General form: up to 15 significant digits, no trailing zeros, no trailing point, a
// leading zero below 1 ("0.5"). Fixed notation while the rounded value's first digit
// stands at 10^-5 .. 10^14 (1E-05 <= |x| < 1E+15), exponent form otherwise ("1E-07",
// "1.55125E-10", "1E+16"): mantissa without trailing zeros, exponent signed with at
// least two digits. Never depends on the C locale; dot decimal unless given.
std::string generalNumber(double value, char decimalSeparator = '.');
// The same with 7 significant digits on the float value, for single-precision fields
// (0.1f is "0.1"); fixed notation up to 10^6 for the first digit (|x| < 1E+07).
std::string generalSingle(float value, char decimalSeparator = '.');

}  // namespace ft
