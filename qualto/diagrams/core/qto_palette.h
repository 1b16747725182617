#pragma once
// What the colours mark in Qualto's diagrams and in the help window's legend of them:
// each meaning keeps one colour in every diagram and in the legend.
#include "platform/core/palette.h"

namespace ft::qto {

inline constexpr Rgb kMeasured = QBColor(kLightRed);     // the grain ages: steps, error bars, bars
inline constexpr Rgb kDifference = QBColor(kBrown);      // measured against the user's components
inline constexpr Rgb kUserModel = kInk;                  // the user's parameters and results
inline constexpr Rgb kUserComponents = QBColor(kLightGrey);  // the user's components in the spectrum
inline constexpr Rgb kSimplexModel = kCaptionBlue;       // the simplex's parameters, results and curve
inline constexpr Rgb kSimplexComponents = QBColor(kLightCyan);  // the simplex's components in the spectrum
inline constexpr Rgb kSimplexSum = QBColor(kBlue);       // the simplex's sum of components in the spectrum
inline constexpr Rgb kQtoWarning = QBColor(kLightMagenta);  // warnings: no convergence, too few grains
inline constexpr Rgb kClickInput = kEntryYellow;         // where a click sets a component: bars, triangle
inline constexpr Rgb kDiagramField = kWindowGrey;        // the field under the component diagrams

}  // namespace ft::qto
