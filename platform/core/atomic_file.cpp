#include "platform/core/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/core/windows1252.h"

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

// Enough for any sane chain of links; more is taken for a loop, as the system does.
constexpr int kMaxLinkHops = 40;

// The file a path finally names, every symbolic link followed (a relative link is read
// from its own folder). The target may not exist yet: a dangling link names the file
// to create.
bool resolveLinks(fs::path& p, std::string& error) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return true;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            error = "cannot read the link " + p.string() + ": " + ec.message();
            return false;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    error = "too many symbolic links from " + p.string();
    return false;
}

int syncFileDescriptor(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

// Some file systems cannot flush a folder (EINVAL); the rename is done then all the same.
int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

// The file a save replaces: links followed, a folder or a file the user may not write
// refused (replacing the entry needs only the folder's permission: ask for the file's own).
bool replaceableTarget(const std::string& path, fs::path& target, std::string& error) {
    target = fs::path(path);
    if (!resolveLinks(target, error)) return false;
    if (!target.has_filename()) {
        error = "no file name in " + target.string();
        return false;
    }
    std::error_code ec;
    const auto st = fs::status(target, ec);
    if (fs::is_directory(st)) {
        error = path + " is a folder";
        return false;
    }
    if (!ec && fs::exists(st) && ::access(target.c_str(), W_OK) != 0) {
        error = "no permission to write " + target.string() + ": " + systemReason(errno);
        return false;
    }
    return true;
}

}  // namespace

DiskSync systemDiskSync() { return DiskSync{syncFileDescriptor, syncFolder}; }

WriteResult writeFileAtomically(const std::string& path, std::string_view content) {
    return writeFileAtomically(path, content, systemDiskSync());
}

WriteResult writeFileAtomically(const std::string& path, std::string_view content, const DiskSync& sync) {
    fs::path target;
    std::string error;
    if (!replaceableTarget(path, target, error)) return failure(error);
    std::error_code ec;
    const auto st = fs::status(target, ec);

    fs::path tempPath;
    std::FILE* f = createTempBeside(target, tempPath, error);
    if (!f) return failure(error);

    auto discard = [&](std::string reason) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        return failure(std::move(reason));
    };

    errno = 0;
    const std::size_t written = content.empty() ? 0 : std::fwrite(content.data(), 1, content.size(), f);
    bool writeOk = written == content.size() && std::fflush(f) == 0 && !std::ferror(f);
    int writeErr = errno;
    if (writeOk) {
        // On disk before the rename makes it the target.
        writeErr = sync.file(::fileno(f));
        writeOk = writeErr == 0;
    }
    const bool closeOk = std::fclose(f) == 0;
    if (!writeOk || !closeOk) {
        return discard("cannot write " + tempPath.string() + ": " +
                       systemReason(writeErr ? writeErr : errno));
    }

    // Keep the permissions of the file being replaced.
    if (!ec && fs::exists(st)) fs::permissions(tempPath, st.permissions(), ec);

    fs::rename(tempPath, target, ec);
    if (ec) return discard("cannot replace " + path + ": " + ec.message());
    // The new entry itself on disk; the file is already whole, so a folder that cannot
    // be flushed does not undo the save.
    (void)sync.folder(tempPath.parent_path().string());
    return WriteResult{true, {}};
}

FileBesideTarget::FileBesideTarget(const std::string& target) {
    fs::path resolved;
    if (!replaceableTarget(target, resolved, error_)) return;
    fs::path temp;
    std::FILE* f = createTempBeside(resolved, temp, error_);
    if (!f) return;
    std::fclose(f);
    target_ = resolved.string();
    tempPath_ = temp.string();
}

FileBesideTarget::~FileBesideTarget() {
    if (tempPath_.empty()) return;
    std::error_code ignored;
    fs::remove(tempPath_, ignored);
}

WriteResult FileBesideTarget::commit() {
    if (tempPath_.empty()) return failure(error_);
    const DiskSync sync = systemDiskSync();
    const int fd = ::open(tempPath_.c_str(), O_RDONLY | O_CLOEXEC);
    const int err = fd < 0 ? errno : sync.file(fd);
    if (fd >= 0) ::close(fd);
    if (err != 0) return failure("cannot write " + tempPath_ + ": " + systemReason(err));
    std::error_code ec;
    const auto st = fs::status(target_, ec);
    if (!ec && fs::exists(st)) fs::permissions(tempPath_, st.permissions(), ec);
    fs::rename(tempPath_, target_, ec);
    if (ec) return failure("cannot replace " + target_ + ": " + ec.message());
    (void)sync.folder(fs::path(tempPath_).parent_path().string());
    tempPath_.clear();
    return WriteResult{true, {}};
}

bool readWholeFile(const std::string& path, std::string& content) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // In blocks: a character at a time through stream iterators is over ten times slower.
    content.clear();
    std::array<char, 64 * 1024> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        content.append(block.data(), static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

bool readTextFile(const std::string& path, std::string& content) {
    std::string bytes;
    if (!readWholeFile(path, bytes)) return false;
    content = decodeFileText(bytes);
    return true;
}

WriteResult writeTextFileAtomically(const std::string& path, std::string_view content) {
    return writeFileAtomically(path, utf8ToWindows1252(content));
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    const auto st = fs::status(path, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

}  // namespace ft
