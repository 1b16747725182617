#include "formats/core/typed_item_reader.h"

#include <cmath>
#include <limits>

namespace ft {

float checkedSingle(double v) {
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) throw TypedItemReader::ReadError{};
    return static_cast<float>(v);
}

Item TypedItemReader::item() {
    auto it = items_.next();
    if (!it) throw ReadError{};
    return std::move(*it);
}

void TypedItemReader::skip(int n) {
    for (int i = 0; i < n; ++i) item();
}

void TypedItemReader::skipLines(int n) {
    for (int i = 0; i < n; ++i)
        if (!items_.line()) throw ReadError{};
}

std::string TypedItemReader::text() { return item().text; }

double TypedItemReader::number() {
    const std::optional<double> v = item().number();
    if (!v) throw ReadError{};
    return *v;
}

NumberOrEmpty TypedItemReader::numberOrEmpty() {
    const Item it = item();
    if (it.isEmptyValue()) return {};
    const std::optional<double> v = it.number();
    if (!v) throw ReadError{};
    return *v;
}

float TypedItemReader::single() { return checkedSingle(number()); }

float TypedItemReader::singleOrEmpty() { return checkedSingle(numberOrEmpty()); }

Value TypedItemReader::value() {
    Value v = item().toValue();
    if (v.isNumber() && !std::isfinite(v.number())) throw ReadError{};
    return v;
}

int TypedItemReader::whole(int lo, int hi) {
    const double v = number();
    if (v != std::floor(v) || v < lo || v > hi) throw ReadError{};
    return static_cast<int>(v);
}

}  // namespace ft
