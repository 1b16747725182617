#pragma once
// Arithmetic of the sample calculations with the failures made explicit: a division
// by zero, an overflow, the logarithm of a non-positive value or the square root of a
// negative one throws CalcError, which the calling procedure turns into its message.
// Kept in their own namespace: other modules have checked conversions of their own.
#include <cfloat>
#include <cmath>

namespace ft::calc {

struct CalcError {};

// A result that overflowed or is not a number.
inline double checked(double x) {
    if (!std::isfinite(x)) throw CalcError{};
    return x;
}

inline double checkedDiv(double a, double b) {
    if (b == 0.0) throw CalcError{};
    return checked(a / b);
}

inline double checkedLog(double x) {
    if (!(x > 0.0)) throw CalcError{};
    return checked(std::log(x));
}

inline double checkedSqrt(double x) {
    if (!(x >= 0.0)) throw CalcError{};
    return checked(std::sqrt(x));
}

// Storing into a single-precision field rounds to the nearest float; a value beyond
// the float range is an overflow.
inline float checkedSingle(double x) {
    checked(x);
    if (std::fabs(x) > static_cast<double>(FLT_MAX)) throw CalcError{};
    return static_cast<float>(x);
}

}  // namespace ft::calc
