#pragma once
// How a parser of a file format ended, fine enough for either program to choose its
// own message: what went wrong and, where it helps, the field and grain it was.
#include <string>

namespace ft {

enum class ParseFault {
    None,
    Unreadable,     // too few items, a malformed item, a value beyond its field
    TooManyGrains,  // more grains than the caller's limit
    NoGrain,        // a file without a single grain
    NegativeValue,  // a count, area or calibration value below 0
};

struct ParseStatus {
    ParseFault fault = ParseFault::None;
    std::string field;  // the field that failed ("Ni", "Zeta", "grain count", ...), or empty
    int grain = 0;      // the grain (from 1) whose value failed, 0 for the header

    bool ok() const { return fault == ParseFault::None; }
};

}  // namespace ft
