#include "platform/core/button_in_blanks.h"

#include <string>

namespace ft {

namespace {

constexpr int kButtonHeightOverLine = 150;

}  // namespace

ControlBounds buttonInBlanks(const ControlDesign& sentence, int gap, const TextMetrics& metrics) {
    const std::string& text = sentence.caption;
    const std::size_t at = gap > 0 ? text.find(std::string(static_cast<std::size_t>(gap), ' ')) : std::string::npos;
    if (at == std::string::npos) return {double(sentence.left), double(sentence.top), double(sentence.width),
                                         double(sentence.height)};
    const FontSpec font = fontSpecOf(sentence.font);
    const double blank = metrics.width(" ", font);
    const double left = sentence.left + metrics.width(text.substr(0, at), font) + blank / 2;
    const double width = metrics.width(std::string(static_cast<std::size_t>(gap - 1), ' '), font);
    const double height = metrics.height(font) + kButtonHeightOverLine;
    const double top = sentence.top + sentence.height / 2.0 - height / 2;
    return {left, top, width, height};
}

}  // namespace ft
