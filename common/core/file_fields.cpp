#include "common/core/file_fields.h"

#include <cmath>
#include <limits>

#include "platform/core/text_to_number.h"

namespace ft {

double itemNumber(const Item& item) {
    if (item.kind == Item::Kind::Empty || !isNumericText(item.text)) return 0.0;
    return textToNumber(item.text);
}

Item FieldReader::item() {
    auto it = items_.next();
    if (!it) throw ReadError{};
    return std::move(*it);
}

void FieldReader::skip(int n) {
    for (int i = 0; i < n; ++i) item();
}

std::string FieldReader::text() { return item().text; }

Value FieldReader::value() {
    Value v = item().toValue();
    if (v.isNumber() && !std::isfinite(v.number())) throw ReadError{};
    return v;
}

double FieldReader::number() {
    const auto v = item().number();
    if (!v) throw ReadError{};
    return *v;
}

NumberOrEmpty FieldReader::numberOrEmpty() {
    const Item it = item();
    if (it.isEmptyValue()) return {};
    const auto v = it.number();
    if (!v) throw ReadError{};
    return *v;
}

float FieldReader::single() { return checkedSingle(number()); }

float checkedSingle(double v) {
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) throw FieldReader::ReadError{};
    return static_cast<float>(v);
}

int FieldReader::count(int lo, int hi) {
    const double v = number();
    if (v != std::floor(v) || v < lo || v > hi) throw ReadError{};
    return static_cast<int>(v);
}

std::string loadErrorText(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

}  // namespace ft
