#pragma once
// The design table of frmSpectOptions, "AGE-SPECTRUM OPTIONS": the plot type, axis
// kind, side of the old ages, weighting, kernel width and bar width, the fixed
// reference spectrum's frame below the short form's edge, and the command buttons.
#include "platform/core/control_design.h"

namespace ft {

namespace frmSpectOptions {
// Client heights in twips: the short form hides the fixed spectrum's frame.
inline constexpr int kShortHeight = 5700;
inline constexpr int kTallHeight = 7350;
inline constexpr int kWidth = 4335;
}  // namespace frmSpectOptions

const WindowDesign& frmSpectOptionsDesign();

}  // namespace ft
