// A negative count, area or calibration value in an imported file: every import
// refuses the file with its load message and loads nothing, as the fixtures show; the
// same fixture with the value made positive is taken.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "sarvel/sample/core/grain_age_file.h"
#include "sarvel/exchange/core/binomfit_import.h"
#include "sarvel/exchange/core/mactrack_import.h"
#include "sarvel/exchange/core/vasrad_import.h"
#include "exchange_test_support.h"
#include "import_invariants.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

using namespace exchange_testing;
using Import = bool (*)(Adatok1&, MainWindowPort&, const std::string&);

// One refusal case: name labels the instance and its printout, import is the reader under test,
// fixture is a test-data file name, edits are (from, to) text swaps applied to the fixture text,
// and taken is what import must return. Each fixture starts with a negative Ni, so a case with no
// edits checks that value, and a case whose first edit restores Ni checks the one value its later
// edit makes negative.
struct NegativeCase {
    const char* name;
    Import import;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> edits;  // applied to the fixture in order
    bool taken;
};

// Makes gtest print a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const NegativeCase& c, std::ostream* os) { *os << c.name; }

// Each edit replaces only the first occurrence of its from text, in list order, so a later edit
// works on the text an earlier one produced.
std::string edited(std::string s, const std::vector<std::pair<std::string, std::string>>& edits) {
    for (const auto& [from, to] : edits) {
        const auto at = s.find(from);
        // A pattern missing from the fixture records a non-fatal failure naming it and leaves the
        // text unchanged, so a fixture that drifts from its edits shows up here and not as a
        // puzzling import result.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
    }
    return s;
}

class NegativeImport : public ::testing::TestWithParam<NegativeCase> {};

// The edited bytes go to a temporary file, so the path in the load message is the temporary path
// and the shared fixture is never changed.
TEST_P(NegativeImport, IsRefusedWithTheLoadMessage) {
    const NegativeCase& c = GetParam();
    testing_support::TempDir dir;
    const std::string path = dir.file(c.fixture);
    putFile(path, edited(readBytes(dataFile(c.fixture)), c.edits));
    // Two closed states are built the same way: a is handed to the import, and before stays
    // untouched as the reference that a refused import must still match.
    auto a = import_checks::closedWithSettings();
    const auto before = import_checks::closedWithSettings();
    MainRecordingPort port;
    EXPECT_EQ(c.import(*a, port, path), c.taken);
    // An accepted case checks only that the three fixture grains arrived; the message and caption
    // checks below apply to refusals alone.
    if (c.taken) {
        EXPECT_EQ(a->grains.N_Crystals, 3);
        return;
    }
    // A refused file must leave the sample exactly as it was, with nothing partly loaded.
    EXPECT_TRUE(sameSample(*a, *before));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text, "Error occurred while trying to load file: " + path + " , please retry or check the file.");
    EXPECT_EQ(port.messages[0].title, std::string("SARVEL"));
    // A refusal neither retitles the main window nor enables any control.
    EXPECT_EQ(port.captions.count("frmMain"), 0U);
    EXPECT_TRUE(port.enabled.empty());
}

const char* const kMacTrack = "mactrack_negative_ni.txt";
const char* const kBinomfit = "binomfit_negative_ni.ftz";
const char* const kVasrad = "Avasrad_negative_ni.dat";
const char* const kGrainAge = "grain_age_negative_ni.gra";

// These edits turn the fixture's negative Ni back to positive, so mactrack_ns, for example, reads
// Ni 20 and Ns -12 and is refused for Ns alone.
const std::pair<std::string, std::string> kMacTrackNiBack{"2,0,-20,", "2,0,20,"};
const std::pair<std::string, std::string> kBinomfitNiBack{"0,-20,", "0,20,"};
const std::pair<std::string, std::string> kVasradNiBack{"3,7,-9,", "3,7,9,"};
// The grain-age pair restores Ni 20 and also turns -12.121 and -11.71 on the same row into
// positive values.
const std::pair<std::string, std::string> kGrainAgeNiBack{"1.002,0,-20,16.5,0,-12.121,0,0,-11.71",
                                                          "1.002,0,20,16.5,0,12.121,0,0,11.71"};

// The name lambda turns each case name into the instance suffix; gtest needs these to be unique
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, NegativeImport,
    ::testing::Values(
        NegativeCase{"mactrack_ni", ADATOK1::ImportMacTrackFile, kMacTrack, {}, false},
        NegativeCase{"mactrack_ns", ADATOK1::ImportMacTrackFile, kMacTrack, {kMacTrackNiBack, {"1,12,34", "1,-12,34"}}, false},
        NegativeCase{"mactrack_area", ADATOK1::ImportMacTrackFile, kMacTrack, {kMacTrackNiBack, {"40.25", "-40.25"}}, false},
        NegativeCase{"mactrack_zeta", ADATOK1::ImportMacTrackFile, kMacTrack, {kMacTrackNiBack, {"value: 350.5", "value: -350.5"}}, false},
        NegativeCase{"mactrack_rhod", ADATOK1::ImportMacTrackFile, kMacTrack, {kMacTrackNiBack, {"RhoD = 1.2", "RhoD = -1.2"}}, false},
        NegativeCase{"mactrack_positive", ADATOK1::ImportMacTrackFile, kMacTrack, {kMacTrackNiBack}, true},
        NegativeCase{"binomfit_ni", ADATOK1::ImportBinomfitFile, kBinomfit, {}, false},
        NegativeCase{"binomfit_area", ADATOK1::ImportBinomfitFile, kBinomfit, {kBinomfitNiBack, {"40.25", "-40.25"}}, false},
        NegativeCase{"binomfit_zeta", ADATOK1::ImportBinomfitFile, kBinomfit, {kBinomfitNiBack, {"350, 0", "-350, 0"}}, false},
        NegativeCase{"binomfit_grid", ADATOK1::ImportBinomfitFile, kBinomfit, {kBinomfitNiBack, {"1E-06", "-1E-06"}}, false},
        NegativeCase{"binomfit_positive", ADATOK1::ImportBinomfitFile, kBinomfit, {kBinomfitNiBack}, true},
        NegativeCase{"vasrad_ni", ADATOK1::ImportVasradFile, kVasrad, {}, false},
        NegativeCase{"vasrad_ns", ADATOK1::ImportVasradFile, kVasrad, {kVasradNiBack, {"2,0,5", "2,-1,5"}}, false},
        NegativeCase{"vasrad_area", ADATOK1::ImportVasradFile, kVasrad, {kVasradNiBack, {"0.375", "-0.375"}}, false},
        NegativeCase{"vasrad_rhod", ADATOK1::ImportVasradFile, kVasrad, {kVasradNiBack, {"\"IRR-2\",12.5", "\"IRR-2\",-12.5"}}, false},
        NegativeCase{"grain_age_ni", ADATOK1::ImportGrainAgeFile, kGrainAge, {}, false},
        NegativeCase{"grain_age_area", ADATOK1::ImportGrainAgeFile, kGrainAge, {kGrainAgeNiBack, {"40.25", "-40.25"}}, false},
        NegativeCase{"grain_age_zeta", ADATOK1::ImportGrainAgeFile, kGrainAge, {kGrainAgeNiBack, {"350.5", "-350.5"}}, false},
        NegativeCase{"grain_age_rhod", ADATOK1::ImportGrainAgeFile, kGrainAge, {kGrainAgeNiBack, {"12.345", "-12.345"}}, false},
        NegativeCase{"grain_age_grid", ADATOK1::ImportGrainAgeFile, kGrainAge, {kGrainAgeNiBack, {",100,", ",-100,"}}, false},
        NegativeCase{"grain_age_nd", ADATOK1::ImportGrainAgeFile, kGrainAge, {kGrainAgeNiBack, {"6500", "-6500"}}, false},
        NegativeCase{"grain_age_positive", ADATOK1::ImportGrainAgeFile, kGrainAge, {kGrainAgeNiBack}, true}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ft
