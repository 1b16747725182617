#pragma once
// Every writer of the programs' files goes through here: the whole content is written
// to a temporary file in the target's folder, flushed to disk and renamed over the
// target only once it was written completely, so a failed save, or a power loss at any
// moment, leaves the old file or the new one, never a part of either.
#include <functional>
#include <string>
#include <string_view>

namespace ft {

struct WriteResult {
    bool ok = false;
    std::string error;  // system reason when !ok, for logs; windows show their own text
};

// The two flushes to disk: the new file's content before the rename (file descriptor),
// then the folder that holds the renamed entry. Each returns 0 or an errno value.
// Tests replace them to see the order and a failing disk.
struct DiskSync {
    std::function<int(int fd)> file;
    std::function<int(const std::string& folder)> folder;
};
DiskSync systemDiskSync();

// A symbolic link is followed: the file it finally names is replaced and the link
// stays. An existing file the user may not write is not replaced (a rename needs only
// the folder's permission), nor is a folder.
[[nodiscard]] WriteResult writeFileAtomically(const std::string& path, std::string_view content);
[[nodiscard]] WriteResult writeFileAtomically(const std::string& path, std::string_view content,
                                              const DiskSync& sync);

// For a writer that fills a file by itself (the PDF printer): it writes into path(), a
// new file beside the target, and commit() puts that in place as writeFileAtomically
// does. Without a commit the temporary file is removed and the target stays as it was.
class FileBesideTarget {
public:
    explicit FileBesideTarget(const std::string& target);
    ~FileBesideTarget();
    FileBesideTarget(const FileBesideTarget&) = delete;
    FileBesideTarget& operator=(const FileBesideTarget&) = delete;

    bool ok() const { return !tempPath_.empty(); }  // false: no temporary file (see error())
    const std::string& path() const { return tempPath_; }
    const std::string& error() const { return error_; }
    [[nodiscard]] WriteResult commit();

private:
    std::string target_, tempPath_, error_;
};

// Reads a whole file in binary; false when it cannot be opened.
[[nodiscard]] bool readWholeFile(const std::string& path, std::string& content);

// The programs' text files: read whole and decoded from Windows-1252 to the programs'
// UTF-8 (see decodeFileText), written from UTF-8 in Windows-1252 (utf8ToWindows1252).
[[nodiscard]] bool readTextFile(const std::string& path, std::string& content);
[[nodiscard]] WriteResult writeTextFileAtomically(const std::string& path, std::string_view content);

// Whether a file (not a folder) of that name exists.
bool fileExists(const std::string& path);

}  // namespace ft
