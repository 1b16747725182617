// Every file of Qualto's fuzz corpora through its reader: no crash, no broken
// invariant. Files named "broken-..." must be refused, the others loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/qualto/qto_reader_invariants.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// The corpus sits two folders above the test data folder, under fuzz/corpus.
const std::filesystem::path kCorpus = std::filesystem::path(FT_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";

// check returns an empty string when a file's bytes keep the reader's invariants, otherwise a
// message naming what broke.
struct Corpus {
    const char* folder;
    std::string (*check)(const std::string& bytes, const std::string& path);
    reader_checks::Reader read;
    bool generalMode;
};

class QtoReaderCorpus : public ::testing::TestWithParam<Corpus> {};

TEST_P(QtoReaderCorpus, EveryFileKeepsTheInvariants) {
    const Corpus& c = GetParam();
    const std::filesystem::path folder = kCorpus / c.folder;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // Each file is copied under its own name into a temporary folder and read from there. check
    // receives the bytes together with the copy's path.
    TempDir dir;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string path = dir.file(name);
        const std::string bytes = readBytes(entry.path().string());
        EXPECT_EQ(c.check(bytes, path), "") << name;
        writeBytes(path, bytes);
        // A fresh program for every file, so one file's state cannot carry into the next.
        QtoData& d = reader_checks::freshProgram(c.generalMode);
        RecordingQtoPort port;
        // rfind at position 0 tests the prefix. Broken files must be refused and all the rest
        // accepted.
        const bool broken = name.rfind("broken-", 0) == 0;
        EXPECT_EQ(c.read(d, port, path), !broken) << name;
        ++files;
    }
    // Fails when the folder holds fewer than ten files, so an emptied or misplaced corpus cannot
    // pass with almost nothing read.
    EXPECT_GE(files, 10);
}

// generalMode is true only for the CSV and paste readers. Paste is read through
// reader_checks::pasteFromFile.
INSTANTIATE_TEST_SUITE_P(
    Readers, QtoReaderCorpus,
    ::testing::Values(Corpus{"qto_sample", reader_checks::checkSample, Qto_DATA::OpenDataFile, false},
                      Corpus{"qto_grain_age", reader_checks::checkGrainAge, Qto_DATA::ImportGrainAgeFile, false},
                      Corpus{"qto_csv", reader_checks::checkCsv, Qto_DATA::ReadCsvFile, true},
                      Corpus{"qto_settings", reader_checks::checkSettings, Qto_DATA::ReadSettingFileFrom, false},
                      Corpus{"qto_mactrack", reader_checks::checkMacTrack, Qto_DATA::ImportMacTrackFile, false},
                      Corpus{"qto_binomfit", reader_checks::checkBinomfit, Qto_DATA::ImportBinomfitFile, false},
                      Corpus{"qto_paste", reader_checks::checkPaste, reader_checks::pasteFromFile, true}),
    [](const auto& c) { return std::string(c.param.folder); });

}  // namespace
}  // namespace ft::qto
