// Every file of the track-length fuzz corpora through its reader: no crash, no broken
// invariant. Files named "broken-..." must be refused, the others read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/length_invariants.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

const std::filesystem::path kCorpus = std::filesystem::path(FT_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";

// Reads the whole file in binary mode, so CR, NUL and every other byte reach the reader unchanged.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Here the second probe is the loader itself, called on a new sample for each file.
struct Reader {
    const char* folder;
    std::string (*check)(const std::string& bytes, const std::string& path);
    bool (*load)(Adatok1&, MainWindowPort&, const std::string&);
};

class LengthCorpus : public ::testing::TestWithParam<Reader> {};

TEST_P(LengthCorpus, EveryFileKeepsTheInvariants) {
    const Reader r = GetParam();
    const std::filesystem::path folder = kCorpus / r.folder;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    testing_support::TempDir dir;
    const std::string scratch = dir.file("input");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = readBytes(entry.path());
        // The invariant check runs first. The bytes are then written to the scratch path again, so
        // the load reads exactly this file's bytes.
        EXPECT_EQ(r.check(bytes, scratch), "") << name;
        length_checks::putFile(scratch, bytes);
        // A new sample and a new port for each file, so a set read from one file cannot hide a
        // refusal of the next.
        auto a = std::make_unique<Adatok1>();
        MainRecordingPort port;
        const bool broken = name.rfind("broken-", 0) == 0;
        EXPECT_EQ(r.load(*a, port, scratch), !broken) << name;
        ++files;
    }
    // At least ten files in each folder, so an empty corpus fails instead of passing.
    EXPECT_GE(files, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, LengthCorpus,
    ::testing::Values(Reader{"length_stage", length_checks::checkStage, ADATOK1::LoadStageLengthFile},
                      Reader{"length_aftsolve", length_checks::checkAftSolve, ADATOK1::LoadAFTSolveLengthFile}),
    [](const auto& c) { return std::string(c.param.folder); });

// A good read over a loaded set, and two refusals that leave it, keep every invariant.
TEST(LengthInvariants, HoldForAReadAndForRefusals) {
    testing_support::TempDir dir;
    const std::string path = dir.file("input.len");
    // One CRLF-ended track with value 12.5, kinetic parameter 2.1 and angle 35: a taken read that
    // must keep the invariants.
    EXPECT_EQ(length_checks::checkAftSolve("12.5\t2.1\t35\r\n", path), "");
    EXPECT_EQ(length_checks::checkAftSolve("", path), "");  // refused, nothing changed
    // A stage file with no heading, which the reader refuses.
    EXPECT_EQ(length_checks::checkStage("no heading", path), "");
}

}  // namespace
}  // namespace ft
