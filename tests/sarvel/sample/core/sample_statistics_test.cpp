// Whole-sample statistics against tests/tools/grain_stats_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
using testing::nearRel;

// Both markers are NaN, so they are told apart only by the helper that reads them: expectKeptOr
// wants the old value, expectNotDefinedOr an empty Value.
constexpr double kKept = std::numeric_limits<double>::quiet_NaN();  // not recomputed
constexpr double kNotDefined = std::numeric_limits<double>::quiet_NaN();  // emptied
// Negative markers that no real result takes; the test writes them before the calculation so that
// a kept or emptied field shows.
constexpr double kOldMeanAgeErr = -1, kOldSkewness = -2, kOldKurtosis = -3, kOldUnitAge = -4;

// Expected reference values of one sample, in the order the aggregates of the table below give
// them.
struct StatsCase {
    const char* name;
    bool activation;
    std::vector<GrainIn> grains;
    double sumNs, sumNi, sumArea, pooledRhoS, pooledRhoI, meanU, uRelSD;
    double meanRatio, pooledRatio, wMeanRatio, w2Ratio, eta, dispersion;
    double pooledAge, meanAge, centralAge, weighted1, weighted2, unitAge;
    double pooledErr, centralErr, meanAgeErr, skewness, kurtosis;
    double chi, chiProb;
    Value goodness;
};

// A NaN expectation means the field was not recomputed and must still equal its marker; otherwise
// the relative tolerance is 1e-10.
void expectKeptOr(double actual, double expected, double old, const char* what) {
    SCOPED_TRACE(what);
    if (std::isnan(expected))
        EXPECT_EQ(actual, old);
    else
        EXPECT_TRUE(nearRel(actual, expected, 1e-10));
}

// A value that is either a number or, where the sample is too small, not defined.
void expectNotDefinedOr(const Value& actual, double expected, const char* what) {
    SCOPED_TRACE(what);
    // A NaN expectation here means the value must be empty, not left at its marker.
    if (std::isnan(expected)) {
        EXPECT_TRUE(actual.isEmpty());
    } else {
        ASSERT_TRUE(actual.isNumber());
        EXPECT_TRUE(nearRel(actual.number(), expected, 1e-10));
    }
}

void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.name; }

class SampleStatisticsTest : public ::testing::TestWithParam<StatsCase> {};

TEST_P(SampleStatisticsTest, MatchesTheReference) {
    const StatsCase& c = GetParam();
    // Activation rows use the activation calibration, all others the zeta one.
    auto d = testing::makeSample(c.activation ? testing::activationCalibration() : testing::zetaCalibration(), c.grains);
    d->ages.Mean_Age_Err = kOldMeanAgeErr;
    d->ages.Skewness = kOldSkewness;
    d->ages.Kurtosis = kOldKurtosis;
    d->stats.Unit_Ratio_Age = kOldUnitAge;
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    ASSERT_TRUE(port.messages.empty());

    const Sample_Stats& s = d->stats;
    const Age_Statistics& a = d->ages;
    // Tolerances are relative: 1e-11 by default, 1e-10 for U_Rel_SD, eta, the central age, its
    // error and chi-square, and 1e-8 for the dispersion.
    EXPECT_TRUE(nearRel(s.Sum_Ns, c.sumNs));
    EXPECT_TRUE(nearRel(s.Sum_Ni, c.sumNi));
    EXPECT_TRUE(nearRel(s.Sum_Area, c.sumArea));
    EXPECT_TRUE(nearRel(s.Pooled_RhoS, c.pooledRhoS));
    EXPECT_EQ(s.Pooled_RhoI, static_cast<float>(c.pooledRhoI));  // single precision
    EXPECT_TRUE(nearRel(s.Mean_U, c.meanU));
    EXPECT_TRUE(nearRel(s.U_Rel_SD, c.uRelSD, 1e-10));
    EXPECT_TRUE(nearRel(a.Mean_Ratio, c.meanRatio));
    EXPECT_TRUE(nearRel(a.Pooled_Ratio, c.pooledRatio));
    EXPECT_TRUE(nearRel(a.WMean_Ratio, c.wMeanRatio));
    // The second weighted ratio is checked as the quotient of the two sums, not as a stored field.
    EXPECT_TRUE(nearRel(a.Sum_W_Ratio / a.Sum_W, c.w2Ratio));
    EXPECT_TRUE(nearRel(a.Central_Eta, c.eta, 1e-10));
    EXPECT_TRUE(nearRel(a.Dispersion, c.dispersion, 1e-8));
    EXPECT_TRUE(nearRel(a.Pooled_Age, c.pooledAge));
    EXPECT_TRUE(nearRel(a.Mean_Age, c.meanAge));
    EXPECT_TRUE(nearRel(a.Central_Age, c.centralAge, 1e-10));
    EXPECT_TRUE(nearRel(a.Weighted_Age_1, c.weighted1));
    EXPECT_TRUE(nearRel(a.Weighted_Age_2, c.weighted2));
    // The activation row keeps the old Unit_Ratio_Age; the zeta rows expect 212.496..., the age of
    // ratio 1 that the equal-grain test finds as its central age.
    expectKeptOr(s.Unit_Ratio_Age, c.unitAge, kOldUnitAge, "Unit_Ratio_Age");
    EXPECT_TRUE(nearRel(a.Pooled_Age_Err, c.pooledErr));
    EXPECT_TRUE(nearRel(a.Central_Age_Err, c.centralErr, 1e-10));
    expectNotDefinedOr(a.Mean_Age_Err, c.meanAgeErr, "Mean_Age_Err");
    expectNotDefinedOr(a.Skewness, c.skewness, "Skewness");
    expectNotDefinedOr(a.Kurtosis, c.kurtosis, "Kurtosis");
    ASSERT_TRUE(a.Chi_Square.isNumber());
    ASSERT_TRUE(a.Chi_Prob.isNumber());
    EXPECT_TRUE(nearRel(a.Chi_Square.number(), c.chi, 1e-10));
    EXPECT_NEAR(a.Chi_Prob.number(), c.chiProb, 0.005);  // shown as "0.0#"
    EXPECT_EQ(a.Goodness_Mean, c.goodness);
}

// Sums leave out rejected grain 3 and count zero-track grain 2 as 1e-7 like grain 6: Ns 12 + 7 +
// 25 + 18 + 2e-7 = 62.0000002, Ni 142, area 108.2 in single precision; the accepted goodness
// values give 23 / 6 = 3.83, so 3. In the activation row Ns is 30 + 22 + 45 + 15 = 112 and Ni 60 +
// 50 + 70 + 40 = 220.
INSTANTIATE_TEST_SUITE_P(Samples, SampleStatisticsTest, ::testing::Values(
    // Zeta method, 7 grains: a rejected one (3) and two zero-track grains (2 and 6).
    StatsCase{"Zeta", false,
              {{12, 25, 20.0f, 0, 3.0}, {0, 18, 12.3f, 0, 4.0}, {40, 31, 35.5f, 1, 0.0}, {7, 16, 8.7f, 0, 4.0},
               {25, 44, 30.0f, 0, 5.0}, {1e-7, 9, 15.0f, 0, 3.0}, {18, 30, 22.2f, 0, 4.0}},
              62.0000002, 142, 108.20000076293945, 8.76166570045643, 20.067041397094727, 9.61165118753877,
              30.769630717759654, 0.34761363821548824, 0.4366197197183099, 0.5292873057650084,
              0.5332582709474012, 0.2603608556959781, 0.5840931907263138, 93.6427840598171,
              74.66352405166708, 75.60243636415575, 113.34361273382922, 114.18648328095573,
              212.49638544622036, 14.57862867404012, 22.533324318966457, 24.080225913622108,
              -0.7966805509227716, -1.8507840336100374, 14.12013450448517, 1.4864047186443732, Value(3.0)},
    // Activation method, mineral "Other"; no goodness given.
    StatsCase{"Activation", true, {{30, 60, 25}, {22, 50, 20}, {45, 70, 30}, {15, 40, 18}},
              112, 220, 93.0, 24.086021505376344, 47.31182861328125, 24.426851851851854, 4.935370152761461,
              0.4894642857142857, 0.509090909090909, 0.5060111364945926, 0.5059279271065703,
              0.33733450270045406, 0.007246408586845231, 150.1707503996022, 144.44569418875565,
              150.16086031499282, 149.27272166663064, 149.2484569637497, kKept, 17.831172697785792,
              17.442282652766195, 16.658170902542214, 0.8693047443974156, 0.7362198500184647,
              2.8571207558361706, 41.418293766703435, Value(kGoodnessNotDefined)},
    // Two grains of the same area: pooled 40/60, mean ratio (0.5 + 0.75) / 2; the
    // mean-age error, skewness and kurtosis are not defined (the old ones are emptied).
    StatsCase{"TwoGrains", false, {{10, 20, 10}, {30, 40, 10}},
              40, 60, 20.0, 30.581039755351682, 45.871559143066406, 21.706221365110856, 47.14045207910317,
              0.625, 0.6666666666666666, 0.6905771372282937, 0.6539779054472311, 0.3999999999836475,
              5.328193274592643e-06, 142.439674816502, 133.628810568658, 142.43967480690284,
              147.49036781879076, 139.757774983865, 212.49638544622036, 29.44497423733458,
              29.444974251880044, kNotDefined, kNotDefined, kNotDefined, 0.7936507936507936, 37.299848361348715,
              Value(kGoodnessNotDefined)},
    StatsCase{"ThreeGrains", false, {{10, 20, 10}, {30, 40, 10}, {17, 45, 14.5f}},
              57, 105, 34.5, 25.26259805876878, 46.5363655090332, 21.955718162410978, 33.013270559849886,
              0.5425925925925926, 0.5428571428571428, 0.5860642822072494, 0.5591863751896534,
              0.35023002369634887, 0.15980948894913335, 116.22346900893365, 116.16733717046395,
              115.40632686096195, 125.3845360768452, 119.68723275293854, 212.49638544622036,
              19.494286184730225, 22.277612837791693, kNotDefined, kNotDefined, kNotDefined, 3.4913551159003497,
              17.452669694545346, Value(kGoodnessNotDefined)},
    // 300 grains, 3 rejected: the chi-square probability of 296 degrees of freedom.
    StatsCase{"ThreeHundredGrains", false, testing::sample300(),
              8708, 13760, 7300.0, 18.239705081479613, 28.821582794189453, 19.19543266696538,
              93.18526584508045, 0.6915669263148353, 0.6328488372093023, 0.6192469541395762,
              0.6677129212739229, 0.3875935389204002, 0.014419519344717068, 135.28945235151608,
              147.69935918644785, 135.30079047737735, 132.4113205045948, 142.66076167462285,
              212.49638544622036, 4.789995994287521, 4.792302449794096, 3.5964192135946376,
              4.669710846224616, 35.89253730558283, 297.0709016786175, 47.155687585668794, Value(2.0)}),
    [](const auto& p) { return std::string(p.param.name); });

// With ages from 67 to 747 Ma, the spectrum's axis caption reads 1000 and the logarithmic minimum
// is 50.
TEST(CalcStatistics, ThreeHundredGrainsAxis) {
    auto d = testing::makeSample(testing::zetaCalibration(), testing::sample300());
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    EXPECT_TRUE(nearRel(d->radial.RAD_Central, 147.39790573896963));
    EXPECT_TRUE(nearRel(d->spectrum.Age_Max, 747.120754369156));
    EXPECT_TRUE(nearRel(d->spectrum.Age_Min, 67.16065086387253));
    EXPECT_EQ(port.caption("lblSpe3"), "1000");
    EXPECT_EQ(d->speOptions.Spe_Log_Min, 50);
}

// Unlike TwoGrains, where skewness and kurtosis are emptied, zero spread keeps their old markers,
// while the mean-age error becomes 0 and a chi-square of 0 gives probability 100.
TEST(CalcStatistics, NoSpreadKeepsSkewnessAndKurtosis) {
    // Four equal grains: every age is the age of ratio 1; chi-square exactly 0.
    auto d = testing::makeSample(testing::zetaCalibration(), {{20, 20, 10}, {20, 20, 10}, {20, 20, 10}, {20, 20, 10}});
    d->ages.Mean_Age_Err = kOldMeanAgeErr;
    d->ages.Skewness = kOldSkewness;
    d->ages.Kurtosis = kOldKurtosis;
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(d->ages.Skewness, kOldSkewness);
    EXPECT_EQ(d->ages.Kurtosis, kOldKurtosis);
    EXPECT_EQ(d->ages.Mean_Age_Err, 0);
    EXPECT_EQ(d->stats.Age_SD, 0);
    EXPECT_EQ(d->ages.Dispersion, 0);
    EXPECT_TRUE(nearRel(d->ages.Central_Age, 212.49638544622036));
    EXPECT_TRUE(nearRel(d->ages.Pooled_Age, 212.49638544622036));
    EXPECT_TRUE(nearRel(d->ages.Pooled_Age_Err, 34.30750085813476));
    EXPECT_TRUE(nearRel(d->ages.Central_Age_Err, 34.30750085813476, 1e-10));
    EXPECT_EQ(d->ages.Chi_Square, Value(0.0));
    EXPECT_EQ(d->ages.Chi_Prob, Value(100.0));
    // The same call order as the later runs of the chain test.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"XYplot", "SPcalculatePlot", "XYplot", "RADIALplot"}));
}

// Goodness value per grain, optional reject flags (an empty vector means none rejected) and the
// expected mean.
struct GoodnessCase {
    const char* name;
    std::vector<Value> values;
    std::vector<float> rejects;
    Value mean;
};

void PrintTo(const GoodnessCase& c, std::ostream* os) { *os << c.name; }

class GoodnessTest : public ::testing::TestWithParam<GoodnessCase> {};

TEST_P(GoodnessTest, WholePartOfTheMean) {
    const GoodnessCase& c = GetParam();
    std::vector<GrainIn> grains;
    for (std::size_t i = 0; i < c.values.size(); ++i)
        grains.push_back({10.0 + static_cast<double>(i), 20, 10, c.rejects.empty() ? 0.0f : c.rejects[i], c.values[i]});
    auto d = testing::makeSample(testing::zetaCalibration(), grains);
    MainRecordingPort port;
    ADATOK1::CalcBasicValues(*d, port);
    ASSERT_TRUE(port.messages.empty());
    EXPECT_EQ(d->ages.Goodness_Mean, c.mean);
}

// The mean's whole part: 3, 4, 4 gives 11 / 3 = 3.67, so 3; a zero, an empty value or all values
// below 1 give kGoodnessNotDefined; texts count by their leading number, (4 + 5 + 3) / 3 = 4; a
// rejected zero drops out, (3 + 4) / 2 = 3.5, so 3.
INSTANTIATE_TEST_SUITE_P(Values, GoodnessTest, ::testing::Values(
    GoodnessCase{"ThreeFourFour", {3.0, 4.0, 4.0}, {}, Value(3.0)},
    GoodnessCase{"AZero", {3.0, 0.0, 4.0}, {}, Value(kGoodnessNotDefined)},
    GoodnessCase{"AnEmpty", {3.0, Value(), 4.0}, {}, Value(kGoodnessNotDefined)},
    GoodnessCase{"BelowOne", {0.5, 0.7, 0.2}, {}, Value(kGoodnessNotDefined)},
    GoodnessCase{"NumericPrefixOfTexts", {"4 good", "5", "3x"}, {}, Value(4.0)},
    GoodnessCase{"RejectedZeroIgnored", {3.0, 0.0, 4.0}, {0, 1, 0}, Value(3.0)}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ft
