// Per-grain values against tests/tools/grain_stats_reference.py.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sarvel/sample/core/grain_values.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sample_calc_fixture.h"

namespace ft {
namespace {

using testing::GrainIn;
using testing::nearRel;

// Expected values for one grain, in the order expectGrain checks them: the two track densities,
// the grain age and its error, uranium, and then the spectrum's statistical age and its error.
struct GrainExpect {
    double rhoS, rhoI, age, err, u, statAge, statErr;
};

// Compares grain slot i against e with relative tolerance, covering the grain arrays and the
// spectrum arrays. Slots are 1-based, as every caller passes 1 upward. SCOPED_TRACE adds the grain
// number to each failure message, so a failure inside the caller's loop still says which grain it
// came from.
void expectGrain(const Adatok1& d, int i, const GrainExpect& e) {
    SCOPED_TRACE("grain " + std::to_string(i));
    EXPECT_TRUE(nearRel(d.grains.Gr_RhoS[i], e.rhoS));
    EXPECT_TRUE(nearRel(d.grains.Gr_RhoI[i], e.rhoI));
    EXPECT_TRUE(nearRel(d.grains.Gr_Age[i], e.age));
    EXPECT_TRUE(nearRel(d.grains.Gr_Age_Err[i], e.err));
    EXPECT_TRUE(nearRel(d.grains.Gr_U[i], e.u));
    EXPECT_TRUE(nearRel(d.spectrum.Stat_Age[i], e.statAge));
    EXPECT_TRUE(nearRel(d.spectrum.Stat_Age_Err[i], e.statErr));
}

// Zeta method, apatite, CN_5: grain 2 counted 0 spontaneous tracks, grain 6 was read
// as a zero-track grain (1E-07), grain 3 is rejected.
std::vector<GrainIn> zetaGrains() {
    // Each grain is given as {Ns, Ni, area in squares}. TextbookGrain bears this out: {50, 100,
    // 100} yields densities 5 and 10. Only grain 3 carries a fourth value, and that value is what
    // marks it as rejected.
    return {{12, 25, 20.0f}, {0, 18, 12.3f}, {40, 31, 35.5f, 1}, {7, 16, 8.7f},
            {25, 44, 30.0f}, {1e-7, 9, 15.0f}, {18, 30, 22.2f}};
}

// Grain 2 (Ns 0) is expected to get age 0 with error 0 but a nonzero statistical error. Grain 6
// (Ns 1E-07) gets a tiny age but a statistical age of 0. These expectations cover both ways a
// zero-track grain can reach the calculation.
TEST(CalcBasicValues, ZetaMethodGrainValues) {
    auto d = testing::makeSample(testing::zetaCalibration(), zetaGrains());
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    ASSERT_TRUE(port.messages.empty());
    // Both densities scale by the same factor in this calibration. For grain 1, 12/20 = 0.6 and
    // 25/20 = 1.25, times about 15.29, give 9.17 and 19.11.
    const std::vector<GrainExpect> expected = {
        {9.174311926605505, 19.1131498470948, 102.87278699762548, 36.283535921731335, 9.044258902129524,
         102.87278699762548, 36.283535921731335},
        {0.0, 22.376370205708227, 0.0, 0.0, 10.588400501714471, 0.0, 4.475119140222459},
        {17.228754791747424, 13.352284963604253, 272.89929143542383, 65.90622717076218, 6.318242838670765,
         272.89929143542383, 65.90622717076218},
        {12.302717412676781, 28.120496943261212, 93.83021232923458, 42.63064809485522, 13.306496147732254,
         93.83021232923458, 42.63064809485522},
        {12.7420998980632, 22.426095820591232, 121.59455523616626, 30.711548116365456, 10.611930445165308,
         121.59455523616626, 30.711548116365456},
        {1.019367991845056e-07, 9.174311926605503, 2.4004163322640205e-06, 0.00759078298519745,
         4.341244273022171, 0.0, 9.381909074866748},
        {12.397718393669217, 20.662863989448695, 128.3365057913429, 38.49131026346687, 9.777576855468892,
         128.3365057913429, 38.49131026346687}};
    // expected is 0-based while grain slots start at 1, hence the i - 1.
    for (int i = 1; i <= 7; ++i) expectGrain(*d, i, expected[static_cast<std::size_t>(i - 1)]);
    // A count of 0 is held as 1E-07 from now on.
    EXPECT_EQ(d->grains.Gr_Ns[2], kZeroTrackNs);
}

// Runs the same sample as above, but checks the sample-level values that CalcBasicValues derives
// from the grain ages.
TEST(CalcBasicValues, ZetaMethodSampleValues) {
    auto d = testing::makeSample(testing::zetaCalibration(), zetaGrains());
    MainRecordingPort port;
    // The accepted ages average to (102.87 + 0 + 93.83 + 121.59 + ~0 + 128.34) / 6 = 74.44.
    ADATOK1::CalcBasicValues(*d, port);
    // Mean grain age and range over the accepted grains only (grain 3, the oldest, is out).
    EXPECT_TRUE(nearRel(d->radial.RAD_Central_Calc, 74.43901045913093));
    // The central value starts out equal to the freshly calculated mean.
    EXPECT_EQ(d->radial.RAD_Central, d->radial.RAD_Central_Calc);
    // The maximum is grain 7's 128.34, not the rejected grain 3's 272.9.
    EXPECT_TRUE(nearRel(d->spectrum.Age_Max, 128.3365057913429));
    EXPECT_EQ(d->spectrum.Age_Min, 0.0);
    // Axis: 128.3 -> 200; the youngest age 0 rounds to 0, which the log axis takes as 1.
    EXPECT_EQ(d->spectrum.Spe_Scale_Max, 200);
    EXPECT_EQ(d->speOptions.Spe_Max_Last, 200);
    EXPECT_EQ(port.caption("lblSpe3"), "200");
    // The rounded minimum is 1, not 0, because 0 cannot sit on a log axis.
    EXPECT_EQ(d->stats.Round_Min, 1);
    EXPECT_EQ(d->speOptions.Spe_Log_Min, 1);
}

// With the activation calibration, both densities are count / area × 20. For grain 1, 30/25 × 20 =
// 24 and 60/25 × 20 = 48.
TEST(CalcBasicValues, ActivationMethodGrainValues) {
    auto d = testing::makeSample(testing::activationCalibration(),
                                 {{30, 60, 25}, {22, 50, 20}, {45, 70, 30}, {15, 40, 18}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    ASSERT_TRUE(port.messages.empty());
    // Mineral "Other" takes the apatite constant 0.62 for its uranium.
    expectGrain(*d, 1, {24.0, 48.0, 147.51957812836392, 33.19190507888188, 24.8, 147.51957812836392, 33.19190507888188});
    expectGrain(*d, 2, {22.0, 50.0, 129.99444233020327, 33.41629595970258, 25.833333333333336, 129.99444233020327,
                        33.41629595970258});
    expectGrain(*d, 3, {30.0, 46.66666666666667, 189.05532462665724, 36.43078765203878, 24.111111111111114,
                        189.05532462665724, 36.43078765203878});
    expectGrain(*d, 4, {16.666666666666664, 44.44444444444444, 110.95495930192466, 33.70761018859295,
                        22.962962962962962, 110.95495930192466, 33.70761018859295});
    // The central value is the mean of the four ages: (147.52 + 129.99 + 189.06 + 110.95) / 4 =
    // 144.38.
    EXPECT_TRUE(nearRel(d->radial.RAD_Central, 144.38107609678727));
    // The oldest grain, at 189.06, also puts the axis top at 200.
    EXPECT_EQ(port.caption("lblSpe3"), "200");
    EXPECT_EQ(d->speOptions.Spe_Log_Min, 50);  // 110.95 * 0.8 = 88.8 -> 50
}

// Sets up two identical grains, so checking grain 1 is enough.
TEST(CalcBasicValues, TextbookGrain) {
    // 50 and 100 tracks on 100 squares of 100 um2: 5 and 10 x 1e5 tracks/cm2.
    Calibration_Record cal = testing::zetaCalibration();
    cal.Grid_Area = 100;
    cal.Rho_D = 10;
    cal.Nd = 1000;
    cal.Zeta_Err = 0;
    auto d = testing::makeSample(cal, {{50, 100, 100}, {50, 100, 100}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    expectGrain(*d, 1, {5.0, 10.0, 86.91148160726401, 15.302345398345427, 5.8416, 86.91148160726401,
                        15.302345398345427});
}

// One case of the uranium table: which calibration to use, which mineral, and the expected Gr_U of
// grain 1.
struct UraniumCase {
    short glassIndex;
    short mineralIndex;
    double u;
};

void PrintTo(const UraniumCase& c, std::ostream* os) {
    *os << "glass " << c.glassIndex << ", mineral " << c.mineralIndex;
}

class UraniumTest : public ::testing::TestWithParam<UraniumCase> {};

// glassIndex only picks between the activation calibration (7) and the zeta one. Each calibration
// comes with its own two grains, and only Mineral_Index is written into the calibration.
TEST_P(UraniumTest, RangeRatioOrActivationConstantOfTheMineral) {
    const UraniumCase& c = GetParam();
    Calibration_Record cal = c.glassIndex == 7 ? testing::activationCalibration() : testing::zetaCalibration();
    cal.Mineral_Index = c.mineralIndex;
    const std::vector<GrainIn> grains = c.glassIndex == 7 ? std::vector<GrainIn>{{30, 60, 25}, {22, 50, 20}}
                                                          : std::vector<GrainIn>{{12, 25, 20.0f}, {7, 16, 8.7f}};
    auto d = testing::makeSample(cal, grains);
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    // The zeta mineral 1 case equals grain 1's uranium in ZetaMethodGrainValues, since the counts
    // are the same.
    EXPECT_TRUE(nearRel(d->grains.Gr_U[1], c.u));
}

// Mineral 4 ("Other") uses the apatite constants.
INSTANTIATE_TEST_SUITE_P(Minerals, UraniumTest, ::testing::Values(
    UraniumCase{3, 1, 9.044258902129524}, UraniumCase{3, 2, 9.797947143973651},
    UraniumCase{3, 3, 10.74005744627881}, UraniumCase{3, 4, 9.044258902129524},
    UraniumCase{7, 1, 24.8}, UraniumCase{7, 2, 36.0}, UraniumCase{7, 3, 52.0}, UraniumCase{7, 4, 24.8}));

// The third grain carries a reject flag and the outlying age 900. The expected results show that
// it takes no part in the mean, the range or the axis.
TEST(CalcBasicValues, CompositeDataKeepTheirAges) {
    // No age method: ages as read, only the reference age, range and axis.
    auto d = testing::makeSample(testing::zetaCalibration(), {{5, 10, 0}, {8, 9, 0}, {3, 4, 0, 1}});
    d->calibration.Glass_Index = 0;
    // Glass_Index 0 together with state 6 is the setup under which the ages preset below must come
    // back unchanged.
    d->flags.Data_State = 6;
    d->grains.Gr_Age[1] = 40;
    d->grains.Gr_Age[2] = 60;
    d->grains.Gr_Age[3] = 900;
    d->spectrum.Stat_Age[1] = 40;
    d->spectrum.Stat_Age[2] = 60;
    d->spectrum.Stat_Age[3] = 900;
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(d->grains.Gr_RhoS[1], 0);  // not computed (area 0 would have failed)
    // The central value is (40 + 60) / 2 = 50. The rejected 900 is left out.
    EXPECT_EQ(d->radial.RAD_Central, 50);
    EXPECT_EQ(d->spectrum.Age_Max, 60);
    EXPECT_EQ(d->spectrum.Age_Min, 40);
    // The top age of 60 gives an axis top of 100.
    EXPECT_EQ(port.caption("lblSpe3"), "100");
    EXPECT_EQ(d->speOptions.Spe_Log_Min, 20);  // 32 -> 20
}

// With a grain-age file or a composite appended (states 5 and 8) only the sample's own
// grains are recomputed; the appended grains keep the values they were read with.
class AppendedGrainsTest : public ::testing::TestWithParam<int> {};

// Grains 3 and 4 have area 0, so only the N_Crystals_First boundary keeps them out of the
// calculation. An error message would show that they had been computed.
TEST_P(AppendedGrainsTest, OnlyTheFirstFilesGrainsAreComputed) {
    const int state = GetParam();
    // The appended grains have no area: computing them would fail.
    auto d = testing::makeSample(testing::zetaCalibration(),
                                 {{12, 25, 20.0f}, {7, 16, 8.7f}, {9, 20, 0}, {kZeroTrackNs, 12, 0}});
    d->flags.Data_State = state;
    // Marks grains 1 and 2 as the sample's own grains. Grains 3 and 4 count as appended.
    d->second.N_Crystals_First = 2;
    Grain_Record& g = d->grains;
    // Appended grain 3 gets distinctive values, so that any overwrite shows up in the checks.
    g.Gr_RhoS[3] = 4.5;
    g.Gr_RhoI[3] = 10;
    g.Gr_Age[3] = 150;
    g.Gr_Age_Err[3] = 20;
    g.Gr_U[3] = 11;
    g.Gr_RhoS[4] = 0;
    g.Gr_RhoI[4] = 6;
    g.Gr_U[4] = 7;
    d->spectrum.Stat_Age[3] = 150;
    d->spectrum.Stat_Age_Err[3] = 20;
    d->spectrum.Stat_Age[4] = kZeroTrackNs;
    d->spectrum.Stat_Age_Err[4] = kZeroTrackNs;
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    EXPECT_TRUE(port.messages.empty());
    // These are the same ages that the zeta test expects for the same counts.
    EXPECT_TRUE(nearRel(g.Gr_Age[1], 102.87278699762548));
    EXPECT_TRUE(nearRel(g.Gr_Age[2], 93.83021232923458));
    EXPECT_EQ(g.Gr_RhoS[3], 4.5);
    EXPECT_EQ(g.Gr_Age[3], 150);
    EXPECT_EQ(g.Gr_Age_Err[3], 20);
    EXPECT_EQ(g.Gr_U[3], 11);
    EXPECT_EQ(d->spectrum.Stat_Age[3], 150);
    EXPECT_EQ(d->spectrum.Stat_Age[4], kZeroTrackNs);
    EXPECT_EQ(d->spectrum.Stat_Age_Err[4], kZeroTrackNs);
    // The appended grain 3's 150 sets the maximum, above the computed 102.87.
    EXPECT_EQ(d->spectrum.Age_Max, 150);
    // The minimum equals the kZeroTrackNs preset as grain 4's statistical age.
    EXPECT_EQ(d->spectrum.Age_Min, kZeroTrackNs);
    // State 5 goes on with the statistics over all four grains; state 8 holds a
    // composite, for which no statistics are computed.
    EXPECT_EQ(d->stats.Sum_Ni, state == 5 ? 25 + 16 + 20 + 12 : 0);
}

// Covers the two states that append grains: 5, which goes on to the statistics, and 8, which does
// not.
INSTANTIATE_TEST_SUITE_P(States, AppendedGrainsTest, ::testing::Values(5, 8));

// Grain 3 has Ni 0. Because state 3 computes every grain, the failure reaches the port.
TEST(CalcBasicValues, OtherStatesComputeEveryGrain) {
    // In state 3 the appended data file's grains are computed too: Ni = 0 fails.
    auto d = testing::makeSample(testing::zetaCalibration(), {{12, 25, 20.0f}, {7, 16, 8.7f}, {9, 0, 10}});
    d->flags.Data_State = 3;
    d->second.N_Crystals_First = 2;
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    // Expects exactly one message, the basic-values error, not one per grain.
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text, kBasicValuesError);
}

}  // namespace
}  // namespace ft
