// Element names of control arrays, made and taken apart.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/element_name.h"

namespace ft {
namespace {

// An index of -1 marks a name that must not split: splitElementName gives back the whole name with
// index -1.
struct NameCase {
    const char* array;
    int index;
    const char* name;
};
std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << c.name; }

class ElementNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ElementNames, MadeAndSplit) {
    const NameCase& c = GetParam();
    // Only real indices have an element name to build, so plain names are checked by splitting
    // alone.
    if (c.index >= 0) {
        EXPECT_EQ(elementName(c.array, c.index), c.name);
    }
    EXPECT_EQ(splitElementName(c.name), (ElementName{c.array, c.index}));
}

// Only a non-negative whole number in the final parentheses splits off. So a(1)(2) gives array
// a(1), and a dotted prefix stays in the array part.
INSTANTIATE_TEST_SUITE_P(
    Names, ElementNames,
    ::testing::Values(NameCase{"lblData", 3, "lblData(3)"}, NameCase{"mnuFileItem", 0, "mnuFileItem(0)"},
                      NameCase{"txtInp", 27, "txtInp(27)"},
                      NameCase{"frmXYOptions.optVER", 4, "frmXYOptions.optVER(4)"},
                      // Plain names stay whole.
                      NameCase{"pictXY", -1, "pictXY"}, NameCase{"lblData()", -1, "lblData()"},
                      NameCase{"lblData(x)", -1, "lblData(x)"}, NameCase{"lblData(-1)", -1, "lblData(-1)"},
                      NameCase{"lblData(3", -1, "lblData(3"}, NameCase{"(3)", -1, "(3)"},
                      NameCase{"lblData(3)x", -1, "lblData(3)x"}, NameCase{"a(1)", 2, "a(1)(2)"}));

}  // namespace
}  // namespace ft
