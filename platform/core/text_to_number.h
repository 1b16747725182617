#pragma once
#include <string_view>

namespace ft {

// The text-to-number rule: the number at the start of the text is taken, with a point
// as decimal separator and an optional exponent; blanks, TABs and line feeds are
// skipped; reading stops at the first other character; no leading number gives 0.
double textToNumber(std::string_view text);

// The numeric-entry test: whether the whole text (surrounding blanks allowed) is a
// number: sign, digits, one decimal point, optional exponent.
bool isNumericText(std::string_view text);

}  // namespace ft
