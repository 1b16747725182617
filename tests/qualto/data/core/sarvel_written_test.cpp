// Files written by Sarvel are read by Qualto with the same grain ages. The files
// sarvel_written.apa / .gra / _ages.txt are made at build time by Sarvel's own reader,
// grain values and writers from sarvel_input.apa (tests/tools/sarvel_written_fixture.cpp,
// a tool of its own), so the two programs are never linked together.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "qualto/data/core/grain_age_reader.h"
#include "qualto/data/core/sample_reader.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// The files Sarvel's writers made in this build.
std::string sarvelWritten(const std::string& ending) { return std::string(FT_SARVEL_WRITTEN) + ending; }

struct SarvelAge {
    double age, err;
};

std::vector<SarvelAge> sarvelAges() {
    std::istringstream in(readBytes(sarvelWritten("_ages.txt")));
    std::vector<SarvelAge> out;
    int i;
    SarvelAge a;
    while (in >> i >> a.age >> a.err) out.push_back(a);
    return out;
}

TEST(QtoReadsSarvel, SampleFileGivesSarvelsGrainAges) {
    const std::vector<SarvelAge> sarvel = sarvelAges();
    ASSERT_EQ(sarvel.size(), 6u);
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, sarvelWritten(".apa")));
    ASSERT_EQ(d->ages.N_Crystals, 6);
    for (int i = 1; i <= 6; ++i) {
        const SarvelAge& s = sarvel[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(d->ages.Gr_Age[i], s.age, 1e-12 * std::max(1.0, s.age)) << i;
        EXPECT_NEAR(d->ages.Gr_Age_Err[i], s.err, 1e-12 * std::max(1.0, s.err)) << i;
    }
    EXPECT_EQ(d->header.Stratigraphy, "Eocene, upper");
    EXPECT_EQ(d->grains.Gr_Comment[3], Value("with, comma"));
    EXPECT_EQ(d->ages.N_Zero_Ns, 1);
}

// The grain-age file holds Sarvel's ages rounded to two decimals.
TEST(QtoReadsSarvel, GrainAgeFileGivesSarvelsRoundedAges) {
    const std::vector<SarvelAge> sarvel = sarvelAges();
    auto d = startedInGeneralMode();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::ImportGrainAgeFile(*d, port, sarvelWritten(".gra")));
    ASSERT_EQ(d->ages.N_Crystals, 6);
    for (int i = 1; i <= 6; ++i) {
        const SarvelAge& s = sarvel[static_cast<std::size_t>(i - 1)];
        EXPECT_NEAR(d->ages.Gr_Age[i], s.age, 0.005 + 1e-9) << i;
        EXPECT_NEAR(d->ages.Gr_Age_Err[i], s.err, 0.005 + 1e-9) << i;
    }
    EXPECT_EQ(d->calibration.Nd, 4321);
    EXPECT_EQ(d->calibration.Glass_Name, "CN_2");
    EXPECT_EQ(d->flags.Data_State, 2);
}

}  // namespace
}  // namespace ft::qto
