#pragma once
// What the parsers' status tests share: a change of one place in a fixture, and the
// status a case expects.
#include <gtest/gtest.h>

#include <string>

#include "formats/core/parse_status.h"

namespace ft::formats_testing {

inline std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

struct Expected {
    ParseFault fault;
    const char* field;
    int grain;
};

inline void expectStatus(const ParseStatus& s, const Expected& e) {
    EXPECT_EQ(s.fault, e.fault);
    EXPECT_EQ(s.field, e.field);
    EXPECT_EQ(s.grain, e.grain);
}

}  // namespace ft::formats_testing
