#pragma once
// The columns the three calculator windows share (twips): the labels, wide enough for
// "Rho D       [10^5 tr/cm^2]:" with its blanks; the boxes; "or" or "±" with what
// follows it; the results and the irradiation list; the right edge of every row; the
// four buttons under them.
namespace ft::calculator {

inline constexpr int kLabelWidth = 2300;
inline constexpr int kBoxLeft = 2480, kBoxWidth = 1000;
inline constexpr int kOrLeft = 3560;
inline constexpr int kResultLeft = 3640;
inline constexpr int kComboLeft = 5000;
inline constexpr int kRight = 6540;
inline constexpr int kButtonWidth = 1560, kButtonStep = 1620;

}  // namespace ft::calculator
