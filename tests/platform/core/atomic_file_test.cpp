#include "platform/core/atomic_file.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ft {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;  // 'nobody' and 'nogroup'

// A base folder everyone can reach: a child that has dropped root's rights must still
// find the test folder.
fs::path reachableTempFolder() {
    const fs::path temp = fs::temp_directory_path();
    for (fs::path p = temp; !p.empty(); p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) return "/tmp";
        if (p == p.parent_path()) break;
    }
    return temp;
}

// Runs a write without root's override of file permissions, so that the permission
// tests mean the same in CI (root) as for a user: as root in a forked child that
// becomes 'nobody', otherwise here. The child sends its result back through a pipe.
WriteResult writeAsUser(const std::function<WriteResult()>& write) {
    if (::geteuid() != 0) return write();
    int fds[2];
    if (::pipe(fds) != 0) return {false, "no pipe"};
    const pid_t pid = ::fork();
    if (pid < 0) return {false, "no fork"};
    if (pid == 0) {
        ::close(fds[0]);
        std::string reply;
        int code = 2;
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && ::geteuid() != 0) {
            const WriteResult r = write();
            code = r.ok ? 0 : 1;
            reply = r.error;
        } else {
            reply = "cannot become nobody";
        }
        const char* p = reply.data();
        std::size_t left = reply.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(code);
    }
    ::close(fds[1]);
    std::string reply;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) reply.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return {false, "the writing child died"};
    if (WEXITSTATUS(status) == 2) {
        ADD_FAILURE() << reply;
        return {false, reply};
    }
    return {WEXITSTATUS(status) == 0, reply};
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised names hold a '/': keep the folder one level deep so TearDown removes it all.
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = reachableTempFolder() / ("ft_atomic_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dir_, ec))
            if (e.is_directory(ec)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    std::vector<std::string> entries() const { return entries(dir_); }
    static std::vector<std::string> entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string read(const fs::path& p) {
        std::string s;
        EXPECT_TRUE(readWholeFile(p.string(), s));
        return s;
    }
    static void write(const fs::path& p, const std::string& s) {
        std::ofstream out(p, std::ios::binary);
        out << s;
    }

    fs::path dir_;
};

TEST_F(AtomicFileTest, CreatesANewFileAndLeavesNoTemporaryFile) {
    const auto target = dir_ / "new.apa";
    const auto r = writeFileAtomically(target.string(), "\"a\",1\r\n");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(read(target), "\"a\",1\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"new.apa"});
}

TEST_F(AtomicFileTest, OverwriteReplacesTheWholeContent) {
    const auto target = dir_ / "sample.apa";
    write(target, std::string(1000, 'x'));
    const auto r = writeFileAtomically(target.string(), "short");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(read(target), "short");
    EXPECT_EQ(entries(), std::vector<std::string>{"sample.apa"});
}

TEST_F(AtomicFileTest, WritesAnEmptyFile) {
    const auto target = dir_ / "empty.txt";
    write(target, "old");
    EXPECT_TRUE(writeFileAtomically(target.string(), "").ok);
    EXPECT_EQ(read(target), "");
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheReplacedFile) {
    const auto target = dir_ / "keep.set";
    write(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeFileAtomically(target.string(), "new").ok);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, MissingFolderFails) {
    const auto target = dir_ / "no-such-folder" / "x.apa";
    const auto r = writeFileAtomically(target.string(), "data");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(entries(), std::vector<std::string>{});
}

TEST_F(AtomicFileTest, TargetThatIsAFolderFailsAndNothingChanges) {
    const auto target = dir_ / "folder.apa";
    fs::create_directory(target);
    write(target / "inside.txt", "keep");
    const auto r = writeFileAtomically(target.string(), "data");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(read(target / "inside.txt"), "keep");
    EXPECT_EQ(entries(), std::vector<std::string>{"folder.apa"});
}

// The folder may not be written (r-x for everyone), the file may.
TEST_F(AtomicFileTest, ReadOnlyFolderFailsAndTheOldFileStays) {
    const auto target = dir_ / "locked.apa";
    write(target, "old content");
    fs::permissions(target, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto r = writeAsUser([&] { return writeFileAtomically(target.string(), "new content"); });
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(read(target), "old content");
    EXPECT_EQ(entries(), std::vector<std::string>{"locked.apa"});
}

// The folder may be written, the file may not (r-- for everyone): a rename would
// replace it, so the writer must refuse. Also through a link to it.
TEST_F(AtomicFileTest, ReadOnlyFileFailsAndStays) {
    fs::permissions(dir_, fs::perms::all);
    const auto target = dir_ / "protected.apa";
    write(target, "old content");
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("protected.apa", dir_ / "link.apa");
    for (const char* name : {"protected.apa", "link.apa"}) {
        SCOPED_TRACE(name);
        const auto r = writeAsUser([&] { return writeFileAtomically((dir_ / name).string(), "new content"); });
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("no permission"), std::string::npos) << r.error;
        EXPECT_EQ(read(target), "old content");
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_TRUE(fs::is_symlink(dir_ / "link.apa"));
        EXPECT_EQ(entries(), (std::vector<std::string>{"link.apa", "protected.apa"}));
    }
}

// A link is followed however it names its file; the link stays a link, the file it
// names gets the content, and no temporary file is left in either folder.
struct LinkCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> makeLink;  // returns the path to save to
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
class AtomicFileLinkTest : public AtomicFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AtomicFileLinkTest, TheFileItNamesIsReplacedAndTheLinkStays) {
    fs::create_directory(dir_ / "data");
    const auto real = dir_ / "data" / "real.apa";
    write(real, "old content");
    const fs::path link = GetParam().makeLink(dir_);
    const fs::path linkTarget = fs::read_symlink(link);
    const auto r = writeFileAtomically(link.string(), "new content");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), linkTarget);
    EXPECT_EQ(read(real), "new content");
    for (const fs::path& folder : {dir_, dir_ / "data"})
        for (const auto& name : entries(folder)) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Links, AtomicFileLinkTest,
    ::testing::Values(
        LinkCase{"Relative",
                 [](const fs::path& d) {
                     fs::create_symlink("data/real.apa", d / "link.apa");
                     return d / "link.apa";
                 }},
        LinkCase{"Absolute",
                 [](const fs::path& d) {
                     fs::create_symlink(d / "data" / "real.apa", d / "link.apa");
                     return d / "link.apa";
                 }},
        // A link to a link, the second one relative to its own folder.
        LinkCase{"Chain",
                 [](const fs::path& d) {
                     fs::create_symlink("real.apa", d / "data" / "inner.apa");
                     fs::create_symlink("data/inner.apa", d / "outer.apa");
                     return d / "outer.apa";
                 }},
        LinkCase{"FromAnotherFolder",
                 [](const fs::path& d) {
                     fs::create_directory(d / "links");
                     fs::create_symlink("../data/real.apa", d / "links" / "link.apa");
                     return d / "links" / "link.apa";
                 }}),
    [](const auto& p) { return std::string(p.param.name); });

// The temporary file goes beside the file the link names: a link in a folder the user
// may not write still saves into a folder the user may.
TEST_F(AtomicFileTest, LinkInAReadOnlyFolderSavesBesideItsFile) {
    fs::create_directory(dir_ / "data");
    fs::create_directory(dir_ / "links");
    const auto real = dir_ / "data" / "real.apa";
    write(real, "old content");
    fs::permissions(real, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    fs::permissions(dir_ / "data", fs::perms::all);
    fs::create_symlink("../data/real.apa", dir_ / "links" / "link.apa");
    fs::permissions(dir_ / "links", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto r = writeAsUser([&] { return writeFileAtomically((dir_ / "links" / "link.apa").string(), "new"); });
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(read(real), "new");
    EXPECT_TRUE(fs::is_symlink(dir_ / "links" / "link.apa"));
    EXPECT_EQ(entries(dir_ / "data"), std::vector<std::string>{"real.apa"});
}

// A link to a file not yet there creates that file; a loop of links is an error.
TEST_F(AtomicFileTest, DanglingLinkCreatesItsFileAndALoopFails) {
    fs::create_symlink("new.apa", dir_ / "link.apa");
    const auto r = writeFileAtomically((dir_ / "link.apa").string(), "data");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.apa"));
    EXPECT_EQ(read(dir_ / "new.apa"), "data");

    fs::create_symlink("b.apa", dir_ / "a.apa");
    fs::create_symlink("a.apa", dir_ / "b.apa");
    const auto loop = writeFileAtomically((dir_ / "a.apa").string(), "data");
    EXPECT_FALSE(loop.ok);
    EXPECT_FALSE(loop.error.empty());
    EXPECT_TRUE(fs::is_symlink(dir_ / "a.apa"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "b.apa"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.apa", "b.apa", "link.apa", "new.apa"}));
}

// The new file is on disk before the rename makes it the target, and the folder's
// entry after: a power loss leaves the old file or the new one.
TEST_F(AtomicFileTest, FlushesTheFileBeforeTheRenameAndTheFolderAfter) {
    fs::create_directory(dir_ / "data");
    const auto target = dir_ / "data" / "sample.apa";
    write(target, "old content");
    fs::create_symlink("data/sample.apa", dir_ / "link.apa");
    std::vector<std::string> steps;
    DiskSync sync;
    sync.file = [&](int fd) {
        struct stat st {};
        EXPECT_EQ(::fstat(fd, &st), 0);
        EXPECT_EQ(st.st_size, 11);  // the whole new content
        EXPECT_EQ(read(target), "old content");
        steps.push_back("file");
        return ::fsync(fd) == 0 ? 0 : errno;
    };
    sync.folder = [&](const std::string& folder) {
        EXPECT_TRUE(fs::equivalent(folder, dir_ / "data")) << folder;
        EXPECT_EQ(read(target), "new content");
        steps.push_back("folder");
        return 0;
    };
    const auto r = writeFileAtomically((dir_ / "link.apa").string(), "new content", sync);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(steps, (std::vector<std::string>{"file", "folder"}));
}

TEST_F(AtomicFileTest, FailedFlushLeavesTheOldFile) {
    const auto target = dir_ / "sample.apa";
    write(target, "old content");
    bool folderSynced = false;
    DiskSync sync{[](int) { return EIO; }, [&](const std::string&) {
                      folderSynced = true;
                      return 0;
                  }};
    const auto r = writeFileAtomically(target.string(), "new content", sync);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(std::strerror(EIO)), std::string::npos) << r.error;
    EXPECT_FALSE(folderSynced);
    EXPECT_EQ(read(target), "old content");
    EXPECT_EQ(entries(), std::vector<std::string>{"sample.apa"});
}

// A folder that cannot be flushed (some file systems refuse) does not undo a save
// whose file is already whole and renamed.
TEST_F(AtomicFileTest, UnflushableFolderKeepsTheSave) {
    const auto target = dir_ / "sample.apa";
    write(target, "old content");
    DiskSync sync = systemDiskSync();
    sync.folder = [](const std::string&) { return EINVAL; };
    const auto r = writeFileAtomically(target.string(), "new content", sync);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(read(target), "new content");
}

TEST_F(AtomicFileTest, ReadWholeFileKeepsEveryByte) {
    const auto p = dir_ / "bytes.bin";
    const std::string bytes("a\r\nb\0c\xB1\r", 8);
    write(p, bytes);
    std::string back;
    ASSERT_TRUE(readWholeFile(p.string(), back));
    EXPECT_EQ(back, bytes);
    EXPECT_FALSE(readWholeFile((dir_ / "missing").string(), back));
    EXPECT_FALSE(readWholeFile(dir_.string(), back));
}

// Files read in blocks: one of several blocks and a part, one of exactly two, an empty one.
TEST_F(AtomicFileTest, ReadWholeFileKeepsEveryByteOfLongFiles) {
    for (const std::size_t size : {std::size_t{200'003}, std::size_t{2 * 65'536}, std::size_t{0}}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
        const auto p = dir_ / ("long" + std::to_string(size) + ".bin");
        write(p, bytes);
        std::string back = "held before";
        ASSERT_TRUE(readWholeFile(p.string(), back)) << size;
        EXPECT_EQ(back, bytes) << size;
    }
}

TEST_F(AtomicFileTest, FileExistsForFilesOnly) {
    write(dir_ / "f.txt", "x");
    EXPECT_TRUE(fileExists((dir_ / "f.txt").string()));
    EXPECT_FALSE(fileExists((dir_ / "g.txt").string()));
    EXPECT_FALSE(fileExists(dir_.string()));
}

}  // namespace
}  // namespace ft
