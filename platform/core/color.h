#pragma once
#include <array>
#include <cstdint>

namespace ft {

// A colour as the programs store it: &HBBGGRR (red in the low byte).
struct Rgb {
    std::uint32_t bgr = 0;
    static constexpr Rgb fromRgb(int r, int g, int b) {
        return Rgb{static_cast<std::uint32_t>((b & 255) << 16 | (g & 255) << 8 | (r & 255))};
    }
    constexpr int red() const { return static_cast<int>(bgr & 255); }
    constexpr int green() const { return static_cast<int>((bgr >> 8) & 255); }
    constexpr int blue() const { return static_cast<int>((bgr >> 16) & 255); }
    bool operator==(const Rgb&) const = default;
};

// The 16-colour palette 0..15 (black, blue, green, cyan, red, magenta, brown,
// light grey, grey, light blue, light green, light cyan, light red, light magenta,
// yellow, white); platform/core/palette.h names the indexes.
inline constexpr std::array<Rgb, 16> kPaletteColours = {
    Rgb::fromRgb(0, 0, 0),       Rgb::fromRgb(0, 0, 128),     Rgb::fromRgb(0, 128, 0),
    Rgb::fromRgb(0, 128, 128),   Rgb::fromRgb(128, 0, 0),     Rgb::fromRgb(128, 0, 128),
    Rgb::fromRgb(128, 128, 0),   Rgb::fromRgb(192, 192, 192), Rgb::fromRgb(128, 128, 128),
    Rgb::fromRgb(0, 0, 255),     Rgb::fromRgb(0, 255, 0),     Rgb::fromRgb(0, 255, 255),
    Rgb::fromRgb(255, 0, 0),     Rgb::fromRgb(255, 0, 255),   Rgb::fromRgb(255, 255, 0),
    Rgb::fromRgb(255, 255, 255)};

// Palette colour n; out-of-range indexes (a bad index from a file) give black.
constexpr Rgb QBColor(int n) {
    if (n < 0 || n > 15) return Rgb{};
    return kPaletteColours[static_cast<std::size_t>(n)];
}

}  // namespace ft
