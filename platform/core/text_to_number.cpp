/*
 * Reads numbers out of text under two rules: textToNumber takes the leading number and tolerates
 * trailing text, while isNumericText accepts only a text that is wholly a number. textToNumber
 * builds a sign, mantissa and exponent in three stages, then hands the assembled string to
 * convert, which uses from_chars with no locale.
 */
#include "platform/core/text_to_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace ft {

namespace {

// Skipped even inside a number, so "1 000" reads as 1000.
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// D and d are taken as exponent marks, just like E and e.
bool isExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Converts a cleaned-up number ("-12.5e3") without any locale; out-of-range exponents
// give infinity or zero rather than leaving the result undefined.
double convert(const std::string& s, bool negative) {
    double v = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // s never holds a sign, since textToNumber passes the sign separately.
    auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the exponent's sign.
        const auto e = s.find('e');
        // "1e-400" counts as underflow and gives 0; "1e400" counts as overflow and gives infinity.
        const bool tiny = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-';
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || ptr != last) {
        // Any other failure, or characters left over after the parse, gives 0.
        v = 0;
    }
    if (v == 0) return 0.0;  // never a negative zero
    return negative ? -v : v;
}

}  // namespace

double textToNumber(std::string_view text) {
    // Collect the leading number with the skipped characters taken out, then convert.
    std::string mantissa;
    std::string exponent;
    bool negative = false;
    bool signSeen = false;
    bool pointSeen = false;
    bool anyDigit = false;
    enum class Stage { Mantissa, ExponentSign, ExponentDigits } stage = Stage::Mantissa;

    for (char c : text) {
        if (isSkipped(c)) continue;
        if (stage == Stage::Mantissa) {
            // A sign counts only before any digit or point; signSeen is also set by digits and the
            // point, so a later sign ends the read.
            if (!signSeen && !anyDigit && !pointSeen && (c == '+' || c == '-')) {
                signSeen = true;
                negative = c == '-';
            } else if (isDigit(c)) {
                mantissa += c;
                anyDigit = true;
                signSeen = true;
            } else if (c == '.' && !pointSeen) {
                mantissa += c;
                pointSeen = true;
                signSeen = true;
            } else if (isExponentMark(c) && anyDigit) {
                stage = Stage::ExponentSign;
            } else {
                break;
            }
        } else if (stage == Stage::ExponentSign) {
            if (c == '+' || c == '-') {
                exponent += c;
                stage = Stage::ExponentDigits;
            } else if (isDigit(c)) {
                exponent += c;
                stage = Stage::ExponentDigits;
            } else {
                break;
            }
        } else {
            if (!isDigit(c)) break;
            exponent += c;
        }
    }
    // Only a sign or a point, or nothing at all, gives 0.
    if (!anyDigit) return 0.0;
    std::string number = mantissa;
    // An exponent mark without digits ("1e", "1e+") is ignored.
    if (!exponent.empty() && isDigit(exponent.back())) {
        number += 'e';
        number += exponent;
    }
    // Example: "-1 2.5e3x" yields the mantissa "12.5" and the exponent "3", so the result is
    // -12500.
    return convert(number, negative);
}

bool isNumericText(std::string_view text) {
    // Only blanks and TABs are trimmed here; a line feed makes the text non-numeric, whereas
    // textToNumber would skip it.
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone point or a lone sign is not a number.
    if (!digits) return false;
    if (i < e && isExponentMark(text[i])) {
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
        bool expDigits = false;
        while (i < e && isDigit(text[i])) {
            ++i;
            expDigits = true;
        }
        // "1e" and "1e+" are refused here, although textToNumber reads them as 1.
        if (!expDigits) return false;
    }
    // Anything left over makes the text non-numeric, so "6abc" and "1.5.2" are refused.
    return i == e;
}

}  // namespace ft
