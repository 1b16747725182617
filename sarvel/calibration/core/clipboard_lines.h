#pragma once
// The calculators' clipboard text: a heading line and a value line, every field
// followed by a TAB except the last of a line, which is followed by a CR alone.
#include <string>
#include <vector>

namespace ft {

std::string clipboardLines(const std::vector<std::string>& headings,
                           const std::vector<std::string>& values);

}  // namespace ft
