#pragma once
// Typed reads of an item file, item by item by position, for readers that parse a
// whole file before they change anything. Every read that the field cannot take is a
// ReadError: reading past the end, a number that is not a finite double, a value
// beyond the single-precision range, a whole number outside its range. A numeric
// field takes an item whose whole text is a number (quoted or bare) and reads any
// other item as 0.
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
    double number();
    float single();
    // The kind kept: number, text or empty.
    Value value();
    // A number that must be whole and within lo..hi.
    int whole(int lo, int hi);
    // Whether only blanks and line ends remain.
    bool atEnd() const { return items_.atEnd(); }

private:
    ItemReader items_;
};

// The number an item gives a numeric field: its text when the whole text is a number,
// else 0 (an empty item, a word).
double numberOfItem(const Item& item);

}  // namespace ft
