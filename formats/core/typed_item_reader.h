#pragma once
// Typed reads of an item file, item by item by position, for readers that parse a
// whole file before they change anything. What a field cannot take is a ReadError:
// reading past the end, malformed items, an item that is not a number where a number
// must stand ("abc", "6abc", a NUL, an empty item would become a silent 0), a value
// beyond the range of its field, a whole number outside its range. Values a file may
// leave empty take a number or an empty item (kept as empty, read as 0).
#include <optional>
#include <string>

#include "platform/core/item_file.h"
#include "platform/core/value.h"

namespace ft {

class TypedItemReader {
public:
    struct ReadError {};  // thrown by every read; the parsers turn it into a status

    explicit TypedItemReader(std::string content) : items_(std::move(content)) {}

    Item item();
    void skip(int n);
    std::string text();
    // A number a double holds, quoted or bare.
    double number();
    // The same, or empty for an empty item or the empty text.
    NumberOrEmpty numberOrEmpty();
    // A number a single-precision field holds; the second also takes an empty item (0).
    float single();
    float singleOrEmpty();
    // The kind kept: number, text or empty; a number beyond a double is a read error.
    Value value();
    // A whole number within lo..hi.
    int whole(int lo, int hi);
    // The rest of the current line and n - 1 whole lines after it, for the formats that
    // mix lines and items; a missing line is a read error.
    void skipLines(int n);
    // The rest of the current line, its line end consumed; nullopt at the end of the data.
    std::optional<std::string> line() { return items_.line(); }
    // The next character; nullopt at the end of the data.
    std::optional<char> peek() const { return items_.peek(); }
    // Whether only blanks and line ends remain.
    bool atEnd() const { return items_.atEnd(); }

private:
    ItemReader items_;
};

// A number as a single-precision field holds it; beyond that range a read error.
float checkedSingle(double v);

}  // namespace ft
