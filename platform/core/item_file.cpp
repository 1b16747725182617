/*
 * Reads and writes comma-separated item files. ItemReader walks a whole file's text by position
 * and returns each item as Empty, quoted Text or Bare text, or a whole line on request. ItemWriter
 * builds lines of items separated by commas and ended with CR LF. Two flags carry state between
 * reader calls: afterComma_ says a comma was just consumed, so the next item may be empty, and
 * malformed_ stops all further reading once stray text follows a closing quote.
 */
#include "platform/core/item_file.h"

#include <cmath>

#include "platform/core/atomic_file.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

Value Item::toValue() const {
    switch (kind) {
    case Kind::Empty: return Value{};
    case Kind::Text: return Value{text};
    case Kind::Bare: break;
    }
    // A bare item becomes a number only when its text is numeric; otherwise it keeps its spelling
    // as text.
    if (isNumericText(text)) return Value{textToNumber(text)};
    return Value{text};
}

double Item::toNumber() const {
    if (kind == Kind::Empty) return 0.0;
    // The text goes to textToNumber whether numeric or not; an Empty item counts as 0.
    return textToNumber(text);
}

std::optional<double> Item::number() const {
    if (kind == Kind::Empty || !isNumericText(text)) return std::nullopt;
    const double v = textToNumber(text);
    if (!std::isfinite(v)) return std::nullopt;  // beyond the range of a double
    return v;
}

ItemReader::ItemReader(std::string content) : data_(std::move(content)) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A UTF-8 byte order mark at the start is skipped by starting pos_ after it.
    if (std::string_view(data_).substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
}

std::optional<ItemReader> ItemReader::open(const std::string& path, std::string* error) {
    std::string content;
    if (!readTextFile(path, content)) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    return ItemReader(std::move(content));
}

bool ItemReader::atEnd() const {
    // After a comma an empty item is still due, so the reader is not at its end; a malformed
    // reader also reports false here.
    if (afterComma_ || malformed_) return false;
    for (std::size_t i = pos_; i < data_.size(); ++i)
        if (!isBlank(data_[i]) && !isLineEnd(data_[i])) return false;
    return true;
}

std::optional<Item> ItemReader::next() {
    const std::size_t n = data_.size();
    auto skipLineEnd = [&] {
        // CR LF is one line end; a lone CR or LF is one as well.
        if (pos_ < n && data_[pos_] == '\r') {
            ++pos_;
            if (pos_ < n && data_[pos_] == '\n') ++pos_;
        } else if (pos_ < n && data_[pos_] == '\n') {
            ++pos_;
        }
    };

    if (malformed_) return std::nullopt;
    // The flag is read and cleared first, so only the item right after a comma can be an empty
    // one.
    const bool afterComma = afterComma_;
    afterComma_ = false;
    while (pos_ < n && isBlank(data_[pos_])) ++pos_;
    // For "1,\r\n2" the second call finds the line end right after the comma, consumes it and
    // returns Empty; the third call returns 2.
    if (afterComma && (pos_ == n || isLineEnd(data_[pos_]))) {
        // The comma announced an item that the line does not hold.
        skipLineEnd();
        return Item{};
    }
    while (pos_ < n && (isBlank(data_[pos_]) || isLineEnd(data_[pos_]))) ++pos_;
    if (pos_ == n) return std::nullopt;

    Item item;
    const char c = data_[pos_];
    // A comma where an item should start is an empty item; "1,,3" yields 1, Empty, 3, and
    // afterComma_ stays set for what follows.
    if (c == ',') {
        ++pos_;
        afterComma_ = true;
        return item;
    }
    if (c == '"') {
        ++pos_;
        // The text ends at the next quote, with no escape, even across line ends; a missing
        // closing quote takes the rest of the file.
        const std::size_t close = data_.find('"', pos_);
        const std::size_t end = close == std::string::npos ? n : close;
        item.kind = Item::Kind::Text;
        item.text = data_.substr(pos_, end - pos_);
        pos_ = close == std::string::npos ? n : close + 1;
        while (pos_ < n && isBlank(data_[pos_])) ++pos_;
        if (pos_ < n && data_[pos_] == ',') {
            ++pos_;
            afterComma_ = true;
        } else if (pos_ < n && !isLineEnd(data_[pos_])) {
            malformed_ = true;
            return std::nullopt;
        } else {
            skipLineEnd();
        }
        return item;
    }
    std::size_t end = pos_;
    while (end < n && data_[end] != ',' && !isLineEnd(data_[end])) ++end;
    std::size_t last = end;
    while (last > pos_ && isBlank(data_[last - 1])) --last;
    item.kind = Item::Kind::Bare;
    item.text = data_.substr(pos_, last - pos_);
    pos_ = end;
    if (pos_ < n && data_[pos_] == ',') {
        ++pos_;
        afterComma_ = true;
    } else {
        skipLineEnd();
    }
    return item;
}

// Returns the rest of the current line, even from the middle of it, and clears a pending comma so
// no empty item follows.
std::optional<std::string> ItemReader::line() {
    const std::size_t n = data_.size();
    if (malformed_ || pos_ >= n) return std::nullopt;
    afterComma_ = false;
    std::size_t end = pos_;
    while (end < n && !isLineEnd(data_[end])) ++end;
    std::string text = data_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < n && data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < n && data_[pos_] == '\n') ++pos_;
    } else if (pos_ < n) {
        ++pos_;  // LF
    }
    return text;
}

std::optional<char> ItemReader::peek() const {
    if (malformed_ || pos_ >= data_.size()) return std::nullopt;
    return data_[pos_];
}

void ItemWriter::separate() {
    // The first item of a line gets no comma, and each later one is preceded by one.
    if (lineStarted_) out_ += ',';
    lineStarted_ = true;
}

ItemWriter& ItemWriter::text(std::string_view s) {
    separate();
    out_ += '"';
    out_ += sanitizeText(s);
    out_ += '"';
    return *this;
}

ItemWriter& ItemWriter::number(double d) {
    separate();
    out_ += generalNumber(d);
    return *this;
}

ItemWriter& ItemWriter::single(float f) {
    separate();
    out_ += generalSingle(f);
    return *this;
}

// An empty item writes only its separator, so a number, an empty and a number come out as the two
// numbers with ",," between them.
ItemWriter& ItemWriter::empty() {
    separate();
    return *this;
}

ItemWriter& ItemWriter::numberOrEmpty(const NumberOrEmpty& n) {
    if (n.isEmpty()) return empty();
    return number(n);
}

ItemWriter& ItemWriter::value(const Value& v) {
    if (v.isNumber()) return number(v.number());
    if (v.isText()) return text(v.text());
    return empty();
}

ItemWriter& ItemWriter::endLine() {
    out_ += "\r\n";
    lineStarted_ = false;
    return *this;
}

// Quotes become apostrophes because the reader ends a text at its next quote. CR LF, a lone CR and
// a lone LF each become one space, so a written text stays on its line.
std::string sanitizeText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            out += '\'';
        } else if (c == '\r') {
            out += ' ';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace ft
