#pragma once
// Typed reads of the items of the sample, grain-age and settings files, and the
// message texts their readers and writers show.
//
// Every item is taken by position; what a field cannot hold is a read error:
// reading past the end, a number beyond the field's range, a grain count that is not
// a whole number from 0 to 300. A numeric field takes an item that is a number
// (quoted or bare) and reads anything else as 0.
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
    double number();   // not a finite double: read error
    float single();    // beyond the float range: read error
    // A whole number from lo to hi (grain and file counts), else a read error.
    int count(int lo, int hi);
    bool atEnd() const { return items_.atEnd(); }

private:
    ItemReader items_;
};

// A number as a float field holds it; beyond the float range: read error
// (throws FieldReader::ReadError).
float checkedSingle(double v);

// The number an item holds for a numeric field: its text read as a number when the
// whole text is one, else 0.
double itemNumber(const Item& item);

// The first program's name, the title of several of its messages.
inline constexpr std::string_view kProgramTitle = "SARVEL";

std::string loadErrorText(const std::string& path);
inline constexpr std::string_view kSaveErrorText = "Error occurred while trying to save file, please retry.";
inline constexpr std::string_view kCompositeFirstText =
    "Create the composite file first (Combine Files > Create Composite File from the Two Files).";

}  // namespace ft
