#include "platform/core/file_names.h"

namespace ft {

std::string nameAfterLastSeparator(std::string_view path) {
    const std::size_t n = path.size();
    // The final character itself is never looked at, so a trailing separator stays
    // part of the name.
    for (std::size_t k = 1; k < n; ++k) {
        const char c = path[n - k - 1];
        if (c == '\\' || c == '/') return std::string(path.substr(n - k));
    }
    return std::string(path);
}

}  // namespace ft
