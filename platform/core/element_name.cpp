/*
 * Joins an array name and an index into an element name and splits such a name back; the split
 * uses the last parenthesis, so "a(b)(2)" gives {"a(b)", 2}.
 */
#include "platform/core/element_name.h"

#include <charconv>

namespace ft {

std::string elementName(std::string_view array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

ElementName splitElementName(std::string_view name) {
    const auto open = name.rfind('(');
    // open == 0 rejects a name with nothing before the parenthesis, and size < open + 3 rejects
    // "x()", whose parentheses hold no digit.
    if (open == std::string_view::npos || open == 0 || name.size() < open + 3 || name.back() != ')')
        return {std::string(name), -1};
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars accepts a leading minus, so "x(-1)" parses and is then rejected by index < 0;
    // "x(+1)" and "x(1a)" fail the parse or end check.
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0) return {std::string(name), -1};
    return {std::string(name.substr(0, open)), index};
}

}  // namespace ft
