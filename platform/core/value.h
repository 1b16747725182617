#pragma once
// A value as the item files hold it: nothing (an empty item), a text or a number.
// Grain parameters such as Cl or Dpar keep whichever kind the file or the editor gave,
// so that a save writes back exactly what was read.
#include <optional>
#include <string>
#include <variant>

namespace ft {

struct Empty {
    bool operator==(const Empty&) const = default;
};

class Value {
public:
    Value() = default;
    Value(double n) : v_(n) {}                       // NOLINT: implicit on purpose
    Value(std::string s) : v_(std::move(s)) {}       // NOLINT
    Value(const char* s) : v_(std::string(s)) {}     // NOLINT

    bool isEmpty() const { return std::holds_alternative<Empty>(v_); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }

    // Numeric read: a number as is, a text by the text-to-number rule, empty as 0.
    double toNumber() const;
    // Text read: a text as is, a number in general form (dot decimal), empty as "".
    std::string toText() const;

    const std::string& text() const { return std::get<std::string>(v_); }
    double number() const { return std::get<double>(v_); }

    bool operator==(const Value&) const = default;

private:
    std::variant<Empty, std::string, double> v_;
};

// A number field that a file may also leave empty (a cell of the settings' zeta
// table, the zeta of a composite grain-age file). Every calculation reads it as a
// number, empty being 0, so it converts to double on its own; a writer asks
// isEmpty() and writes an empty value back as nothing between its commas.
class NumberOrEmpty {
public:
    NumberOrEmpty() = default;                           // empty
    NumberOrEmpty(double n) : v_(n) {}                   // NOLINT: implicit on purpose
    operator double() const { return v_.value_or(0.0); }  // NOLINT: read as a number

    bool isEmpty() const { return !v_.has_value(); }

private:
    std::optional<double> v_;
};

}  // namespace ft
