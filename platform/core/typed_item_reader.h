#pragma once
// Typed reads of an item file, item by item by position, for readers that parse a
// whole file before they change anything. What a field cannot take is a ReadError:
// reading past the end, malformed items, an item that is not a number where a number
// must stand ("abc", "6abc", a NUL, an empty item would become a silent 0), a value
// beyond the range of its field, a whole number outside its range. Values a file may
// leave empty take a number or an empty item (read as 0).
#include <string>

#include "platform/core/item_file.h"
#include "platform/core/value.h"

namespace ft {

class TypedItemReader {
public:
    struct ReadError {};

    explicit TypedItemReader(std::string content) : items_(std::move(content)) {}

    Item item();
    void skip(int n);
    std::string text();
    // A number a double holds, quoted or bare.
    double number();
    // The same, or 0 for an empty item or the empty text.
    double numberOrEmpty();
    // A number a single-precision field holds; the second also takes an empty item.
    float single();
    float singleOrEmpty();
    // The kind kept: number, text or empty.
    Value value();
    // A whole number within lo..hi.
    int whole(int lo, int hi);
    // Whether only blanks and line ends remain.
    bool atEnd() const { return items_.atEnd(); }

private:
    ItemReader items_;
};

}  // namespace ft
