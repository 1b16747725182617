#pragma once
// What the palette colours (QBColor indexes) mark in the plots. The same data keep one
// colour in every plot and in the legends beside them.
namespace ft::palette {

inline constexpr int kInk = 0;             // black: the foreground every coloured drawing returns to
inline constexpr int kBelowCut = 3;        // cyan: crosses of grains below the cut value
inline constexpr int kXYLines = 4;         // red: the X-Y plot's origin and regression lines
inline constexpr int kFromCut = 6;         // brown: squares of grains at or above the cut value
inline constexpr int kRest = 6;            // brown: crosses of the grains outside the chosen population
inline constexpr int kRadialSquare = 6;    // brown: the radial plot's filled-square symbol
inline constexpr int kUnitRatioTick = 6;   // brown: the spectrum's tick at the unit-ratio age
inline constexpr int kSampleBars = 8;      // grey: the sample's histogram bars
inline constexpr int kAgeRay = 8;          // grey: the radial plot's lines from an age to the origin
inline constexpr int kCursorRay = 9;       // light blue: the spectrum cursors' rays
inline constexpr int kPopulation = 10;     // light green: squares of the chosen population
inline constexpr int kChiCurve = 10;       // light green: the chi-square group's curves
inline constexpr int kDeselected = 12;     // light red: the oblique cross over a deselected grain
inline constexpr int kSecondFile = 13;     // light magenta: the appended second file

}  // namespace ft::palette
