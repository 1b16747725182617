/*
 * Measures text with every character equally wide, for layouts checked without real fonts, and
 * converts twip sizes into a box's user units. FixedTextMetrics::size scales both its per-point
 * factors by fontPoints and counts characters with characterCount rather than bytes.
 */
#include "platform/core/text_metrics.h"

#include <cmath>

namespace ft {

namespace {

constexpr double kDefaultPoints = 8;

}  // namespace

FixedTextMetrics::FixedTextMetrics(double charWidth, double lineHeight)
    : charWidth_(charWidth), lineHeight_(lineHeight) {}

TextSize FixedTextMetrics::size(const std::string& text, const FontSpec& font) const {
    const double points = fontPoints(font);
    // With the defaults 10 and 24, "abc" in a 12-point font gives 3 * 10 * 12 = 360 twips wide and
    // 24 * 12 = 288 high.
    return {static_cast<double>(characterCount(text)) * charWidth_ * points, lineHeight_ * points};
}

double fontPoints(const FontSpec& font) { return font.size > 0 ? font.size : kDefaultPoints; }

std::size_t characterCount(const std::string& utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

TextSize inUserUnits(const TextSize& twips, const ScaleRect& scale, double boxWidthTwips, double boxHeightTwips) {
    // The negated tests also catch NaN box sizes, which then give a zero size.
    if (!(boxWidthTwips > 0) || !(boxHeightTwips > 0)) return {};
    // fabs keeps the size positive under a mirrored or upward-growing scale.
    return {twips.width * std::fabs(scale.width) / boxWidthTwips,
            twips.height * std::fabs(scale.height) / boxHeightTwips};
}

}  // namespace ft
