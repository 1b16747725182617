#pragma once
// Shared by the fuzz targets: the input goes to the reader as a file of its own, and
// a broken invariant stops the run with its reason.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace ft::fuzzing {

inline std::string inputPath(const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("ft-fuzz-" + std::to_string(::getpid()) + extension))
        .string();
}

inline void require(const std::string& violation) {
    if (violation.empty()) return;
    std::fprintf(stderr, "invariant broken: %s\n", violation.c_str());
    std::abort();
}

}  // namespace ft::fuzzing
