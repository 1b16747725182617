#include "platform/core/color.h"

#include <array>

namespace ft {

Rgb QBColor(int n) {
    static constexpr std::array<Rgb, 16> kPalette = {
        Rgb::fromRgb(0, 0, 0),       Rgb::fromRgb(0, 0, 128),     Rgb::fromRgb(0, 128, 0),
        Rgb::fromRgb(0, 128, 128),   Rgb::fromRgb(128, 0, 0),     Rgb::fromRgb(128, 0, 128),
        Rgb::fromRgb(128, 128, 0),   Rgb::fromRgb(192, 192, 192), Rgb::fromRgb(128, 128, 128),
        Rgb::fromRgb(0, 0, 255),     Rgb::fromRgb(0, 255, 0),     Rgb::fromRgb(0, 255, 255),
        Rgb::fromRgb(255, 0, 0),     Rgb::fromRgb(255, 0, 255),   Rgb::fromRgb(255, 255, 0),
        Rgb::fromRgb(255, 255, 255)};
    if (n < 0 || n > 15) return Rgb{};
    return kPalette[static_cast<std::size_t>(n)];
}

}  // namespace ft
