#pragma once
// Typed reads of the items of the sample, grain-age and settings files, and the
// message texts their readers and writers show.
//
// Every item is taken by position; what a field cannot hold is a read error:
// reading past the end, malformed items, a number beyond the field's range, a count
// that is not a whole number in its range. A field that must hold a number (counts,
// switches, the counts and areas of a grain) takes only an item that is a number,
// quoted or bare: "abc", "6abc", a NUL or an empty item would turn into a silent 0
// (a file that opens as an empty sample), so they are read errors. A value that a
// file may leave empty (a calibration value, a cell of the zeta table) takes a
// number or an empty item; anything else there is a read error as well.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/item_file.h"
#include "platform/core/value.h"

namespace ft {

class FieldReader {
public:
    struct ReadError {};  // thrown by every read; the parsers turn it into a failure

    explicit FieldReader(std::string content) : items_(std::move(content)) {}

    Item item();
    void skip(int n);
    std::string text();
    Value value();     // kind kept: number, text or empty; a number beyond a double: read error
    double number();   // not a number a double holds: read error
    float single();    // not a number a float holds: read error
    // A number, or empty for an empty item or the empty text; anything else: read error.
    NumberOrEmpty numberOrEmpty();
    // A whole number from lo to hi (grain and file counts), else a read error.
    int count(int lo, int hi);
    bool atEnd() const { return items_.atEnd(); }

private:
    ItemReader items_;
};

// A number as a float field holds it; beyond the float range: read error
// (throws FieldReader::ReadError).
float checkedSingle(double v);

// The lenient reading, for the few fields whose meaning says what a non-number
// is (a geometry factor of 0 means 0.5): the item's number when the whole text is
// one, else 0.
double itemNumber(const Item& item);

// The first program's name, the title of several of its messages.
inline constexpr std::string_view kProgramTitle = "SARVEL";

std::string loadErrorText(const std::string& path);
inline constexpr std::string_view kSaveErrorText = "Error occurred while trying to save file, please retry.";
inline constexpr std::string_view kCompositeFirstText =
    "Create the composite file first (Combine Files > Create Composite File from the Two Files).";

}  // namespace ft
