#pragma once
// The comma-separated item files of both programs (sample, grain-age, settings,
// summary and mapping files).
//
// Reading: blanks before an item are skipped (line ends too, while the next item is
// sought); an item that begins with a double quote runs to the next double quote,
// the quotes not being part of it; any other item runs to the next comma or line end;
// the comma or line end that ends an item is consumed with it. Items run on across
// line ends, which may be CR LF, LF or CR. Reading past the end is an error.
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
    // Numeric read of the item (text-to-number rule on a bare item; a quoted text
    // or empty item gives 0).
    double toNumber() const;
    // Text read of the item (quoted or bare characters; empty gives "").
    const std::string& toText() const { return text; }
};

class ItemReader {
public:
    explicit ItemReader(std::string content);
    // Reads a whole file; false (and an error text) when it cannot be opened.
    [[nodiscard]] static std::optional<ItemReader> open(const std::string& path, std::string* error = nullptr);

    // The next item, or nullopt when the end of the file was reached (a read error).
    [[nodiscard]] std::optional<Item> next();
    // Whether only blanks and line ends remain.
    bool atEnd() const;

private:
    std::string data_;
    std::size_t pos_ = 0;
};

class ItemWriter {
public:
    ItemWriter& text(std::string_view s);   // quoted; see sanitizeText
    ItemWriter& number(double d);           // general form, up to 15 significant digits
    ItemWriter& single(float f);            // general form, up to 7 significant digits
    ItemWriter& empty();                    // nothing between the commas
    ItemWriter& value(const Value& v);      // by its kind
    ItemWriter& endLine();                  // CR LF
    const std::string& content() const { return out_; }

private:
    void separate();
    std::string out_;
    bool lineStarted_ = false;
};

// A text as it may stand inside quotes: a double quote becomes ' and a line break a
// blank, so a text can never break the file's items.
std::string sanitizeText(std::string_view s);

}  // namespace ft
