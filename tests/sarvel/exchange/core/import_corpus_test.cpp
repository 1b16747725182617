// Every file of the import fuzz corpora through its reader: no crash, no broken
// invariant. Files named "broken-..." must be refused, the others read.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange_test_support.h"
#include "import_invariants.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

// Points two levels above the test data folder, into fuzz/corpus. Each Reader names one subfolder
// of it, and the test stops at an assertion when that subfolder is absent.
const std::filesystem::path kCorpus = std::filesystem::path(FT_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";

// Pairs a corpus folder with two probes on the same bytes: check returns the first broken
// invariant or "", and accepts returns whether the reader takes the file.
struct Reader {
    const char* folder;
    std::string (*check)(const std::string& bytes, const std::string& path);
    bool (*accepts)(const std::string& bytes, const std::string& path);
};

// Writes the bytes to path and runs the import on a new closed state with settings, so the verdict
// does not depend on what check did to its own state.
bool importAccepts(import_checks::Import import, const std::string& bytes, const std::string& path) {
    import_checks::putFile(path, bytes);
    auto a = import_checks::closedWithSettings();
    MainRecordingPort port;
    return import(*a, port, path);
}

class ImportCorpus : public ::testing::TestWithParam<Reader> {};

TEST_P(ImportCorpus, EveryFileKeepsTheInvariants) {
    const Reader r = GetParam();
    const std::filesystem::path folder = kCorpus / r.folder;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    testing_support::TempDir dir;
    const std::string scratch = dir.file("input");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = exchange_testing::readBytes(entry.path().string());
        // Every file goes through the one scratch path. The writer truncates it, so no bytes of a
        // longer earlier file remain.
        EXPECT_EQ(r.check(bytes, scratch), "") << name;
        // rfind from position 0 can only match at the start, so this is a prefix test.
        const bool broken = name.rfind("broken-", 0) == 0;
        EXPECT_EQ(r.accepts(bytes, scratch), !broken) << name;
        ++files;
    }
    // A floor on the number of files, so an emptied or moved corpus does not pass by running
    // nothing.
    EXPECT_GE(files, 5);
}

// Test names are the folder names. The list_file reader ignores the path and parses the bytes
// directly.
INSTANTIATE_TEST_SUITE_P(
    Readers, ImportCorpus,
    ::testing::Values(
        Reader{"mactrack", import_checks::checkMacTrack,
               [](const std::string& b, const std::string& p) { return importAccepts(ADATOK1::ImportMacTrackFile, b, p); }},
        Reader{"binomfit", import_checks::checkBinomfit,
               [](const std::string& b, const std::string& p) { return importAccepts(ADATOK1::ImportBinomfitFile, b, p); }},
        Reader{"vasrad", import_checks::checkVasrad,
               [](const std::string& b, const std::string& p) { return importAccepts(ADATOK1::ImportVasradFile, b, p); }},
        Reader{"list_file", import_checks::checkListFile,
               [](const std::string& b, const std::string&) { return parseListFile(b).has_value(); }}),
    [](const auto& c) { return std::string(c.param.folder); });

}  // namespace
}  // namespace ft
