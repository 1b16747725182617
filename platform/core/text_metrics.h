#pragma once
// How wide and high a line of text is in a font, for layouts that place texts by their
// size (the printed report, the drawing export). The window toolkit measures real
// fonts; tests use fixed metrics, so such layouts are checked without it.
#include <cstddef>
#include <string>

#include "platform/core/surface.h"

namespace ft {

struct TextSize {
    double width = 0, height = 0;
    bool operator==(const TextSize&) const = default;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // One line of UTF-8 text in twips: its advance width and the font's line height
    // (the same for every text, an empty one included).
    virtual TextSize size(const std::string& text, const FontSpec& font) const = 0;
    double width(const std::string& text, const FontSpec& font) const { return size(text, font).width; }
    double height(const FontSpec& font) const { return size("", font).height; }
};

// Every character equally wide: charWidth twips per point of the font's size, the line
// lineHeight twips per point. Bold, italic and the font name change nothing.
class FixedTextMetrics : public TextMetrics {
public:
    explicit FixedTextMetrics(double charWidth = 10, double lineHeight = 24);
    TextSize size(const std::string& text, const FontSpec& font) const override;

private:
    double charWidth_;
    double lineHeight_;
};

// The size in points a font is drawn with: a size of 0 or less counts as 8.
double fontPoints(const FontSpec& font);
// Characters of a UTF-8 text: continuation bytes are not counted.
std::size_t characterCount(const std::string& utf8);
// A size in twips in the user units of a box of the given size in twips.
TextSize inUserUnits(const TextSize& twips, const ScaleRect& scale, double boxWidthTwips, double boxHeightTwips);

}  // namespace ft
