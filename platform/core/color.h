#pragma once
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
// yellow, white). Out-of-range indexes give black.
Rgb QBColor(int n);

}  // namespace ft
