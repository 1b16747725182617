#pragma once
// How many digits before the point Qualto's result labels and copied texts hold; a
// value beyond them is written in exponent form (platform's boxedPattern).
namespace ft::qto {

inline constexpr int kMisfitDigits = 5;     // misfits up to 99999.999
inline constexpr int kParameterDigits = 4;  // means, spreads and shares up to 9999.9

}  // namespace ft::qto
