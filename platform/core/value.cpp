/*
 * Converts a Value between kinds: a number passes through, a text goes through the text-to-number
 * rule, and an empty value gives 0 or "".
 */
#include "platform/core/value.h"

#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

double Value::toNumber() const {
    if (isNumber()) return number();
    if (isText()) return textToNumber(text());
    return 0.0;
}

std::string Value::toText() const {
    if (isText()) return text();
    if (isNumber()) return generalNumber(number());
    return {};
}

}  // namespace ft
