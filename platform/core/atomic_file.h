#pragma once
// Every writer of the programs' files goes through here: the whole content is written
// to a temporary file in the target's folder and renamed over the target only once it
// was written completely, so a failed save leaves the old file byte-identical.
#include <string>
#include <string_view>

namespace ft {

struct WriteResult {
    bool ok = false;
    std::string error;  // system reason when !ok, for logs; windows show their own text
};

[[nodiscard]] WriteResult writeFileAtomically(const std::string& path, std::string_view content);

// Reads a whole file in binary; false when it cannot be opened.
[[nodiscard]] bool readWholeFile(const std::string& path, std::string& content);

// Whether a file (not a folder) of that name exists.
bool fileExists(const std::string& path);

}  // namespace ft
