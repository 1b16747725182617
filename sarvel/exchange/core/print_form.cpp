#include "sarvel/exchange/core/print_form.h"

#include "platform/core/number_format.h"
#include "platform/core/windows1252.h"

namespace ft {

namespace {

std::string spaced(const std::string& general) {
    if (!general.empty() && general.front() == '-') return general + ' ';
    return ' ' + general + ' ';
}

}  // namespace

std::string printForm(double value) { return spaced(generalNumber(value)); }

std::string printFormSingle(float value) { return spaced(generalSingle(value)); }

PrintZoneLine& PrintZoneLine::add(std::string_view field) {
    if (!text_.empty()) {
        // Columns are characters: a text of the line may hold multi-byte ones.
        const std::size_t column = utf8Length(text_);
        std::size_t zone = 0;
        while (zone < column) zone += kZoneWidth;  // the first zone start beyond the last value
        text_.append(zone - column, ' ');
    }
    text_ += field;
    return *this;
}

std::string toWindows1252(std::string_view text) { return utf8ToWindows1252(text); }

}  // namespace ft
