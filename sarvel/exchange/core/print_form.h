#pragma once
// Numbers as the export files for other programs print them, and the single-byte
// code page those files are written in.
//
// Print form: general form (15 significant digits, 7 for a single-precision value),
// always with a decimal point (the programs that read these files expect one), one
// space before a non-negative value (a minus sign stands there otherwise) and one
// space after it: 5 is " 5 ", -0.25 is "-0.25 ".
#include <string>
#include <string_view>

namespace ft {

std::string printForm(double value);
std::string printFormSingle(float value);

// A line of values in print zones of 14 characters: the first value starts in
// column 1, each further one at the next zone start (15, 29, 43, ...) beyond the end
// of the previous value.
class PrintZoneLine {
public:
    static constexpr std::size_t kZoneWidth = 14;
    PrintZoneLine& add(std::string_view field);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Text for a file in Windows-1252: every UTF-8 sequence of a character the code page
// holds becomes its single byte ("±" U+00B1 becomes 177); any other byte (a text read
// from a file in that code page already) is kept, a character the code page lacks
// becomes "?".
std::string toWindows1252(std::string_view text);

}  // namespace ft
