#pragma once
// The Edit menu's result copies: the loaded sample's header and statistics as one
// spreadsheet row, short (selected results) or full (all results), with or without
// a heading line. Every field ends with a TAB, the last one too; a heading line ends
// with a CR alone and the data line follows; no text ends with a line end.
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"

namespace ft {

enum class CopyLayout {
    Selected,  // "Copy Selected Results to Clipboard", 17 fields
    All,       // "&Copy All Results to Clipboard", 34 fields
};

inline constexpr int kCopyFieldsSelected = 17;
inline constexpr int kCopyFieldsAll = 34;

// The fields of the heading line and of the data line, in order, without their TABs.
// decimalSeparator: the user's locale decimal separator for the numbers.
std::vector<std::string> copyHeadingFields(const Adatok1& s, CopyLayout layout);
std::vector<std::string> copyDataFields(const Adatok1& s, CopyLayout layout, char decimalSeparator = '.');

// The whole clipboard text of one of the four copy commands.
std::string resultCopyText(const Adatok1& s, CopyLayout layout, bool withHeading, char decimalSeparator = '.');

// A track-count sum as a whole number: the 1E-07 held for every zero count must not
// show as a fraction ("75", never "75.0000001").
std::string wholeTrackCount(double sum, char decimalSeparator = '.');

}  // namespace ft
