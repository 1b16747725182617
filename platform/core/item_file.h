#pragma once
// The comma-separated item files of both programs (sample, grain-age, settings,
// summary and mapping files).
//
// Reading: blanks before an item are skipped (line ends too, while the next item is
// sought); an item that begins with a double quote runs to the next double quote,
// the quotes not being part of it; any other item runs to the next comma or line end;
// the comma or line end that ends an item is consumed with it. Items run on across
// line ends, which may be CR LF, LF or CR. Reading past the end is an error.
// Details: a bare item is trimmed of blanks (spaces, TABs); after a quoted item the
// blanks up to and including the next comma or line end are consumed; a quoted text
// without its closing quote runs to the end of the data. An empty item is nothing
// between two commas, a comma followed by a line end (or the end of the data), or a
// comma at the start of the data; empty lines produce no items. A UTF-8 byte-order
// mark at the start of the data is skipped (editors put one there).
// Any other character between a closing quote and the next comma or line end is a
// read error: taken as an item of its own it would shift every later value.
//
// Writing: texts quoted, numbers bare with a dot, an empty value as nothing between
// commas, items of one line separated by commas, every line ended by CR LF.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace ft {

struct Item {
    enum class Kind { Empty, Text, Bare };
    Kind kind = Kind::Empty;
    std::string text;  // the quoted text without quotes, or the bare characters (trimmed)

    // Item as the kind-keeping value: quoted -> Text, bare numeric -> Number,
    // bare non-numeric -> Text, nothing -> Empty.
    Value toValue() const;
    // Numeric read of the item: the text-to-number rule on the bare or quoted text
    // (a quoted "12" read into a number field gives 12); an empty item gives 0.
    double toNumber() const;
    // The strict numeric test of the readers: the whole text, bare or quoted, is one
    // number (sign, digits, decimal point, exponent, blanks around) that a double
    // holds; nullopt for anything else: "abc", "6abc", a NUL, an empty item.
    std::optional<double> number() const;
    // Nothing between the commas, or the empty text "".
    bool isEmptyValue() const { return kind == Kind::Empty || (kind == Kind::Text && text.empty()); }
    // Text read of the item (quoted or bare characters; empty gives "").
    const std::string& toText() const { return text; }
};

class ItemReader {
public:
    explicit ItemReader(std::string content);
    // Reads a whole file; false (and an error text) when it cannot be opened.
    [[nodiscard]] static std::optional<ItemReader> open(const std::string& path, std::string* error = nullptr);

    // The next item, or nullopt when the end of the file was reached or the data
    // are malformed (both read errors).
    [[nodiscard]] std::optional<Item> next();
    // Whether next() would give nullopt at the end of the data: only blanks and line
    // ends remain, and the last item did not end with a comma (which announces one
    // more, empty, item). False once the data were found malformed.
    bool atEnd() const;
    // A quoted item was followed by something other than blanks, a comma or a line
    // end; next() gives nullopt from then on.
    bool malformed() const { return malformed_; }

private:
    std::string data_;
    std::size_t pos_ = 0;
    bool afterComma_ = false;  // the last item was ended by a comma
    bool malformed_ = false;
};

class ItemWriter {
public:
    ItemWriter& text(std::string_view s);   // quoted; see sanitizeText
    ItemWriter& number(double d);           // general form, up to 15 significant digits
    ItemWriter& single(float f);            // general form, up to 7 significant digits
    ItemWriter& empty();                    // nothing between the commas
    ItemWriter& numberOrEmpty(const NumberOrEmpty& n);
    ItemWriter& value(const Value& v);      // by its kind
    ItemWriter& endLine();                  // CR LF
    // A line of empty items only is its commas; one single empty item on a line gives
    // an empty line, which a reader skips.
    const std::string& content() const { return out_; }

private:
    void separate();
    std::string out_;
    bool lineStarted_ = false;
};

// A text as it may stand inside quotes: a double quote becomes ' and a line break
// (CR LF, CR or LF) one blank, so a text can never break the file's items.
std::string sanitizeText(std::string_view s);

}  // namespace ft
