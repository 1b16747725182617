// Grain ages from counts against values worked out independently from the textbook
// equations (tests/tools/qto_reference.py), the chi-square test of the counts, and
// every way the computation can fail.
#include "qualto/data/core/grain_ages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// One grain's input: Ns, Ni and the area copied into Gr_Area, indexed from 1 by sampleOf.
struct Counts {
    double Ns, Ni;
    float area;
};

// The per-grain values CalcBasicValues must produce, each checked to a relative 1e-12.
struct Expected {
    double Ns, RhoS, RhoI, Age, Err, U;
};

// zetaOrFluence goes to Fluence and Fluence_Err when glass is 7, and to Zeta and Zeta_Err
// otherwise, as sampleOf shows.
struct Calibration {
    short glass, mineral;
    double zetaOrFluence;
    float zetaErr;
    double rhoD, nd;
};

// One parameterised sample: calibration, grains, per-grain expectations, the count sums,
// chi-square with its probability, and the two label texts.
struct AgeCase {
    const char* name;
    Calibration cal;
    std::vector<Counts> grains;
    std::vector<Expected> expected;
    double sumNs, sumNi, chi, prob;
    const char* probLabel;
    const char* sumsLabel;
};

// Lets gtest print a parameter by its case name instead of dumping its bytes.
void PrintTo(const AgeCase& c, std::ostream* os) { *os << c.name; }

// Builds a started data set with every grain accepted and Grid_Area fixed at 100. Grain i goes to
// index i, leaving element 0 unused.
std::unique_ptr<QtoData> sampleOf(const Calibration& cal, const std::vector<Counts>& grains) {
    auto d = startedWithSettings();
    Calibration_Record& c = d->calibration;
    c.Glass_Index = cal.glass;
    c.Mineral_Index = cal.mineral;
    if (cal.glass == 7) {
        c.Fluence = cal.zetaOrFluence;
        c.Fluence_Err = cal.zetaErr;
    } else {
        c.Zeta = cal.zetaOrFluence;
        c.Zeta_Err = cal.zetaErr;
    }
    c.Rho_D = cal.rhoD;
    c.Nd = cal.nd;
    c.Grid_Area = 100;
    d->ages.N_Crystals = static_cast<int>(grains.size());
    d->ages.N_Accepted = d->ages.N_Crystals;
    for (int i = 1; i <= d->ages.N_Crystals; ++i) {
        d->grains.Gr_Ns[i] = grains[i - 1].Ns;
        d->grains.Gr_Ni[i] = grains[i - 1].Ni;
        d->grains.Gr_Area[i] = grains[i - 1].area;
    }
    return d;
}

// The tolerance is relative above 1 and absolute below. For example, want 40.54 allows 4.05e-11,
// while want 0 allows 1e-12.
void expectRel(double got, double want, const char* what, int i) {
    EXPECT_NEAR(got, want, 1e-12 * std::max(1.0, std::fabs(want))) << what << " of grain " << i;
}

class QtoGrainAges : public ::testing::TestWithParam<AgeCase> {};

TEST_P(QtoGrainAges, AsTheTextbookEquationsGive) {
    const AgeCase& p = GetParam();
    auto d = sampleOf(p.cal, p.grains);
    RecordingQtoPort port;
    // Goes through the port version, so the label captions are recorded for the last checks.
    ASSERT_TRUE(Qto_DATA::CalcBasicValues(*d, port));
    for (int i = 1; i <= static_cast<int>(p.expected.size()); ++i) {
        const Expected& e = p.expected[i - 1];
        expectRel(d->grains.Gr_Ns[i], e.Ns, "Ns", i);
        expectRel(d->grains.Gr_RhoS[i], e.RhoS, "RhoS", i);
        expectRel(d->grains.Gr_RhoI[i], e.RhoI, "RhoI", i);
        expectRel(d->ages.Gr_Age[i], e.Age, "age", i);
        expectRel(d->ages.Gr_Age_Err[i], e.Err, "error", i);
        expectRel(d->grains.Gr_U[i], e.U, "U", i);
        // The plot copies: a grain without spontaneous tracks stands at 0.
        const bool zero = p.grains[i - 1].Ns == 0;
        EXPECT_EQ(d->ages.Stat_Age[i], zero ? 0.0 : d->ages.Gr_Age[i]) << i;
        EXPECT_EQ(d->ages.Stat_Age_Err[i], zero ? 1E-07 : d->ages.Gr_Age_Err[i]) << i;
    }
    // In the first case Sum_Ns is 165.0000001: 45 + 1E-07 + 120, because the zero count was
    // replaced before summing.
    expectRel(d->chi.Sum_Ns, p.sumNs, "Sum_Ns", 0);
    expectRel(d->chi.Sum_Ni, p.sumNi, "Sum_Ni", 0);
    ASSERT_TRUE(d->chi.Chi_Square.isNumber());
    EXPECT_NEAR(d->chi.Chi_Square.number(), p.chi, 1e-9 * p.chi);
    ASSERT_TRUE(d->chi.Chi_Prob.isNumber());
    // The probability is a percentage. A 0.005 margin matches the two decimals shown, for example
    // "74.89".
    EXPECT_NEAR(d->chi.Chi_Prob.number(), p.prob, 0.005);
    EXPECT_EQ(port.caption("lblData(15)"), p.probLabel);
    EXPECT_EQ(port.caption("lblData(24)"), p.sumsLabel);
    EXPECT_FALSE(d->flags.Pasted_Flag);
}

// In the first case grain 2 has Ns 0 and gets zero RhoS, age and error, and its probability of
// 2.3e-06 shows as "0.0". RhoS equals 10·Ns/area in these cases: 45 over 40 gives 11.25. The third
// case uses glass 7, so fluence 2.5 replaces zeta and RhoD may be 0.
INSTANTIATE_TEST_SUITE_P(
    Samples, QtoGrainAges,
    ::testing::Values(
        AgeCase{"ZetaZirconWithAZeroTrackGrain",
                {3, 2, 120.5, 3.2f, 4.5, 4321},
                {{45, 60, 40}, {0, 25, 30}, {120, 80, 50}},
                {{45, 11.25, 14.999999999999998, 20.302371213087188, 4.0516096280351483, 39.755333333333333},
                 {1E-07, 0, 8.3333333333333321, 0, 0, 22.086296296296293},
                 {120, 24, 16, 40.541002719626675, 5.9816849289158602, 42.405688888888889}},
                165.0000001, 165, 35.142856842857142, 2.337898204466151e-06, "0.0", "165, 165"},
        AgeCase{"ZetaApatite",
                {1, 1, 330, 11, 5.2, 6000},
                {{12, 30, 50}, {20, 41, 60}, {7, 22, 35}, {30, 58, 70}},
                {{12, 2.3999999999999999, 6, 34.22896501150084, 11.755267384702718, 14.423076923076923},
                 {20, 3.333333333333333, 6.8333333333333339, 41.718375316292096, 11.475816010922401,
                  16.426282051282051},
                 {7, 1.9999999999999998, 6.2857142857142856, 27.242356131563465, 11.861831973077853,
                  15.109890109890109},
                 {30, 4.2857142857142856, 8.2857142857142847, 44.227246708972494, 10.071049114182884,
                  19.917582417582413}},
                69, 151, 1.2169322073147708, 74.894619934885014, "74.89", "69, 151"},
        // Mineral "other" takes the apatite activation constant.
        AgeCase{"ActivationOtherMineral",
                {7, 4, 2.5, 0.05f, 0, 4321},
                {{30, 150, 40}, {18, 95, 25}},
                {{30, 7.4999999999999991, 37.499999999999993, 123.16622426669053, 24.826910043565576,
                  16499.999999999996},
                 {18, 7.2000000000000002, 38, 116.74212622506762, 30.153227774371121, 16720}},
                48, 245, 0.027560803082294867, 86.814556554404646, "86.81", "48, 245"}),
    [](const auto& c) { return std::string(c.param.name); });

// Grain 4 is rejected, so it drops out of the axis and of the sums: 12+20+7 = 39 and 30+41+22 =
// 93. computeBasicValues is the variant without a port.
TEST(QtoGrainAges, AxisOfTheAcceptedGrains) {
    auto d = sampleOf({1, 1, 330, 11, 5.2, 6000}, {{12, 30, 50}, {20, 41, 60}, {7, 22, 35}, {30, 58, 70}});
    d->ages.Reject_Flag[4] = 1;  // 44.2 Ma: left out of the axis and of the test
    d->ages.N_Accepted = 3;
    ASSERT_TRUE(computeBasicValues(*d));
    EXPECT_DOUBLE_EQ(d->ages.Round_Max, 50);  // 41.7 up
    EXPECT_DOUBLE_EQ(d->ages.Round_Min, 20);  // 27.2 * 0.8 = 21.8 down
    EXPECT_EQ(d->chi.Sum_Ns, 39);
    EXPECT_EQ(d->chi.Sum_Ni, 93);
}

// The zero-track grain has age 0, so the rounded minimum would be 0. It is raised to 1.
TEST(QtoGrainAges, AxisMinimumOfZeroBecomesOne) {
    auto d = sampleOf({3, 2, 120.5, 3.2f, 4.5, 4321}, {{45, 60, 40}, {0, 25, 30}});
    ASSERT_TRUE(computeBasicValues(*d));
    EXPECT_EQ(d->ages.Round_Min, 1);
}

// Pasted ages have no counts. They are copied to the plot arrays as they stand, even below 1, and
// the chi-square test shows dashes with sums "0, 0". The pasted flag is cleared afterwards.
TEST(QtoGrainAges, PastedPairsKeepTheirValuesAndGetNoTest) {
    auto d = startedProgram();
    d->ages.N_Crystals = 2;
    d->ages.N_Accepted = 2;
    d->ages.Gr_Age[1] = 0.4;  // below 1, and no counts: still kept
    d->ages.Gr_Age_Err[1] = 0.1;
    d->ages.Gr_Age[2] = 7;
    d->ages.Gr_Age_Err[2] = 1;
    d->flags.Pasted_Flag = true;
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::CalcBasicValues(*d, port));
    EXPECT_EQ(d->ages.Stat_Age[1], 0.4);
    EXPECT_EQ(d->ages.Stat_Age_Err[1], 0.1);
    EXPECT_EQ(d->ages.Stat_Age[2], 7);
    EXPECT_FALSE(d->flags.Pasted_Flag);
    EXPECT_EQ(d->chi.Chi_Prob, Value("---"));
    EXPECT_EQ(d->chi.Chi_Square, Value("---"));
    EXPECT_EQ(port.caption("lblData(15)"), "---");
    EXPECT_EQ(port.caption("lblData(24)"), "0, 0");
}

// With glass 0, no grain value is computed. The age already there, 33, stays and is copied to the
// plot array, and RhoS stays 0.
TEST(QtoGrainAges, NoGlassComputesNoGrainButFillsThePlotCopies) {
    auto d = sampleOf({0, 1, 330, 11, 5.2, 6000}, {{12, 30, 50}});
    d->ages.Gr_Age[1] = 33;
    ASSERT_TRUE(computeBasicValues(*d));
    EXPECT_EQ(d->ages.Gr_Age[1], 33);
    EXPECT_EQ(d->grains.Gr_RhoS[1], 0);
    EXPECT_EQ(d->ages.Stat_Age[1], 33);
}

// Two grains of one ratio: a chi-square of 0, which nothing can fall below.
TEST(QtoKhiSquare, EqualRatiosGiveAHundredPercent) {
    // 10/20 and 30/60 have the same ratio, so chi-square is 0 and the probability 100.
    auto d = sampleOf({1, 1, 330, 11, 5.2, 6000}, {{10, 20, 50}, {30, 60, 50}});
    ASSERT_TRUE(computeBasicValues(*d));
    ASSERT_TRUE(d->chi.Chi_Square.isNumber());
    EXPECT_NEAR(d->chi.Chi_Square.number(), 0, 1e-12);
    ASSERT_TRUE(d->chi.Chi_Prob.isNumber());
    EXPECT_NEAR(d->chi.Chi_Prob.number(), 100, 1e-6);
}

TEST(QtoKhiSquare, OneAcceptedGrainGivesDashes) {
    // Each first grain is tried with grain 2 rejected. Only Khi_Square runs here, with no age
    // computation before it.
    for (const Counts& grain : std::vector<Counts>{{10, 20, 50}, {7, 13, 50}, {1, 3, 50}}) {
        auto d = sampleOf({1, 1, 330, 11, 5.2, 6000}, {grain, {30, 60, 50}});
        d->ages.Reject_Flag[2] = 1;
        d->ages.N_Accepted = 1;
        Qto_DATA::Khi_Square(*d);
        EXPECT_EQ(d->chi.Chi_Square, Value("---")) << grain.Ns;
        EXPECT_EQ(d->chi.Chi_Prob, Value("---")) << grain.Ns;
        EXPECT_EQ(d->chi.Sum_Ns, grain.Ns);  // the sums are still shown
    }
}

TEST(QtoKhiSquare, NoAcceptedGrainGivesDashes) {
    auto d = sampleOf({1, 1, 330, 11, 5.2, 6000}, {{10, 20, 50}});
    d->ages.Reject_Flag[1] = 1;
    d->ages.N_Accepted = 0;
    Qto_DATA::Khi_Square(*d);
    EXPECT_EQ(d->chi.Chi_Prob, Value("---"));
}

struct FailCase {
    const char* name;
    std::function<void(QtoData&)> spoil;
};

class QtoGrainAgesFail : public ::testing::TestWithParam<FailCase> {};

// Each spoil must make CalcBasicValues return false without writing anything or calling the port.
TEST_P(QtoGrainAgesFail, NothingChangesAndNoLabel) {
    auto d = sampleOf({3, 2, 120.5, 3.2f, 4.5, 4321}, {{45, 60, 40}, {120, 80, 50}});
    GetParam().spoil(*d);
    // The snapshot is taken after the spoil, so equality shows the failed call wrote nothing, not
    // even values computed for the unspoiled grains.
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::CalcBasicValues(*d, port));
    EXPECT_EQ(*d, *before);
    EXPECT_TRUE(port.calls.empty());
}

// Each case zeroes one value the computation needs, or makes it fail numerically. An Ns of -1E+09
// fails through a logarithm. A ratio of 1E+300 to 1E-300 overflows.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtoGrainAgesFail,
    ::testing::Values(FailCase{"NiZero", [](QtoData& d) { d.grains.Gr_Ni[2] = 0; }},
                      FailCase{"AreaZero", [](QtoData& d) { d.grains.Gr_Area[1] = 0; }},
                      FailCase{"GridZero", [](QtoData& d) { d.calibration.Grid_Area = 0; }},
                      FailCase{"ZetaZero", [](QtoData& d) { d.calibration.Zeta = 0; }},
                      FailCase{"RhoDZero", [](QtoData& d) { d.calibration.Rho_D = 0; }},
                      FailCase{"NdZero", [](QtoData& d) { d.calibration.Nd = 0; }},
                      FailCase{"LogOfNegative", [](QtoData& d) { d.grains.Gr_Ns[1] = -1E+09; }},
                      FailCase{"Overflow", [](QtoData& d) { d.grains.Gr_Ns[2] = 1E+300; d.grains.Gr_Ni[2] = 1E-300; }},
                      FailCase{"FluenceZero",
                               [](QtoData& d) {
                                   // With glass 7, the fluence fields are used instead of zeta.
                                   d.calibration.Glass_Index = 7;
                                   d.calibration.Fluence = 0;
                               }},
                      FailCase{"LambdaFZero",
                               [](QtoData& d) {
                                   // The fluence is valid here, so only the zero Lambda_F causes
                                   // the failure.
                                   d.calibration.Glass_Index = 7;
                                   d.calibration.Fluence = 2.5;
                                   d.calibration.Fluence_Err = 0.05;
                                   d.calibration.Lambda_F = 0;
                               }}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ft::qto
