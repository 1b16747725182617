#include "platform/core/windows1252.h"

#include <array>
#include <cstdint>

namespace ft {

namespace {

// The characters of the bytes 0x80..0x9F; an undefined byte stands for the control
// character of its own number.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t characterOf(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighBlock[byte - 0x80];
    return byte;
}

// The byte of a character, or -1 when the code page lacks it.
int byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHighBlock.size(); ++i)
        if (kHighBlock[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {  // the code page holds nothing beyond U+FFFF
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length and character of a well-formed UTF-8 sequence of two to four bytes at s[i];
// 0 when the bytes there are not one.
std::size_t utf8Sequence(std::string_view s, std::size_t i, char32_t& c) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t lead = b(i);
    std::size_t len = 0;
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
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0u) != 0x80u) return 0;
        c = (c << 6) | (b(i + k) & 0x3Fu);
    }
    if ((len == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) || (len == 4 && (c < 0x10000 || c > 0x10FFFF)))
        return 0;
    return len;
}

// The length of the character at s[i]: its UTF-8 sequence, or 1 for a byte outside one.
std::size_t characterAt(std::string_view s, std::size_t i, char32_t& c) {
    const auto lead = static_cast<std::uint8_t>(s[i]);
    if (lead >= 0x80) {
        if (const std::size_t len = utf8Sequence(s, i, c)) return len;
    }
    c = lead;
    return 1;
}

// The number of ASCII bytes from s[i] on: they stand for themselves both ways, so a run
// of them is copied at once rather than character by character.
std::size_t asciiRun(std::string_view s, std::size_t i) {
    std::size_t j = i;
    while (j < s.size() && static_cast<std::uint8_t>(s[j]) < 0x80) ++j;
    return j - i;
}

bool isAscii(std::string_view s) { return asciiRun(s, 0) == s.size(); }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string windows1252ToUtf8(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t run = asciiRun(bytes, i);
        out.append(bytes.substr(i, run));
        i += run;
        if (i < bytes.size()) appendUtf8(out, characterOf(static_cast<std::uint8_t>(bytes[i++])));
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view text) {
    if (isAscii(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t run = asciiRun(text, i);
        out.append(text.substr(i, run));
        i += run;
        if (i == text.size()) break;
        char32_t c = 0;
        const std::size_t len = utf8Sequence(text, i, c);
        if (len == 0) {
            out += text[i++];
            continue;
        }
        const int byte = byteOf(c);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += len;
    }
    return out;
}

std::optional<std::string> firstCharacterOutsideWindows1252(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t len = characterAt(text, i, c);
        if (len > 1 && byteOf(c) < 0) return std::string(text.substr(i, len));
        i += len;
    }
    return std::nullopt;
}

bool fitsWindows1252(std::string_view text) { return !firstCharacterOutsideWindows1252(text); }

std::string unstorableCharacterMessage(std::string_view character) {
    return "The character \"" + std::string(character) +
           "\" cannot be stored in the file. Type another one, please.";
}

std::string decodeFileText(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) != kByteOrderMark) return windows1252ToUtf8(bytes);
    std::string out(kByteOrderMark);
    out.reserve(bytes.size());
    for (std::size_t i = kByteOrderMark.size(); i < bytes.size();) {
        char32_t c = 0;
        const std::size_t len = characterAt(bytes, i, c);
        if (len > 1) {
            // What the files cannot hold is shown as it will be saved.
            if (byteOf(c) < 0)
                out += '?';
            else
                out.append(bytes.substr(i, len));
        } else {
            appendUtf8(out, characterOf(static_cast<std::uint8_t>(bytes[i])));
        }
        i += len;
    }
    return out;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) {
        char32_t c = 0;
        i += characterAt(text, i, c);
    }
    return n;
}

std::string_view utf8Prefix(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < text.size(); ++k) {
        char32_t c = 0;
        i += characterAt(text, i, c);
    }
    return text.substr(0, i);
}

}  // namespace ft
