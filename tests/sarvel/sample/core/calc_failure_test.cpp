// Every arithmetic failure of the grain values and statistics: the exact message, what
// was computed before it, and no redraw.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sarvel/sample/core/grain_values.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/sample_statistics.h"
#include "sample_calc_fixture.h"

namespace ft {
namespace {

using testing::GrainIn;

// Tests find a write by comparing against this value, so a computation that happened to produce
// exactly -7 would read as "not written".
constexpr double kOld = -7;  // marks a value that must not have been written

// Builds the box that both failure suites expect: the given text, no explicit title, an
// exclamation icon and a single OK button.
MessageRequest expectedBox(const char* text) {
    MessageRequest r;
    r.text = text;
    r.title = std::nullopt;  // the program's name
    r.icon = MsgIcon::Exclamation;
    r.buttons = MsgButtons::OK;
    return r;
}

// Overwrites every grain slot from 1 to kMaxGrains, the spectrum ages and the summary values with
// kOld, so that afterwards any of them that differs from kOld was written by the call under test.
// It touches only outputs, so running it after the spoil step leaves the corrupted inputs as they
// are.
void markOld(Adatok1& d) {
    Grain_Record& g = d.grains;
    for (int i = 1; i <= kMaxGrains; ++i) {
        g.Gr_RhoS[i] = g.Gr_RhoI[i] = g.Gr_Age[i] = g.Gr_Age_Err[i] = g.Gr_U[i] = kOld;
        d.spectrum.Stat_Age[i] = d.spectrum.Stat_Age_Err[i] = kOld;
    }
    d.radial.RAD_Central = kOld;
    d.stats.Sum_Ns = kOld;
    d.ages.Pooled_Ratio = d.ages.Central_Eta = d.ages.Pooled_Age = d.ages.Pooled_Age_Err = kOld;
    d.stats.Pooled_RhoS = kOld;
    // Pooled_RhoI is single precision, so the sentinel is cast, and the overflow test compares
    // against the same cast value.
    d.stats.Pooled_RhoI = static_cast<float>(kOld);
}

// Which of grain i's values are new after the failure: RhoS/RhoI, age, error, U.
struct GrainState {
    int grain;
    // Each flag that is true means the value must differ from kOld after the call, and each flag
    // that is false means it must still hold kOld; densities covers both RhoS and RhoI.
    bool densities, age, err, u;
};

// One parameter row: activation picks the calibration, spoil corrupts the built sample before
// markOld runs, and after lists the grains whose write state is checked; grains that are not
// listed go unchecked.
struct BasicFailure {
    const char* name;
    bool activation;
    std::vector<GrainIn> grains;
    std::function<void(Adatok1&)> spoil;
    std::vector<GrainState> after;
};

// Lets gtest print a parameter by its name in failure output instead of dumping its bytes.
void PrintTo(const BasicFailure& f, std::ostream* os) { *os << f.name; }

class BasicValuesFailureTest : public ::testing::TestWithParam<BasicFailure> {};

// The order is build, spoil, mark, calculate, so every value found written after the failure comes
// from this single CalcBasicValues call.
TEST_P(BasicValuesFailureTest, ShowsTheMessageAndStops) {
    const BasicFailure& f = GetParam();
    auto d = testing::makeSample(f.activation ? testing::activationCalibration() : testing::zetaCalibration(), f.grains);
    f.spoil(*d);
    markOld(*d);
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    // ASSERT rather than EXPECT, so messages[0] is never read when no box was shown.
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], expectedBox(kBasicValuesError));
    EXPECT_TRUE(port.calls.empty());        // neither statistics nor plots
    // Sum_Ns still holding kOld shows that the statistics summing never ran after the failure.
    EXPECT_EQ(d->stats.Sum_Ns, kOld);
    EXPECT_EQ(port.caption("lblSpe3"), "");
    // SCOPED_TRACE tags each failed expectation in this loop with the grain number.
    for (const GrainState& s : f.after) {
        SCOPED_TRACE("grain " + std::to_string(s.grain));
        const Grain_Record& g = d->grains;
        EXPECT_EQ(g.Gr_RhoS[s.grain] != kOld, s.densities);
        EXPECT_EQ(g.Gr_RhoI[s.grain] != kOld, s.densities);
        EXPECT_EQ(g.Gr_Age[s.grain] != kOld, s.age);
        EXPECT_EQ(g.Gr_Age_Err[s.grain] != kOld, s.err);
        EXPECT_EQ(g.Gr_U[s.grain] != kOld, s.u);
    }
}

// The fields are Ns, Ni and area: for kThree these sum to Ns 44, Ni 85 and area 58.7, the numbers
// traced in the overflow test below.
const std::vector<GrainIn> kThree = {{12, 25, 20.0f}, {7, 16, 8.7f}, {25, 44, 30.0f}};
const std::vector<GrainIn> kFour = {{30, 60, 25}, {22, 50, 20}, {45, 70, 30}, {15, 40, 18}};
// kDone1 marks grain 1 as fully computed; the two kUntouched values mark grains the failure
// stopped before.
constexpr GrainState kDone1{1, true, true, true, true};
constexpr GrainState kUntouched2{2, false, false, false, false};
constexpr GrainState kUntouched3{3, false, false, false, false};

// Each row pins where the calculation stops. NiZero writes grain 2's densities and then fails.
// AreaZero fails before grain 2's densities. A zero or negative grid area fails before grain 1.
// NdZero and ZetaZero leave grain 1 with an age but no error. RhoDZero also writes the error but
// not U. An unknown mineral index writes the age and error but not U. LambdaFZero writes only the
// densities.
INSTANTIATE_TEST_SUITE_P(Paths, BasicValuesFailureTest, ::testing::Values(
    BasicFailure{"NiZero", false, kThree, [](Adatok1& d) { d.grains.Gr_Ni[2] = 0; },
                 {kDone1, {2, true, false, false, false}, kUntouched3}},
    BasicFailure{"AreaZero", false, kThree, [](Adatok1& d) { d.grains.Gr_Area[2] = 0; },
                 {kDone1, kUntouched2, kUntouched3}},
    BasicFailure{"GridAreaZero", false, kThree, [](Adatok1& d) { d.calibration.Grid_Area = 0; },
                 {{1, false, false, false, false}}},
    BasicFailure{"NdZero", false, kThree, [](Adatok1& d) { d.calibration.Nd = 0; },
                 {{1, true, true, false, false}, kUntouched2}},
    BasicFailure{"ZetaZero", false, kThree, [](Adatok1& d) { d.calibration.Zeta = 0; },
                 {{1, true, true, false, false}, kUntouched2}},
    BasicFailure{"RhoDZero", false, kThree, [](Adatok1& d) { d.calibration.Rho_D = 0; },
                 {{1, true, true, true, false}, kUntouched2}},
    BasicFailure{"FluenceZero", true, kFour, [](Adatok1& d) { d.calibration.Fluence = 0; },
                 {{1, true, true, false, false}, kUntouched2}},
    BasicFailure{"LambdaFZero", true, kFour, [](Adatok1& d) { d.calibration.Lambda_F = 0; },
                 {{1, true, false, false, false}, kUntouched2}},
    BasicFailure{"LogarithmOfNegative", false, kThree, [](Adatok1& d) { d.grains.Gr_Ns[2] = -1000; },
                 {kDone1, {2, true, false, false, false}, kUntouched3}},
    // Negative counts, areas and calibration values fail where a zero would: a grain's
    // counts after its densities, its area before them, the calibration before any grain.
    BasicFailure{"NsNegative", false, kThree, [](Adatok1& d) { d.grains.Gr_Ns[2] = -30; },
                 {kDone1, {2, true, false, false, false}, kUntouched3}},
    BasicFailure{"NiNegative", false, kThree, [](Adatok1& d) { d.grains.Gr_Ni[2] = -30; },
                 {kDone1, {2, true, false, false, false}, kUntouched3}},
    BasicFailure{"AreaNegative", false, kThree, [](Adatok1& d) { d.grains.Gr_Area[2] = -8.7f; },
                 {kDone1, kUntouched2, kUntouched3}},
    BasicFailure{"RejectedGrainNiNegative", false, kThree,
                 [](Adatok1& d) {
                     // Grain 3 is rejected, yet it is still computed: its densities are written
                     // and its negative Ni then stops the run, so rejection does not skip
                     // validation.
                     d.grains.Gr_Ni[3] = -1;
                     d.grains.Reject_Flag[3] = 1;
                     // N_Accepted is kept in step with the two grains that are still accepted.
                     d.grains.N_Accepted = 2;
                 },
                 {kDone1, {2, true, true, true, true}, {3, true, false, false, false}}},
    BasicFailure{"GridAreaNegative", false, kThree, [](Adatok1& d) { d.calibration.Grid_Area = -65.4; },
                 {{1, false, false, false, false}}},
    BasicFailure{"ZetaNegative", false, kThree, [](Adatok1& d) { d.calibration.Zeta = -350; },
                 {{1, false, false, false, false}}},
    BasicFailure{"RhoDNegative", false, kThree, [](Adatok1& d) { d.calibration.Rho_D = -12.345; },
                 {{1, false, false, false, false}}},
    BasicFailure{"NdNegative", false, kThree, [](Adatok1& d) { d.calibration.Nd = -5000; },
                 {{1, false, false, false, false}}},
    BasicFailure{"FluenceNegative", true, kFour,
                 [](Adatok1& d) { d.calibration.Fluence = d.calibration.Zeta = -1.2; },
                 {{1, false, false, false, false}}},
    BasicFailure{"MineralOutsideTheConstants", false, kThree, [](Adatok1& d) { d.calibration.Mineral_Index = 9; },
                 {{1, true, true, true, false}}},
    // Every grain is computed, then the mean grain age divides by no accepted grain.
    BasicFailure{"NoAcceptedGrain", false, kThree,
                 [](Adatok1& d) {
                     for (int i = 1; i <= 3; ++i) d.grains.Reject_Flag[i] = 1;
                     // N_Accepted matches the three rejection flags, so the mean over accepted
                     // grains has no grains to divide by.
                     d.grains.N_Accepted = 0;
                 },
                 {kDone1, {2, true, true, true, true}, {3, true, true, true, true}}}),
    [](const auto& p) { return std::string(p.param.name); });

// What the method does not use may hold anything: an activation sample's Rho_D and Nd,
// a zeta sample's fluence.
TEST(BasicValuesFailure, UnusedCalibrationValuesMayBeNegative) {
    // Both calibrations run, and each makes negative only the values that its own formula ignores.
    for (const bool activation : {false, true}) {
        SCOPED_TRACE(activation ? "activation" : "zeta");
        auto d = testing::makeSample(activation ? testing::activationCalibration() : testing::zetaCalibration(), kFour);
        if (activation) {
            d->calibration.Rho_D = -1;
            d->calibration.Nd = -1;
        } else {
            d->calibration.Fluence = -1;
        }
        MainRecordingPort port;
        ADATOK1::CalcBasicValues(*d, port);
        EXPECT_TRUE(port.messages.empty());
        // A positive age for grain 1 shows that the grain was computed despite the negative unused
        // values.
        EXPECT_GT(d->grains.Gr_Age[1], 0);
    }
}

// A single grain with N_Accepted forced to zero: the failure must come before the radial central
// value and the spectrum ages are written.
TEST(BasicValuesFailure, NoAcceptedGrainLeavesReferenceAndSpectrumAges) {
    auto d = testing::makeSample(testing::zetaCalibration(), {{12, 25, 20.0f, 1}});
    d->grains.N_Accepted = 0;
    markOld(*d);
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(d->radial.RAD_Central, kOld);
    EXPECT_EQ(d->spectrum.Stat_Age[1], kOld);
}

struct StatFailure {
    const char* name;
    bool activation;
    std::vector<GrainIn> grains;
    // pooledRatioNew, centralNew, pooledAgeNew and pooledErrNew state which summary ages must
    // differ from kOld after the failure.
    std::function<void(Adatok1&)> spoil;  // applied after good grain values
    bool pooledRatioNew, centralNew, pooledAgeNew, pooledErrNew;
};

void PrintTo(const StatFailure& f, std::ostream* os) { *os << f.name; }

class StatValuesFailureTest : public ::testing::TestWithParam<StatFailure> {};

// A clean CalcBasicValues run with First_Stat_Run set comes first, and its silence is asserted.
// Any box seen afterwards therefore comes from CalcStatistics on the spoiled data.
TEST_P(StatValuesFailureTest, ShowsTheMessageAndSkipsTheRedraw) {
    const StatFailure& f = GetParam();
    auto d = testing::makeSample(f.activation ? testing::activationCalibration() : testing::zetaCalibration(), f.grains);
    MainRecordingPort first;
    d->flags.First_Stat_Run = true;
    ADATOK1::CalcBasicValues(*d, first);  // good grain values
    ASSERT_TRUE(first.messages.empty());
    f.spoil(*d);
    markOld(*d);
    // Spe_Recalc is cleared before the call and checked afterwards, so a failed run must not leave
    // a spectrum recalculation requested.
    d->flags.Spe_Recalc = false;
    MainRecordingPort port;
    ADATOK1::CalcStatistics(*d, port);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], expectedBox(kStatValuesError));
    EXPECT_EQ(port.calls, std::vector<std::string>{"XYplot"});  // only the plot before the statistics
    EXPECT_FALSE(d->flags.Spe_Recalc);
    EXPECT_EQ(d->ages.Pooled_Ratio != kOld, f.pooledRatioNew);
    EXPECT_EQ(d->ages.Central_Eta != kOld, f.centralNew);
    EXPECT_EQ(d->ages.Pooled_Age != kOld, f.pooledAgeNew);
    EXPECT_EQ(d->ages.Pooled_Age_Err != kOld, f.pooledErrNew);
}

// OneAcceptedGrain writes only the pooled ratio. NoAcceptedGrain writes nothing. NdZero, ZetaZero
// and FluenceZero get as far as the pooled age but not its error. LambdaFZero stops after the
// central eta, before the pooled age.
INSTANTIATE_TEST_SUITE_P(Paths, StatValuesFailureTest, ::testing::Values(
    // One accepted grain: the uranium spread divides by N - 1 = 0.
    StatFailure{"OneAcceptedGrain", false, kThree,
                [](Adatok1& d) {
                    d.grains.Reject_Flag[2] = d.grains.Reject_Flag[3] = 1;
                    // Only grain 1 stays accepted, so the count is 1.
                    d.grains.N_Accepted = 1;
                },
                true, false, false, false},
    StatFailure{"NoAcceptedGrain", false, kThree,
                [](Adatok1& d) {
                    for (int i = 1; i <= 3; ++i) d.grains.Reject_Flag[i] = 1;
                    d.grains.N_Accepted = 0;
                },
                false, false, false, false},
    StatFailure{"NdZero", false, kThree, [](Adatok1& d) { d.calibration.Nd = 0; }, true, true, true, false},
    StatFailure{"ZetaZero", false, kThree, [](Adatok1& d) { d.calibration.Zeta = 0; }, true, true, true, false},
    StatFailure{"FluenceZero", true, kFour, [](Adatok1& d) { d.calibration.Fluence = 0; }, true, true, true, false},
    StatFailure{"LambdaFZero", true, kFour, [](Adatok1& d) { d.calibration.Lambda_F = 0; }, true, true, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Basic values are computed on good data first. Then a tiny grid area pushes the pooled densities
// beyond single precision.
TEST(StatValuesFailure, PooledInducedDensityOverflowsSinglePrecision) {
    auto d = testing::makeSample(testing::zetaCalibration(), kThree);
    MainRecordingPort first;
    ADATOK1::CalcBasicValues(*d, first);
    d->calibration.Grid_Area = 1e-40;  // densities near 1e43: fine as double, not as float
    markOld(*d);
    MainRecordingPort port;
    ADATOK1::CalcStatistics(*d, port);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text, kStatValuesError);
    // Traced: 44 tracks / (58.7 × 1e-40 × 0.001) = 44 / 5.87e-42 ≈ 7.50e42. This fits in the
    // double Pooled_RhoS but exceeds the float range of about 3.4e38.
    EXPECT_TRUE(testing::nearRel(d->stats.Pooled_RhoS, 44 / (58.7 * 1e-40 * 0.001), 1e-6));
    // The induced density, about 85 / 5.87e-42 ≈ 1.45e43, cannot be stored as a float, so
    // Pooled_RhoI keeps the sentinel and the box is shown instead.
    EXPECT_EQ(d->stats.Pooled_RhoI, static_cast<float>(kOld));
}

TEST(StatValuesFailure, HugeChiSquareStillHasAProbability) {
    // Counts so large that the chi-square reaches 2E+10; once "---", now a probability
    // of 0, and the statistics go on to the goodness and the redraw.
    // Pearson: 2 (1E+10 - 1)^2 / (1E+10 + 1) = 19999999994.000000000.
    auto d = testing::makeSample(testing::zetaCalibration(), {{1e10, 1, 10, 0, 3.0}, {1, 1e10, 10, 0, 5.0}});
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    EXPECT_TRUE(port.messages.empty());
    ASSERT_TRUE(d->ages.Chi_Square.isNumber());
    EXPECT_TRUE(testing::nearRel(d->ages.Chi_Square.number(), 19999999994.0, 1e-9));
    // A finite chi-square this large still yields a number, an exact probability of 0, rather than
    // a placeholder.
    EXPECT_EQ(d->ages.Chi_Prob, Value(0.0));
    EXPECT_EQ(d->ages.Goodness_Mean, Value(4.0));
    // Because nothing failed, the full plot sequence runs after the statistics.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"XYplot", "SPcalculatePlot", "XYplot", "RADIALplot"}));
}

}  // namespace
}  // namespace ft
