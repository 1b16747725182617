// The data-state codes and their predicates, one row per code, read off the table of
// what each code means; the numbers are written out here on purpose.
#include <gtest/gtest.h>

#include "sarvel/sample/core/data_state.h"

namespace ft {
namespace {

struct StateRow {
    int code;
    bool combinesFiles, composite, appendedGrainAgeFile, appendedComposite, grainAgeCombination;
};

class DataStateCodes : public ::testing::TestWithParam<StateRow> {};

TEST_P(DataStateCodes, Predicates) {
    const StateRow r = GetParam();
    EXPECT_EQ(combinesFiles(r.code), r.combinesFiles);
    EXPECT_EQ(isComposite(r.code), r.composite);
    EXPECT_EQ(hasAppendedGrainAgeFile(r.code), r.appendedGrainAgeFile);
    EXPECT_EQ(hasAppendedComposite(r.code), r.appendedComposite);
    EXPECT_EQ(isGrainAgeCombination(r.code), r.grainAgeCombination);
}

INSTANTIATE_TEST_SUITE_P(
    AllCodes, DataStateCodes,
    ::testing::Values(
        // code  more files  composite  appended gra  appended comp  gra combination
        StateRow{0, false, false, false, false, false},  // nothing loaded
        StateRow{2, false, false, false, false, false},  // one sample
        StateRow{3, true, false, false, false, false},   // two data files
        StateRow{5, true, false, true, false, true},     // sample + grain-age file
        StateRow{6, true, true, false, false, true},     // composite
        StateRow{7, true, true, true, false, true},      // composite + grain-age file
        StateRow{8, true, true, true, true, true},       // sample + composite
        StateRow{9, true, true, true, true, true}),      // composite + composite
    [](const ::testing::TestParamInfo<StateRow>& p) { return "Code" + std::to_string(p.param.code); });

TEST(DataStateCodes, NamesKeepTheStoredValues) {
    EXPECT_EQ(dataState::kNothing, 0);
    EXPECT_EQ(dataState::kSample, 2);
    EXPECT_EQ(dataState::kTwoDataFiles, 3);
    EXPECT_EQ(dataState::kSampleWithGrainAgeFile, 5);
    EXPECT_EQ(dataState::kComposite, 6);
    EXPECT_EQ(dataState::kCompositeWithGrainAgeFile, 7);
    EXPECT_EQ(dataState::kSampleWithComposite, 8);
    EXPECT_EQ(dataState::kCompositeWithComposite, 9);
}

struct AppendRow {
    int from;
    bool composite;
    int to;
};

class AppendingGrainAgeFile : public ::testing::TestWithParam<AppendRow> {};

TEST_P(AppendingGrainAgeFile, MovesTheState) {
    const AppendRow r = GetParam();
    EXPECT_EQ(stateAfterAppending(r.from, r.composite), r.to);
}

INSTANTIATE_TEST_SUITE_P(Transitions, AppendingGrainAgeFile,
                         ::testing::Values(AppendRow{2, false, 5}, AppendRow{2, true, 8}, AppendRow{6, false, 7},
                                           AppendRow{6, true, 9},
                                           // The menus do not offer it elsewhere: left unchanged.
                                           AppendRow{0, false, 0}, AppendRow{3, false, 3}, AppendRow{3, true, 3},
                                           AppendRow{5, false, 5}, AppendRow{7, true, 7}, AppendRow{8, false, 8},
                                           AppendRow{9, true, 9}));

}  // namespace
}  // namespace ft
