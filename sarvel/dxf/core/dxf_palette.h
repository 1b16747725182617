#pragma once
// What the drawing file's colour numbers mark. They are the CAD program's own colour
// numbers, not palette indexes: its white draws black on a light ground, and the
// drawing gives some parts other colours than the screen does.
#include "sarvel/dxf/core/dxf_writer.h"

namespace ft::dxf {

inline constexpr int kPlain = kWhite;          // frames, axes, texts and the sample's own grains
inline constexpr int kSecondFile = kMagenta;   // the appended second file
inline constexpr int kDeselected = kRed;       // deselected grains
inline constexpr int kWarning = kRed;          // "Points outside!"
inline constexpr int kBelowCut = kCyan;        // grains below the cut value
inline constexpr int kFromCut = kYellow;       // grains at or above the cut value
inline constexpr int kPopulation = kGreen;     // the chosen population
inline constexpr int kRest = kYellow;          // the grains outside the chosen population
inline constexpr int kXYLines = kYellow;       // the X-Y plot's origin and regression lines
inline constexpr int kFixedSpectrum = kCyan;   // the fixed spectrum's curves
inline constexpr int kUnitRatioTick = kYellow; // the spectrum's tick at the unit-ratio age
inline constexpr int kChiSquare = kGreen;      // the chi-square group's caption and curves
inline constexpr int kAgeRay = kYellow;        // the radial plot's dotted rays from an age
inline constexpr int kGrainNumber = kYellow;   // grain numbers beside radial points
inline constexpr int kZirconBars = kBlue;      // histogram bars of a zircon sample
inline constexpr int kBars = kGreen;           // histogram bars of any other mineral

}  // namespace ft::dxf
