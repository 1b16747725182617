#include "platform/core/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace ft {

namespace {

// The decimal digits of a finite, non-negative value rounded to `significant` digits:
// value = 0.d1d2d3... * 10^(exponent + 1). to_chars never looks at the locale.
struct DecimalDigits {
    std::string digits;  // exactly `significant` digits, the first non-zero unless value is 0
    int exponent = 0;    // power of ten of the first digit
};

DecimalDigits decimalDigits(double value, int significant) {
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                             std::chars_format::scientific, significant - 1);
    const std::string s(buf.data(), res.ptr);
    DecimalDigits d;
    const auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    d.exponent = exp;
    return d;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

// General form shared by the double and single writers: fixed notation when the
// rounded value's first digit stands at 10^-5 .. 10^(significant-1), exponent form
// otherwise, never trailing zeros, a leading zero before the point.
std::string generalForm(double value, int significant, char decimalSeparator) {
    if (!std::isfinite(value)) return nonFinite(value);
    if (value == 0) return "0";
    const bool negative = value < 0;
    DecimalDigits d = decimalDigits(std::fabs(value), significant);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

    std::string out = negative ? "-" : "";
    const int e = d.exponent;
    if (e >= -5 && e < significant) {
        const int n = static_cast<int>(d.digits.size());
        if (e < 0) {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-e - 1), '0');
            out += d.digits;
        } else if (n <= e + 1) {
            out += d.digits;
            out.append(static_cast<std::size_t>(e + 1 - n), '0');
        } else {
            out += d.digits.substr(0, static_cast<std::size_t>(e + 1));
            out += decimalSeparator;
            out += d.digits.substr(static_cast<std::size_t>(e + 1));
        }
        return out;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) {
        out += decimalSeparator;
        out += d.digits.substr(1);
    }
    out += 'E';
    out += e < 0 ? '-' : '+';
    const int a = e < 0 ? -e : e;
    if (a < 10) out += '0';
    out += std::to_string(a);
    return out;
}

// Adds one unit in the last digit; returns true when a carry ran off the front.
bool incrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

}  // namespace

std::string formatPattern(double value, std::string_view pattern, char decimalSeparator) {
    if (!std::isfinite(value)) return nonFinite(value);

    // Read the pattern: zeros before the point give the least count of integer digits,
    // placeholders after it the decimals, the last zero after it the least decimals.
    const auto pointAt = pattern.find('.');
    const bool hasPoint = pointAt != std::string_view::npos;
    const std::string_view intPart = hasPoint ? pattern.substr(0, pointAt) : pattern;
    const std::string_view fracPart = hasPoint ? pattern.substr(pointAt + 1) : std::string_view{};
    std::size_t minInt = 0;
    for (char c : intPart)
        if (c == '0') ++minInt;
    std::size_t decimals = 0;
    std::size_t minDec = 0;
    for (char c : fracPart) {
        if (c == '0' || c == '#') ++decimals;
        if (c == '0') minDec = decimals;
    }

    // Round on the 15-digit decimal form, so that 2.675 is taken as written and its
    // half rounds away from zero like any other.
    const bool negative = value < 0;
    std::string digits;
    std::size_t intDigits = 1;  // digits before the point within `digits`
    if (value != 0) {
        const DecimalDigits d = decimalDigits(std::fabs(value), 15);
        digits = d.digits;
        const int point = d.exponent + 1;
        if (point < 1) {
            digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        } else {
            intDigits = static_cast<std::size_t>(point);
            if (digits.size() < intDigits) digits.append(intDigits - digits.size(), '0');
        }
    } else {
        digits = "0";
    }
    const std::size_t keep = intDigits + decimals;
    if (digits.size() < keep) {
        digits.append(keep - digits.size(), '0');
    } else if (digits.size() > keep) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up && incrementDigits(digits)) {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        }
    }

    std::string whole = digits.substr(0, intDigits);
    std::string frac = digits.substr(intDigits);
    const bool isZero = whole.find_first_not_of('0') == std::string::npos &&
                        frac.find_first_not_of('0') == std::string::npos;
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    if (whole.size() < minInt) whole.insert(0, minInt - whole.size(), '0');
    while (frac.size() > minDec && frac.back() == '0') frac.pop_back();

    std::string out;
    if (negative && !isZero) out += '-';
    out += whole;
    if (hasPoint) {
        out += decimalSeparator;
        out += frac;
    }
    return out;
}

std::string formatDate(int year, int month, int day) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) return {};
    const int yy = ((year % 100) + 100) % 100;
    std::string out = std::to_string(day);
    out += ' ';
    out += kMonths[static_cast<std::size_t>(month - 1)];
    out += ". ";
    if (yy < 10) out += '0';
    out += std::to_string(yy);
    return out;
}

std::string generalNumber(double value, char decimalSeparator) {
    return generalForm(value, 15, decimalSeparator);
}

std::string generalSingle(float value, char decimalSeparator) {
    return generalForm(static_cast<double>(value), 7, decimalSeparator);
}

std::string boxedPattern(double value, std::string_view pattern, int integerDigits) {
    if (!std::isfinite(value)) return kNotANumberText;
    std::string fitted = formatPattern(value, pattern);
    const std::size_t first = fitted.find_first_of("0123456789.");
    const std::size_t point = fitted.find('.');
    const std::size_t whole = (point == std::string::npos ? fitted.size() : point) - first;
    if (first == std::string::npos || static_cast<int>(whole) <= integerDigits) return fitted;
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 2);
    std::string out(buf.data(), res.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

}  // namespace ft
