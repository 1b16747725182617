/*
 * Joins two field lists into two lines, with a TAB between fields and a CR after each line's last
 * field; an empty list adds nothing, not even the CR.
 */
#include "sarvel/calibration/core/clipboard_lines.h"

namespace ft {

namespace {

void appendLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += fields[i];
        out += i + 1 < fields.size() ? '\t' : '\r';
    }
}

}  // namespace

std::string clipboardLines(const std::vector<std::string>& headings,
                           const std::vector<std::string>& values) {
    std::string out;
    appendLine(out, headings);
    appendLine(out, values);
    return out;
}

}  // namespace ft
