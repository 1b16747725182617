/*
 * Turns an item into a number leniently, giving 0 for an empty or non-numeric item, and builds the
 * load-failure message for a path.
 */
#include "common/core/file_fields.h"

#include "platform/core/text_to_number.h"

namespace ft {

double itemNumber(const Item& item) {
    if (item.kind == Item::Kind::Empty || !isNumericText(item.text)) return 0.0;
    return textToNumber(item.text);
}

std::string loadErrorText(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

}  // namespace ft
