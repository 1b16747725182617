// A read grain put into its slot: counts, optional parameters by layout, zero-track
// grains, the acceptance flag, and the ages a grain-age row brings.
#include <gtest/gtest.h>

#include <memory>

#include "sarvel/sample/core/read_grains.h"

namespace ft {
namespace {

// One count-row case: the Ns that is read, whether the row has the current layout, and the Ns,
// zero-track count and comment expected in the slot afterwards.
struct CountCase {
    const char* name;
    double ns;
    bool currentLayout;
    double heldNs;
    int zeroTracks;       // N_Zero_Ns after, from 2
    const char* comment;  // Gr_Comment after, "old" before
};

class CountRow : public ::testing::TestWithParam<CountCase> {};

// Checks that adopting a count row writes only slot 7, and that it overwrites the slot's reject
// flag.
TEST_P(CountRow, IntoItsSlot) {
    const CountCase c = GetParam();
    auto g = std::make_unique<Grain_Record>();
    // These preset values make each change visible: the zero-track count starts at 2, the reject
    // flag at 1, and the comment at "old".
    g->N_Zero_Ns = 2;
    g->Reject_Flag[7] = 1;
    g->Gr_Comment[7] = Value("old");
    DataFileGrain row;
    row.Ns = c.ns;
    row.Ni = 40;
    row.Area = 12.5f;
    // The row's comment sits among its optional parameters. The OlderKeepsTheSlotsParameters case
    // expects it to be taken only for the current layout.
    row.optional[8] = Value("new");
    adoptCountRow(*g, 7, row, c.currentLayout);
    EXPECT_EQ(g->Gr_Ns[7], c.heldNs);
    EXPECT_EQ(g->Gr_Ni[7], 40);
    EXPECT_EQ(g->Gr_Area[7], 12.5f);
    EXPECT_EQ(g->N_Zero_Ns, c.zeroTracks);
    EXPECT_EQ(g->Reject_Flag[7], 0.0f);
    EXPECT_EQ(g->Gr_Comment[7], Value(c.comment));
    EXPECT_EQ(g->Gr_Ns[6], 0);  // no other slot
}

// A read Ns of 0 is held as 1E-07 and raises N_Zero_Ns from 2 to 3. A count of 25 leaves both
// unchanged.
INSTANTIATE_TEST_SUITE_P(Rows, CountRow,
                         ::testing::Values(CountCase{"Current", 25, true, 25, 2, "new"},
                                           CountCase{"OlderKeepsTheSlotsParameters", 25, false, 25, 2, "old"},
                                           CountCase{"ZeroTracks", 0, true, 1E-07, 3, "new"}),
                         [](const ::testing::TestParamInfo<CountCase>& p) { return std::string(p.param.name); });

// One grain-age-row case: the Ns that is read, the Ns and statistical age and error expected in
// the slot, and the expected zero-track count.
struct AgeCase {
    const char* name;
    double ns;
    double heldNs, statAge, statErr;
    int zeroTracks;
};

class AgeRow : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeRow, IntoItsSlotWithItsAges) {
    const AgeCase c = GetParam();
    auto a = std::make_unique<Adatok1>();
    // Presets a label so the test can show that adoptAgeRow leaves the slot's label alone and does
    // not take the row's 1.003.
    a->grains.Gr_Label[3] = 9.009;
    GrainAgeRow row;
    row.Gr_Label = 1.003;
    row.Ns = c.ns;
    row.Ni = 80;
    row.Area = 4;
    row.RhoS = 1.5;
    row.RhoI = 3.25;
    row.Age = 61.2;
    row.Age_Err = 7.4;
    row.U = 18;
    // Adopts the row into slot 3 with the current layout.
    adoptAgeRow(*a, 3, row, true);
    const Grain_Record& g = a->grains;
    EXPECT_EQ(g.Gr_Ns[3], c.heldNs);
    EXPECT_EQ(g.Gr_RhoS[3], 1.5);
    EXPECT_EQ(g.Gr_RhoI[3], 3.25);
    EXPECT_EQ(g.Gr_Age[3], 61.2);
    EXPECT_EQ(g.Gr_Age_Err[3], 7.4);
    EXPECT_EQ(g.Gr_U[3], 18);
    EXPECT_EQ(a->spectrum.Stat_Age[3], c.statAge);
    EXPECT_EQ(a->spectrum.Stat_Age_Err[3], c.statErr);
    EXPECT_EQ(g.N_Zero_Ns, c.zeroTracks);
    EXPECT_EQ(g.Gr_Label[3], 9.009);  // the caller's
}

// For a zero-track row, the expected Ns and both statistical values become 1E-07, replacing the
// row's age and error, while the grain's own Age and Age_Err keep 61.2 and 7.4.
INSTANTIATE_TEST_SUITE_P(Rows, AgeRow,
                         ::testing::Values(AgeCase{"Counted", 30, 30, 61.2, 7.4, 0},
                                           AgeCase{"ZeroTracks", 0, 1E-07, 1E-07, 1E-07, 1}),
                         [](const ::testing::TestParamInfo<AgeCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ft
