// Sorted ages, the rounding of the age axis and its captions.
#include "qualto/data/core/sorted_ages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

struct Grain {
    double age, err;
};

// Arrays are 1-based and slot 0 is left alone. Each age and error goes into both the Gr_ and the
// Stat_ arrays, so the plot copies match the inputs unless a test overrides one.
void setAges(QtoData& d, const std::vector<Grain>& grains) {
    d.ages.N_Crystals = static_cast<int>(grains.size());
    for (int i = 1; i <= d.ages.N_Crystals; ++i) {
        d.ages.Gr_Age[i] = grains[i - 1].age;
        d.ages.Gr_Age_Err[i] = grains[i - 1].err;
        d.ages.Stat_Age[i] = grains[i - 1].age;
        d.ages.Stat_Age_Err[i] = grains[i - 1].err;
    }
}

struct SortCase {
    const char* name;
    std::vector<Grain> grains;
    std::vector<double> ages, errs;  // expected, ascending
};

class QtoSortAges : public ::testing::TestWithParam<SortCase> {};

// Only slots 1 to n of the sorted lists are compared, and each error must stay with its own
// grain's age.
TEST_P(QtoSortAges, AscendingWithTheErrorsOfTheSameGrains) {
    auto d = startedProgram();
    setAges(*d, GetParam().grains);
    sortAges(*d);
    const int n = static_cast<int>(GetParam().ages.size());
    std::vector<double> ages(d->ages.Age_Sorted.begin() + 1, d->ages.Age_Sorted.begin() + 1 + n);
    std::vector<double> errs(d->ages.Err_Sorted.begin() + 1, d->ages.Err_Sorted.begin() + 1 + n);
    EXPECT_EQ(ages, GetParam().ages);
    EXPECT_EQ(errs, GetParam().errs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtoSortAges,
    ::testing::Values(
        // Equal ages keep their file order: the errors of grains 2, 3, 1, 4.
        SortCase{"TiesInFileOrder", {{35.2, 9.1}, {12.0, 2.5}, {12.0, 2.4}, {80.1, 15.3}}, {12, 12, 35.2, 80.1},
                 {2.5, 2.4, 9.1, 15.3}},
        SortCase{"Descending", {{5, 0.5}, {4, 0.4}, {3, 0.3}}, {3, 4, 5}, {0.3, 0.4, 0.5}},
        SortCase{"Negative", {{-2, 1}, {0, 2}, {-7.5, 3}}, {-7.5, -2, 0}, {3, 1, 2}},
        // Ages of 100000 Ma and more are sorted like any other, ties in file order too.
        SortCase{"VeryLargeAges",
                 {{250000, 1}, {100000, 2}, {5, 3}, {100000, 4}, {3e9, 5}},
                 {5, 100000, 100000, 250000, 3e9},
                 {3, 2, 4, 1, 5}}),
    [](const auto& c) { return std::string(c.param.name); });

// With no grain, sortAges leaves the old sorted entries in place, and a zero maximum rounds to
// 1E-11, as the RoundScaleMax case {0, 7} also shows.
TEST(QtoSortAges, NoGrainKeepsTheSortedListsAndSetsTheSmallestAxis) {
    auto d = startedProgram();
    d->ages.Age_Sorted[1] = 7;
    d->ages.Err_Sorted[1] = 0.7;
    sortAges(*d);
    EXPECT_EQ(d->ages.Age_Sorted[1], 7);
    EXPECT_EQ(d->ages.Err_Sorted[1], 0.7);
    EXPECT_DOUBLE_EQ(d->ages.Round_Max, 1E-11);
}

// The rejected grain 3 still sorts to the top of the list. The axis uses Stat_Age instead: maximum
// 120 rounds strictly up to 2×100 = 200, and grain 2's 0 gives a minimum of 0.
TEST(QtoSortAges, RejectedGrainsTakePartAndTheAxisComesFromThePlotCopies) {
    auto d = startedProgram();
    setAges(*d, {{35.2, 9.1}, {12.0, 2.5}, {120.0, 10}});
    d->ages.Reject_Flag[3] = 1;
    d->ages.Stat_Age[2] = 0;  // a grain without spontaneous tracks stands at 0
    sortAges(*d);
    EXPECT_EQ(d->ages.Age_Sorted[3], 120.0);
    EXPECT_EQ(d->ages.Age_Sorted[1], 12.0);  // the sorted list takes Gr_Age
    EXPECT_DOUBLE_EQ(d->ages.Round_Max, 200);
    EXPECT_DOUBLE_EQ(d->ages.Round_Min, 0);
}

struct RoundCase {
    double max, min;
    double roundedMax, roundedMin;
};

// Failure output shows only the input maximum and minimum.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << "max " << c.max << ", min " << c.min; }

class QtoRoundScaleMax : public ::testing::TestWithParam<RoundCase> {};

// Worked example: maximum 80.1 goes strictly up to 100, the next step of 1, 2, 3, 4, 5, 8, 10
// times ten. Minimum 12 lowered by a fifth is 9.6, then goes strictly down in 1, 2, 5, 10 to 5.
// Likewise 500 becomes 800, and 30 becomes 24 and then 20.
TEST_P(QtoRoundScaleMax, MaxUpToOneTwoThreeFourFiveEightMinDownToOneTwoFive) {
    auto d = startedProgram();
    d->ages.Round_Max = GetParam().max;
    d->ages.Round_Min = GetParam().min;
    Qto_DATA::RoundScaleMax(*d);
    // The tolerance scales with the expected value, so an expected 0 has to match exactly.
    EXPECT_NEAR(d->ages.Round_Max, GetParam().roundedMax, 1e-12 * GetParam().roundedMax);
    EXPECT_NEAR(d->ages.Round_Min, GetParam().roundedMin, 1e-12 * GetParam().roundedMin);
}

// Worked out by hand from the rule: maximum strictly up in 1, 2, 3, 4, 5, 8, 10 times a
// power of ten; minimum lowered by a fifth, then strictly down in 1, 2, 5, 10.
INSTANTIATE_TEST_SUITE_P(Cases, QtoRoundScaleMax,
                         ::testing::Values(RoundCase{80.1, 12.0, 100, 5}, RoundCase{99, 125, 100, 0},
                                           RoundCase{100, 0, 200, 0}, RoundCase{500, 30, 800, 20},
                                           RoundCase{0.25, 1, 0.3, 0.5}, RoundCase{0, 7, 1E-11, 5},
                                           RoundCase{29.9, 3.2, 30, 2}, RoundCase{31, 700, 40, 500},
                                           RoundCase{45, 2.6, 50, 2}, RoundCase{7.9, 1.3, 8, 1},
                                           RoundCase{1E+10, 1E+9, 0, 5E+8}));

TEST(QtoSortAges, AxisCaptionsFromTheRoundedMaximum) {
    auto d = startedProgram();
    setAges(*d, {{35.2, 9.1}, {12.0, 2.5}, {80.1, 15.3}});
    RecordingQtoPort port;
    Qto_DATA::SortAges(*d, port);
    // The captions must come in exactly this order. The maximum 80.1 rounds to 100 and appears
    // with and without " Ma", while both minimum ends read "0 Ma".
    EXPECT_EQ(port.calls, (std::vector<std::string>{"caption lblMax=100", "caption lblMAXalul=100",
                                                     "caption lblCOM1mx=100 Ma", "caption lblCOM2mx=100 Ma",
                                                     "caption lblTRI1mx=100", "caption lblTRI2mx=100",
                                                     "caption lblTRI3mx=100", "caption lblMax3=100Ma",
                                                     "caption lbl1mi=0 Ma", "caption lbl2mi=0 Ma"}));
}

// File > Close empties the rhomb's "0 Ma" ends; the next load writes them again.
TEST(QtoSortAges, NextLoadAfterCloseWritesTheRhombsZeroEnds) {
    auto d = startedProgram();
    RecordingQtoPort port;
    // Empty captions stand for the state that File > Close leaves.
    port.setCaption("lbl1mi", "");
    port.setCaption("lbl2mi", "");
    setAges(*d, {{35.2, 9.1}, {12.0, 2.5}});
    Qto_DATA::SortAges(*d, port);
    EXPECT_EQ(port.caption("lbl1mi"), "0 Ma");
    EXPECT_EQ(port.caption("lbl2mi"), "0 Ma");
}

TEST(QtoSortAges, AxisCaptionsInShortestForm) {
    auto d = startedProgram();
    RecordingQtoPort port;
    // One program state is reloaded three times. Captions use the shortest text of the rounded
    // maximum: 0.25 gives 0.3, 500 gives 800, and 0 gives the exponent form 1E-11.
    for (const auto& [max, text] : std::vector<std::pair<double, std::string>>{{0.25, "0.3"}, {500, "800"}, {0, "1E-11"}}) {
        setAges(*d, {{max, 1}});
        Qto_DATA::SortAges(*d, port);
        EXPECT_EQ(port.caption("lblMax"), text);
        EXPECT_EQ(port.caption("lblCOM1mx"), text + " Ma");
    }
}

}  // namespace
}  // namespace ft::qto
