#pragma once
// Control arrays: related controls share one name and are told apart by an index; an
// element is named "lblData(3)", a menu item "mnuFileItem(2)", a control of another
// window "frmXYOptions.optVER(4)".
#include <string>
#include <string_view>

namespace ft {

std::string elementName(std::string_view array, int index);

struct ElementName {
    std::string array;  // the whole name when it has no index
    int index = -1;     // -1: a plain name
    bool operator==(const ElementName&) const = default;
};

// "lblData(3)" -> {"lblData", 3}; a plain name, or one whose parentheses hold no
// whole number of at least 0, stays whole with index -1.
ElementName splitElementName(std::string_view name);

}  // namespace ft
