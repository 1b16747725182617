#pragma once
// The palette's colours by name, and the colours both programs give one meaning. A
// palette colour is an index (what the settings and option files store and QBColor
// turns into a colour); a role is the colour itself.
#include "platform/core/color.h"

namespace ft {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;

// Plain text and lines: what a drawing returns to after a coloured part.
inline constexpr Rgb kInk = QBColor(kBlack);
// The ground of drawings and illustrations.
inline constexpr Rgb kPaperWhite = QBColor(kWhite);
// Windows' and covers' face as designed (the classic button face).
inline constexpr Rgb kWindowGrey = QBColor(kLightGrey);
// Captions that name what a box holds.
inline constexpr Rgb kCaptionBlue = QBColor(kLightBlue);
// Warnings: outside points, zero-track grains, refused values.
inline constexpr Rgb kWarningRed = QBColor(kLightRed);
// Boxes the user types into.
inline constexpr Rgb kEntryYellow = QBColor(kYellow);
// Boxes and labels drawn white by design.
inline constexpr Rgb kDesignWhite = QBColor(kWhite);

}  // namespace ft
