#include "grain_tools/core/round_scale.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ft {

namespace {

constexpr int kLowestExponent = -10;
constexpr int kHighestExponent = 10;

// The first k of -10..10 with 10^k above the value, lowered by one; -1 when none is.
int exponentBelow(double value) {
    int k0 = 0;
    for (int k = kLowestExponent; k <= kHighestExponent; ++k) {
        if (std::pow(10.0, k) > value) {
            k0 = k;
            break;
        }
    }
    return k0 - 1;
}

}  // namespace

void RoundScaleMax(Scale_Rounding& s) { RoundScaleMax(s, kStepsOneTwoFive); }

void RoundScaleMax(Scale_Rounding& s, std::span<const int> maxSteps) {
    // Maximum: each test, from the largest step down, overrides the one before, so the
    // smallest step that fits wins.
    s.Round_Work_1 = 0;
    s.Round_Work_2 = 0;
    s.Round_Work_1 = exponentBelow(s.Round_Max);
    s.Round_Work_3 = s.Round_Max / std::pow(10.0, s.Round_Work_1);
    for (auto step = maxSteps.rbegin(); step != maxSteps.rend(); ++step)
        if (s.Round_Work_3 < *step) s.Round_Work_2 = *step;
    s.Round_Max = std::pow(10.0, s.Round_Work_1) * s.Round_Work_2;

    // Minimum: a fifth below the smallest value, then down to the largest step under it.
    s.Round_Min = s.Round_Min * 0.8;
    s.Round_Work_1 = 0;
    s.Round_Work_2 = 0;
    s.Round_Work_1 = exponentBelow(s.Round_Min);
    s.Round_Work_3 = s.Round_Min / std::pow(10.0, s.Round_Work_1);
    if (s.Round_Work_3 > 1) s.Round_Work_2 = 1;
    if (s.Round_Work_3 > 2) s.Round_Work_2 = 2;
    if (s.Round_Work_3 > 5) s.Round_Work_2 = 5;
    if (s.Round_Work_3 > 10) s.Round_Work_2 = 10;
    s.Round_Min = std::pow(10.0, s.Round_Work_1) * s.Round_Work_2;
}

std::string plainDecimal(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    if (value == 0.0) return "0";
    // 15 significant digits in exponent form, then the digits placed around the point.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    std::string sign;
    if (sci[0] == '-') {
        sign = "-";
        sci.erase(0, 1);
    }
    const auto ePos = sci.find('e');
    int exponent = std::stoi(sci.substr(ePos + 1));
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        const auto intLen = static_cast<std::size_t>(exponent) + 1;
        out = digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
    return sign + out;
}

}  // namespace ft
