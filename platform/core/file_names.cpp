/*
 * Finds a file in a folder whatever the case of its ASCII letters, and cuts a file name out of a
 * path.
 */
#include "platform/core/file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ft {

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view x, std::string_view y) {
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](char a, char b) { return asciiLower(a) == asciiLower(b); });
}

}  // namespace

std::string fileInFolderAnyCase(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path exact = fs::path(folder) / name;
    std::error_code ec;
    // An exact match wins without listing the folder; if exists reports an error, that counts as
    // no match.
    if (fs::exists(exact, ec)) return exact.string();
    std::string found;
    // A folder that cannot be opened, or an error while listing it, ends the scan. Among several
    // case variants the smallest by byte comparison wins, so "Data.txt" beats "data.txt".
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (sameIgnoringCase(entry, name) && (found.empty() || entry < found)) found = entry;
    }
    return (found.empty() ? exact : fs::path(folder) / found).string();
}

std::string nameAfterLastSeparator(std::string_view path) {
    const std::size_t n = path.size();
    // The final character itself is never looked at, so a trailing separator stays
    // part of the name.
    for (std::size_t k = 1; k < n; ++k) {
        // For "a/" (n = 2) the loop looks only at 'a', finds no separator and returns "a/" whole.
        const char c = path[n - k - 1];
        if (c == '\\' || c == '/') return std::string(path.substr(n - k));
    }
    return std::string(path);
}

}  // namespace ft
