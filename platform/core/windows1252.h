#pragma once
// The programs' files hold single-byte text in the Windows-1252 code page ("±" is the
// byte 177); inside the programs every text is UTF-8, as the window toolkit shows it.
// Texts are decoded where a file enters and encoded where one leaves, so a file read
// and saved unchanged stays byte-identical.
//
// Both directions are total and lossless: the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters U+0081 ...
// of the same number, so every byte sequence comes back unchanged.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ft {

// Every byte becomes the UTF-8 sequence of the character it stands for.
std::string windows1252ToUtf8(std::string_view bytes);

// Every character the code page holds becomes its byte; a character it lacks becomes
// "?" (typing refuses those, so only program texts could hold one). A byte that is not
// part of a well-formed UTF-8 sequence is kept as it is.
std::string utf8ToWindows1252(std::string_view text);

// Whether every character of a UTF-8 text has a byte in the code page.
bool fitsWindows1252(std::string_view text);

// The first character of a UTF-8 text the code page cannot hold, as UTF-8; nullopt
// when there is none.
std::optional<std::string> firstCharacterOutsideWindows1252(std::string_view text);

// The message for a typed or pasted character the files cannot hold.
std::string unstorableCharacterMessage(std::string_view character);

// The content of a text file as the programs keep it: Windows-1252 decoded. A file
// that starts with a UTF-8 byte-order mark was written by an editor in UTF-8: it is
// kept as it is (the item reader skips the mark), any byte that is not part of a
// well-formed sequence decoded from the code page, and a character the code page lacks
// read as "?", as it would be saved.
std::string decodeFileText(std::string_view bytes);

// Characters (not bytes) in a UTF-8 text, for limits and widths counted in characters.
std::size_t utf8Length(std::string_view text);
// The first n characters of a UTF-8 text (all of it when it is shorter).
std::string_view utf8Prefix(std::string_view text, std::size_t n);

}  // namespace ft
