/*
 * Formats numbers for printed reports and converts UTF-8 text to Windows-1252 bytes. printForm and
 * printFormSingle pad a general-format number with a sign place and a trailing space.
 * PrintZoneLine lays fields into zones of fixed width. toWindows1252 decodes each well-formed
 * UTF-8 sequence and maps it to one byte, copying every other byte unchanged.
 */
#include "exchange/core/print_form.h"

#include <array>
#include <cstdint>

#include "platform/core/number_format.h"

namespace ft {

namespace {

std::string spaced(const std::string& general) {
    // A negative number already fills the sign place, so only other numbers get a leading space:
    // "-2.5" becomes "-2.5 ", and "2.5" becomes " 2.5 ".
    if (!general.empty() && general.front() == '-') return general + ' ';
    return ' ' + general + ' ';
}

// Windows-1252 bytes 0x80..0x9F and the characters they stand for; 0 where undefined.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int windows1252Byte(char32_t c) {
    // Characters below 0x80 and from 0xA0 to 0xFF map to the same byte value; only the 0x80..0x9F
    // block needs the table, and others give -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] == c && c != 0) return static_cast<int>(0x80 + i);
    return -1;
}

// Length and character of a well-formed UTF-8 sequence of two to four bytes at s[i];
// 0 when the bytes there are not one.
std::size_t utf8Sequence(std::string_view s, std::size_t i, char32_t& c) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t lead = b(i);
    std::size_t len = 0;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above are refused, as in UTF-8 they can only start
    // overlong or out-of-range forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        c = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is not decoded.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (b(i + k) & 0x3Fu);
    }
    // Refuses overlong three- and four-byte forms and values above 0x10FFFF.
    if ((len == 3 && c < 0x800) || (len == 4 && (c < 0x10000 || c > 0x10FFFF))) return 0;
    return len;
}

}  // namespace

std::string printForm(double value) { return spaced(generalNumber(value)); }

std::string printFormSingle(float value) { return spaced(generalSingle(value)); }

PrintZoneLine& PrintZoneLine::add(std::string_view field) {
    if (!text_.empty()) {
        std::size_t zone = 0;
        while (zone < text_.size()) zone += kZoneWidth;  // the first zone start beyond the last value
        text_.append(zone - text_.size(), ' ');
    }
    text_ += field;
    return *this;
}

std::string toWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        // Bytes below 0x80 are never decoded, and a byte that starts no well-formed sequence is
        // copied as it is.
        const std::size_t len = static_cast<std::uint8_t>(text[i]) < 0x80 ? 0 : utf8Sequence(text, i, c);
        if (len == 0) {
            out += text[i++];
            continue;
        }
        const int byte = windows1252Byte(c);
        // A character with no Windows-1252 byte becomes '?'.
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += len;
    }
    return out;
}

}  // namespace ft
