#include "platform/core/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

namespace ft {

namespace fs = std::filesystem;

namespace {

std::string systemReason(int err) { return std::strerror(err); }

// Opens a new, not yet existing file beside the target ("x" mode refuses to open a
// file that exists, so two writers never share a temporary file).
std::FILE* createTempBeside(const fs::path& target, fs::path& tempPath, std::string& error) {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::ostringstream name;
        name << '.' << target.filename().string() << ".tmp-" << std::hex << rd() << '-'
             << counter.fetch_add(1);
        tempPath = folder / name.str();
        errno = 0;
        std::FILE* f = std::fopen(tempPath.string().c_str(), "wbx");
        if (f) return f;
        if (errno != EEXIST) {
            error = "cannot create a temporary file in " + folder.string() + ": " +
                    systemReason(errno);
            return nullptr;
        }
    }
    error = "cannot find a free temporary file name in " + folder.string();
    return nullptr;
}

WriteResult failure(std::string reason) { return WriteResult{false, std::move(reason)}; }

}  // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view content) {
    const fs::path target(path);
    if (!target.has_filename()) return failure("no file name in " + path);
    std::error_code ec;
    if (fs::is_directory(target, ec)) return failure(path + " is a folder");

    fs::path tempPath;
    std::string error;
    std::FILE* f = createTempBeside(target, tempPath, error);
    if (!f) return failure(error);

    auto discard = [&](std::string reason) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        return failure(std::move(reason));
    };

    errno = 0;
    const std::size_t written = content.empty() ? 0 : std::fwrite(content.data(), 1, content.size(), f);
    const bool writeOk = written == content.size() && std::fflush(f) == 0 && !std::ferror(f);
    const int writeErr = errno;
    const bool closeOk = std::fclose(f) == 0;
    if (!writeOk || !closeOk) {
        return discard("cannot write " + tempPath.string() + ": " +
                       systemReason(writeErr ? writeErr : errno));
    }

    // Keep the permissions of the file being replaced.
    const auto st = fs::status(target, ec);
    if (!ec && fs::exists(st)) fs::permissions(tempPath, st.permissions(), ec);

    fs::rename(tempPath, target, ec);
    if (ec) return discard("cannot replace " + path + ": " + ec.message());
    return WriteResult{true, {}};
}

bool readWholeFile(const std::string& path, std::string& content) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    const auto st = fs::status(path, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

}  // namespace ft
