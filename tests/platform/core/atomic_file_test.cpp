#include "platform/core/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ft {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("ft_atomic_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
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

TEST_F(AtomicFileTest, ReadOnlyFolderFailsAndTheOldFileStays) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    const auto target = dir_ / "locked.apa";
    write(target, "old content");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const auto r = writeFileAtomically(target.string(), "new content");
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(read(target), "old content");
    EXPECT_EQ(entries(), std::vector<std::string>{"locked.apa"});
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

TEST_F(AtomicFileTest, FileExistsForFilesOnly) {
    write(dir_ / "f.txt", "x");
    EXPECT_TRUE(fileExists((dir_ / "f.txt").string()));
    EXPECT_FALSE(fileExists((dir_ / "g.txt").string()));
    EXPECT_FALSE(fileExists(dir_.string()));
}

}  // namespace
}  // namespace ft
