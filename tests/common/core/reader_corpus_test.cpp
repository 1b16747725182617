// Every file of the fuzz corpus through its reader: no crash, no broken invariant.
// Files named "broken-..." must be refused, the others read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "reader_invariants.h"

namespace ft {
namespace {

using namespace testing_files;

// The corpus sits two levels above the build-time test data folder, under fuzz/corpus, with one
// subfolder per reader.
const std::filesystem::path kCorpus = std::filesystem::path(FT_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";

// check runs the invariant check on raw bytes through a scratch path and returns "" when
// everything holds; reads reports whether the plain reader accepts the file.
struct Reader {
    const char* folder;
    std::string (*check)(const std::string& bytes, const std::string& path);
    bool (*reads)(const std::string& path);
};

// A new model is allocated for every call rather than reusing the shared slots of freshModel.
bool settingsRead(const std::string& path) {
    auto a = std::make_unique<Adatok1>();
    return readSettingsFile(*a, path);
}

bool sampleRead(const std::string& path) {
    DataFileContent f;
    return parseDataFile(readBytes(path), f);
}

bool grainAgeRead(const std::string& path) {
    GrainAgeFileContent f;
    // A file with no grains counts as unread here, matching the check's refusal of grainless
    // grain-age files.
    return parseGrainAgeFile(readBytes(path), f) && f.count > 0;
}

class ReaderCorpus : public ::testing::TestWithParam<Reader> {};

TEST_P(ReaderCorpus, EveryFileKeepsTheInvariants) {
    const std::filesystem::path folder = kCorpus / GetParam().folder;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    TempDir dir;
    const std::string scratch = dir.file("input");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = readBytes(entry.path().string());
        EXPECT_EQ(GetParam().check(bytes, scratch), "") << name;
        // The check may leave writer output in the scratch file (checkSettings rewrites it), so
        // the original bytes are put back before the plain read.
        writeBytes(scratch, bytes);
        // rfind at position 0 is a prefix test on the file name.
        const bool broken = name.rfind("broken-", 0) == 0;
        EXPECT_EQ(GetParam().reads(scratch), !broken) << name;
        ++files;
    }
    // The minimum count keeps an empty or misplaced corpus folder from passing with no files
    // checked.
    EXPECT_GE(files, 10);
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderCorpus,
                         ::testing::Values(Reader{"settings", reader_checks::checkSettings, settingsRead},
                                           Reader{"sample", reader_checks::checkSample, sampleRead},
                                           Reader{"grain_age", reader_checks::checkGrainAge, grainAgeRead}),
                         [](const auto& c) { return std::string(c.param.folder); });

}  // namespace
}  // namespace ft
