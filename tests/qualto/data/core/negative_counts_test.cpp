// A negative track count, area or calibration value in any of Qualto's files: the
// reader refuses the file with its load message and nothing is loaded.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "tests/support/qualto/qto_reader_invariants.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

struct NegativeCase {
    const char* file;  // one grain with Ni -60 (the settings: a negative zeta)
    reader_checks::Reader read;
    friend std::ostream& operator<<(std::ostream& os, const NegativeCase& c) { return os << c.file; }
};

class NegativeValues : public ::testing::TestWithParam<NegativeCase> {};

TEST_P(NegativeValues, AreRefusedAndNothingIsLoaded) {
    const NegativeCase& c = GetParam();
    const std::string path = fixture(c.file);
    QtoData& d = reader_checks::freshProgram(false);
    const auto before = std::make_unique<QtoData>(d);
    RecordingQtoPort port;
    EXPECT_FALSE(c.read(d, port, path));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text, "Error occurred while trying to load file: " + path +
                                         " , please retry or check the file.");
    EXPECT_EQ(port.messages[0].title, "SARVEL");
    EXPECT_EQ(reader_checks::refusedInvariants(*before, d, port), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryReader, NegativeValues,
    ::testing::Values(NegativeCase{"sample_current_negative_ni.zir", Qto_DATA::OpenDataFile},
                      NegativeCase{"sample_older_negative_ni.apa", Qto_DATA::OpenDataFile},
                      NegativeCase{"grain_age_negative_ni.gra", Qto_DATA::ImportGrainAgeFile},
                      NegativeCase{"binomfit_negative_ni.ftz", Qto_DATA::ImportBinomfitFile},
                      NegativeCase{"mactrack_negative_ni.txt", Qto_DATA::ImportMacTrackFile},
                      NegativeCase{"settings_negative_zeta.set", Qto_DATA::ReadSettingFileFrom}));

}  // namespace
}  // namespace ft::qto
