#include "platform/core/file_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ft {
namespace {

struct NameCase {
    std::string path;
    std::string name;
};

std::ostream& operator<<(std::ostream& os, const NameCase& c) {
    return os << "\"" << c.path << "\" -> \"" << c.name << "\"";
}

class NameAfterLastSeparatorTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameAfterLastSeparatorTest, CutsTheName) {
    EXPECT_EQ(nameAfterLastSeparator(GetParam().path), GetParam().name);
}

const NameCase kNameCases[] = {
    {"C:\\data\\ab12.apa", "ab12.apa"},
    {"C:\\x.apa", "x.apa"},
    {"/home/u/x.apa", "x.apa"},
    {"C:\\data\\", "data\\"},
    {"/home/u/", "u/"},
    {"C:/mixed\\dir/f.gra", "f.gra"},
    {"x.apa", "x.apa"},
    {"", ""},
    {"a", "a"},
    {"\\", "\\"},
    {"\\a", "a"},
    {"C:\\", "C:\\"},
    {"ab\\\\", "\\"},
};

INSTANTIATE_TEST_SUITE_P(Paths, NameAfterLastSeparatorTest, ::testing::ValuesIn(kNameCases));

}  // namespace
}  // namespace ft
