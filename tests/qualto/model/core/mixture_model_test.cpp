// The mixture model: component CDFs, mixtures, the four misfits and the objective.
// Expected values from tests/tools/qto_mixture_reference.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "qualto/model/core/component_cdf.h"
#include "qualto/model/core/misfit_measures.h"
#include "qualto/model/core/mixture.h"
#include "qualto/data/core/objective.h"

namespace ft::qto {
namespace {

// A point, a mean and a spread, with the expected CDF for the normal approximation and for
// Laplace.
struct CdfCase {
    double x, m, s;
    double normal, laplace;
};
void PrintTo(const CdfCase& c, std::ostream* os) { *os << c.x << " " << c.m << " " << c.s; }

class ComponentCdf : public ::testing::TestWithParam<CdfCase> {};

TEST_P(ComponentCdf, NormalApproximationAndLaplace) {
    const CdfCase& c = GetParam();
    // The tolerance of 1e-15 asks for near-exact agreement with the reference values.
    EXPECT_NEAR(componentCdf(c.x, c.m, c.s, kNormal), c.normal, 1e-15);
    EXPECT_NEAR(componentCdf(c.x, c.m, c.s, kLaplace), c.laplace, 1e-15);
}

// (12; 10, 2) and (10.5; 10, 0.5) both have z = 1 and give equal values. Spread 0 becomes 0.1, so
// 10.05 with spread 0 is z = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Reference, ComponentCdf,
    ::testing::Values(
        // At the mean the approximation gives a little less than one half; Laplace 0.5.
        CdfCase{10, 10, 2, 0.49999991765259816, 0.5},
        CdfCase{12, 10, 2, 0.8413513466435452, 0.8160602794142788},
        CdfCase{7, 10, 2, 0.0668018896966101, 0.1115650800742149},
        CdfCase{10.5, 10, 0.5, 0.8413513466435452, 0.8160602794142788},
        CdfCase{30, 10, 2, 1.0, 0.9999773000351188},
        // A spread of 0 is evaluated as 0.1.
        CdfCase{10, 10, 0, 0.49999991765259816, 0.5},
        CdfCase{10.05, 10, 0, 0.6914510758343437, 0.6967346701436854}));

// The approximation stays near the true normal CDF (its error bound is about 1e-5).
TEST(ComponentCdf, NormalWithinTheApproximationsBound) {
    // 97 points from -6 to 6 in steps of 0.125, compared with the exact CDF through erfc.
    for (double z = -6; z <= 6; z += 0.125) {
        const double exact = 0.5 * std::erfc(-z / std::sqrt(2.0));
        EXPECT_NEAR(normalCdf(z, 0, 1), exact, 1.2e-5) << z;
    }
}

struct Sample {
    std::vector<double> ages, errs;
};
// Seven sorted grains, two of them with the same age 15.5.
const Sample kSampleA{{12.0, 15.5, 15.5, 20.1, 33.0, 41.2, 57.9}, {1.2, 2.0, 1.5, 2.2, 3.1, 4.0, 6.5}};
// A zero-track grain (age 0), a grain without error and five equal ages (span 0).
const Sample kSampleZero{{0.0, 9.0, 9.0, 9.0, 9.0, 9.0, 30.0}, {3.0, 1.0, 0.0, 1.5, 2.0, 1.0, 4.0}};

// Nine model values in aggregate order. With one component only the fourth and fifth values count,
// so kOne is mean 25 with spread 0, which is evaluated as 0.1.
const Pu_Values kOne{0, 0, 0, 25, 0, 0, 0, 0, 0};
const Pu_Values kTwo{15, 3, 40, 40, 10, 0, 0, 0, 0};
const Pu_Values kThree{14, 2, 30, 35, 5, 30, 55, 8, 40};

// Fills only the sorted arrays, 1-based, and the grain count.
std::unique_ptr<QtoData> withSample(const Sample& s) {
    auto d = std::make_unique<QtoData>();
    d->ages.N_Crystals = static_cast<int>(s.ages.size());
    for (size_t i = 0; i < s.ages.size(); ++i) {
        d->ages.Age_Sorted[i + 1] = s.ages[i];
        d->ages.Err_Sorted[i + 1] = s.errs[i];
    }
    return d;
}

struct MisfitCase {
    const char* name;
    const Sample* sample;
    short comps;
    const Pu_Values* pu;
    short distr;
    double rms, w1, w2, ksD, ksP;
};
void PrintTo(const MisfitCase& c, std::ostream* os) { *os << c.name; }

class Misfits : public ::testing::TestWithParam<MisfitCase> {};

TEST_P(Misfits, UserModelGivesTheReferenceMeasures) {
    const MisfitCase& c = GetParam();
    auto d = withSample(*c.sample);
    d->mixture.Comp_Number = c.comps;
    d->fit.Distr_Type = c.distr;
    // Computes every misfit statistic of the user model from the Pu_Values.
    evaluateUserModel(*d, *c.pu);
    EXPECT_NEAR(d->stats.Stat_RMS, c.rms, 1e-13);
    EXPECT_NEAR(d->stats.Stat_W1, c.w1, 1e-13);
    EXPECT_NEAR(d->stats.Stat_W2, c.w2, 1e-13);
    EXPECT_NEAR(d->stats.Stat_KS_D, c.ksD, 1e-13);
    EXPECT_NEAR(d->stats.Stat_KS_P, c.ksP, 1e-12);
    // The zero-track grain and the grain without error must still give finite measures.
    for (double v : {d->stats.Stat_RMS, d->stats.Stat_W1, d->stats.Stat_W2, d->stats.Stat_KS_P})
        EXPECT_TRUE(std::isfinite(v));
}

// The same model as a parameter vector gives the same measures through the objective.
TEST_P(Misfits, ObjectiveWithAllStatsAgrees) {
    const MisfitCase& c = GetParam();
    auto d = withSample(*c.sample);
    d->mixture.Comp_Number = c.comps;
    d->fit.Distr_Type = c.distr;
    const Pu_Values& pu = *c.pu;
    Sim_Vector p{};
    p[1] = pu.Mean2, p[2] = pu.SD2, p[3] = pu.Mean1, p[4] = pu.SD1, p[5] = pu.Percent;
    p[6] = pu.Mean3, p[7] = pu.SD3, p[8] = pu.Percent2;
    for (short method : {kFitRms, kFitW1, kFitW2, kFitKs}) {
        d->fit.Fit_Method = method;
        const double value = objectiveValue(*d, p, true);
        // Indexed by method, so the four method constants run 0 to 3. The KS objective is 1 / P;
        // for example P 0.1528 gives about 6.545.
        const double expected[] = {c.rms, c.w1, c.w2, 1 / c.ksP};
        // The tolerance is relative for the larger values, such as 1 / P.
        EXPECT_NEAR(value, expected[method], 1e-12 * std::max(1.0, expected[method])) << method;
        // D is the same whatever the fit method.
        EXPECT_NEAR(d->stats.Stat_KS_D, c.ksD, 1e-13);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reference, Misfits,
    ::testing::Values(
        MisfitCase{"A_one_normal", &kSampleA, 1, &kOne, kNormal, 0.7142857142857143, 0.2654604732831715,
                   0.3978084256427805, 0.4285714285714286, 0.1527843399488886},
        MisfitCase{"A_two_normal", &kSampleA, 2, &kTwo, kNormal, 0.12451673417595982, 0.1218016732514306,
                   0.1436268559231296, 0.12081867730858387, 0.9999552464533373},
        MisfitCase{"A_two_laplace", &kSampleA, 2, &kTwo, kLaplace, 0.10609583803093421, 0.11210651889317143,
                   0.12538822213396128, 0.11373458811454551, 0.9999899186040777},
        MisfitCase{"A_three_normal", &kSampleA, 3, &kThree, kNormal, 0.31494315875119283, 0.19769010081314622,
                   0.1869875463266325, 0.16685759482381474, 0.9898839896357463},
        MisfitCase{"A_three_laplace", &kSampleA, 3, &kThree, kLaplace, 0.30057037879180504, 0.19245674911376534,
                   0.18400409613298763, 0.15810622005636715, 0.9948043271962608},
        MisfitCase{"zero_one_normal", &kSampleZero, 1, &kOne, kNormal, 1.8571428571428572, 0.4702380952380953,
                   0.5710215065921888, 0.7142857142857143, 0.0015809806454589936},
        MisfitCase{"zero_two_normal", &kSampleZero, 2, &kTwo, kNormal, 2.057088904437799, 0.5677385280533483,
                   0.561334967830058, 0.7045991755235835, 0.001916426942006589},
        MisfitCase{"zero_two_laplace", &kSampleZero, 2, &kTwo, kLaplace, 1.8726381064634325, 0.5403991058755749,
                   0.5304396892267988, 0.6737038969203244, 0.0034785838945705786},
        MisfitCase{"zero_three_normal", &kSampleZero, 3, &kThree, kNormal, 2.271664620428568, 0.6046042708304605,
                   0.5691555590673893, 0.7124197667609149, 0.0016410159339875915},
        MisfitCase{"zero_three_laplace", &kSampleZero, 3, &kThree, kLaplace, 2.1838294224038117,
                   0.5918483477699669, 0.5572447159761879, 0.7005089236697134, 0.002076998719645169}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct KsCase {
    double d;
    int n;
    double p;
    int terms;
};
void PrintTo(const KsCase& c, std::ostream* os) { *os << "D " << c.d << " N " << c.n; }

class KsSeries : public ::testing::TestWithParam<KsCase> {};

TEST_P(KsSeries, StopsWhereTheRuleSaysWithTheReferenceSum) {
    const KsCase& c = GetParam();
    // The tolerance has an absolute part for p near 0 and a relative part for the rest.
    EXPECT_NEAR(ksProbability(c.d, c.n), c.p, 1e-14 + 1e-12 * c.p);
    EXPECT_EQ(ksTermsSummed(c.d, c.n), c.terms);
}

// D = 0 sums the most terms allowed and returns 1.0.
INSTANTIATE_TEST_SUITE_P(Reference, KsSeries,
                         ::testing::Values(
                             // D = 0: the series never stops; that is perfect agreement.
                             KsCase{0.0, 10, 1.0, kKsMaxTerms},
                             KsCase{0.05, 10, 0.9999999995251877, 20}, KsCase{0.2, 25, 0.26999967167737987, 3},
                             KsCase{0.5, 7, 0.06039310378719877, 2}, KsCase{0.9, 300, 1.7136092219210775e-211, 2},
                             KsCase{0.01, 300, 0.9999999992856984, 18},
                             KsCase{0.003, 300, 0.999999997524221, 60}));

// Up to five grains W2 is 0 and span is left untouched at -1.
TEST(Misfits, W2IsZeroUpToFiveGrainsAndUsesGrainsTwoToNMinusTwo) {
    CdfArray f{};
    GrainArray<double> ages{};
    for (int i = 1; i <= 6; ++i) ages[i] = 10.0 * i;
    f[1] = 0.9, f[5] = 0.9, f[6] = 0.9;  // grains 1, N-1, N take no part
    double span = -1;
    EXPECT_EQ(w2Misfit(5, ages, f, span), 0.0);
    EXPECT_EQ(span, -1);
    // N = 6: grains 2, 3, 4 with spans a4 - 0 = 40, a5 - a1 = 40, a6 - a2 = 40.
    const double expected = (2.0 / 6 + 3.0 / 6 + 4.0 / 6) / 3;
    // f is 0 at grains 2 to 4, so each term is i/6 and the mean is (2 + 3 + 4) / 18 = 0.5.
    EXPECT_NEAR(w2Misfit(6, ages, f, span), expected, 1e-15);
    EXPECT_EQ(span, 40);
}

TEST(Misfits, W1OfGrainsWithoutWeightIsZero) {
    CdfArray f{};
    GrainArray<double> ages{}, errs{};
    ages[1] = 0, errs[1] = 2;  // zero-track grain
    ages[2] = 5, errs[2] = 0;  // no error
    f[1] = 0.2, f[2] = 0.7;
    // Age 0 and error 0 both give no weight; zero grains also give 0.
    EXPECT_EQ(w1Misfit(2, ages, errs, f), 0.0);
    EXPECT_EQ(w1Misfit(0, ages, errs, f), 0.0);
}

TEST(Misfits, KsDistanceIsZeroOnTheLowerSteps) {
    CdfArray f{};
    // f takes the lower steps 0, 0.25, 0.5 and 0.75 of i/N, so the distance is 0 and P is 1.
    for (int i = 1; i <= 4; ++i) f[i] = (i - 1) / 4.0;
    EXPECT_EQ(ksDistance(4, f), 0.0);
    EXPECT_EQ(ksProbability(0.0, 4), 1.0);
}

// Only the current criterion is computed while the simplex searches: RMS stays 0 and
// the others keep their values.
TEST(Objective, WithoutAllStatsOnlyTheCriterion) {
    auto d = withSample(kSampleA);
    d->mixture.Comp_Number = 2;
    d->stats.Stat_W2 = 7, d->stats.Stat_KS_D = 8, d->stats.Stat_KS_P = 9, d->stats.Stat_RMS = 5;
    d->fit.Fit_Method = kFitW1;
    // The same model as kTwo, so W1 equals the A_two_normal reference.
    Sim_Vector p{0, 40, 10, 15, 3, 40, 0, 0, 0};
    const double v = objectiveValue(*d, p, false);
    EXPECT_NEAR(v, 0.1218016732514306, 1e-13);
    EXPECT_EQ(d->stats.Stat_RMS, 0);
    EXPECT_EQ(d->stats.Stat_W2, 7);
    EXPECT_EQ(d->stats.Stat_KS_D, 8);
    EXPECT_EQ(d->stats.Stat_KS_P, 9);
}

TEST(Objective, Sim900UsesTheWindowMembers) {
    auto d = withSample(kSampleA);
    d->mixture.Comp_Number = 2;
    d->fit.Fit_Method = kFitRms;
    d->mixture.Sim_Param = Sim_Vector{0, 40, 10, 15, 3, 40, 0, 0, 0};
    // sim900 reads Sim_Param and writes Sim_Value and CDF_Simplex.
    frmQTO::sim900(*d);
    EXPECT_NEAR(d->mixture.Sim_Value, 0.12451673417595982, 1e-13);
    EXPECT_NEAR(d->stats.CDF_Simplex[1], (0.6 * normalCdf(12, 40, 10) + 0.4 * normalCdf(12, 15, 3)), 1e-15);
}

// In mapping mode the means are the node's and the vector holds spread II, spread I
// and share I.
TEST(Objective, MappingModeTakesTheNodesMeans) {
    auto d = withSample(kSampleA);
    d->mixture.Comp_Number = 2;
    d->fit.Map_Mode = 1;
    d->mixture.Map_Mean_A = 40, d->mixture.Map_Mean_B = 15;
    // Spread II 10, spread I 3 and share 40, with means 40 and 15 from the node: the same model as
    // kTwo, hence its RMS.
    Sim_Vector p{0, 10, 3, 40, 0, 0, 0, 0, 0};
    EXPECT_NEAR(objectiveValue(*d, p, true), 0.12451673417595982, 1e-13);
}

TEST(Mixture, SharesOfTheUserModel) {
    // Each part takes its share from its own field: II 30, I 30 and III 40 percent.
    const Mixture three = userMixture(3, kThree, kNormal);
    EXPECT_EQ(three.parts[0], (MixtureComponent{35, 5, 0.3}));  // II at its own share
    EXPECT_EQ(three.parts[1], (MixtureComponent{14, 2, 0.3}));
    EXPECT_EQ(three.parts[2], (MixtureComponent{55, 8, 0.4}));  // III at its own box
    // A single component gets share 1.0, whatever the percent fields say.
    const Mixture one = userMixture(1, kTwo, kNormal);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.parts[0], (MixtureComponent{40, 10, 1.0}));
}

}  // namespace
}  // namespace ft::qto
