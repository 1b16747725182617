// Every file of the fuzz corpus through its reader: no crash, no broken invariant.
// Files named "broken-..." must be refused, the others read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "tests/support/reader_invariants.h"

namespace ft {
namespace {

using namespace testing_files;

const std::filesystem::path kCorpus = std::filesystem::path(FT_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";

class ReaderCorpus : public ::testing::TestWithParam<const char*> {};

TEST_P(ReaderCorpus, EveryFileKeepsTheInvariants) {
    const reader_checks::NamedReader* reader = reader_checks::readerNamed(GetParam());
    ASSERT_NE(reader, nullptr) << GetParam();
    const std::filesystem::path folder = kCorpus / GetParam();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    TempDir dir;
    const std::string scratch = dir.file("input");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = readBytes(entry.path().string());
        EXPECT_EQ(reader->check(bytes, scratch), "") << name;
        writeBytes(scratch, bytes);
        const bool broken = name.rfind("broken-", 0) == 0;
        EXPECT_EQ(reader->reads(scratch), !broken) << name;
        ++files;
    }
    EXPECT_GE(files, 10);
}

// The corpus folders, one word per reader (the fuzz targets of fuzz/CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(Readers, ReaderCorpus,
                         ::testing::Values("settings", "sample", "grain_age", "second_data", "second_grain_age"),
                         [](const auto& c) { return std::string(c.param); });

}  // namespace
}  // namespace ft
