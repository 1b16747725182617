#pragma once
// Temporary folders, byte-exact file access and a way to make a write fail, for the
// tests of the sample, grain-age and settings files.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/recording_port.h"
#include "platform/core/message.h"

namespace ft::testing_files {

namespace fs = std::filesystem;

using testing_support::TempDir;

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string withLineEnds(std::string s, const std::string& lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out += lineEnd;
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// While alive, no file of the process may grow beyond `bytes`: writes past it fail
// (also for root, where folder permissions would not stop a write).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

inline std::string loadError(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

// The reader's error box: exclamation icon, OK, title "SARVEL".
inline MessageRequest loadErrorBox(const std::string& path) {
    return {loadError(path), std::string("SARVEL"), MsgIcon::Exclamation, MsgButtons::OK, 1};
}

// The writers' error box: exclamation icon, OK, the program's name as title.
inline MessageRequest saveErrorBox() {
    return {"Error occurred while trying to save file, please retry.", std::nullopt, MsgIcon::Exclamation,
            MsgButtons::OK, 1};
}

inline MessageRequest overwriteBox() {
    return {"Overwrite existing file?", std::nullopt, MsgIcon::Question, MsgButtons::YesNo, 2};
}

}  // namespace ft::testing_files
