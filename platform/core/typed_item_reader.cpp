/*
 * Reads items one after another from an ItemReader and converts each to a type. Overflowing or
 * out-of-range values are thrown as ReadError.
 */
#include "platform/core/typed_item_reader.h"

#include <cmath>
#include <limits>

#include "platform/core/text_to_number.h"

namespace ft {

double numberOfItem(const Item& item) {
    // An empty item, or one that is not wholly numeric, gives 0 here.
    if (item.kind == Item::Kind::Empty || !isNumericText(item.text)) return 0.0;
    return textToNumber(item.text);
}

Item TypedItemReader::item() {
    auto it = items_.next();
    // An empty optional from next() means the file has run out.
    if (!it) throw ReadError{};
    return std::move(*it);
}

void TypedItemReader::skip(int n) {
    // Throws partway through if fewer than n items remain.
    for (int i = 0; i < n; ++i) item();
}

std::string TypedItemReader::text() { return item().text; }

double TypedItemReader::number() {
    const double v = numberOfItem(item());
    // Catches overflow such as "1e400", which textToNumber turns into infinity.
    if (!std::isfinite(v)) throw ReadError{};
    return v;
}

float TypedItemReader::single() {
    const double v = number();
    // Example: 1e39 exceeds the largest float and throws, rather than becoming infinity.
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) throw ReadError{};
    return static_cast<float>(v);
}

Value TypedItemReader::value() {
    Value v = item().toValue();
    if (v.isNumber() && !std::isfinite(v.number())) throw ReadError{};
    return v;
}

int TypedItemReader::whole(int lo, int hi) {
    const double v = number();
    // Example: whole(1, 12) throws on 2.5 and on 13.
    if (v != std::floor(v) || v < lo || v > hi) throw ReadError{};
    return static_cast<int>(v);
}

}  // namespace ft
