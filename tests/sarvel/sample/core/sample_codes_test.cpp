// Mineral and glass codes from their names, and the data files of each mineral.
#include <gtest/gtest.h>

#include "sarvel/sample/core/sample_model.h"

namespace ft {
namespace {

// One row per mineral index: known says whether mineralChoice yields a value, and filterIndex and
// ext are what mineralFiles must give.
struct MineralRow {
    int index;
    bool known;  // a mineral code at all
    int filterIndex;
    const char* ext;
};

class MineralFilesTable : public ::testing::TestWithParam<MineralRow> {};

// mineralFiles answers for every index; the unknown indexes 0, 5 and -1 get filter 1 and "min",
// the same as the known index 4.
TEST_P(MineralFilesTable, ExtensionAndFilter) {
    const MineralRow r = GetParam();
    const auto choice = mineralChoice(r.index);
    ASSERT_EQ(choice.has_value(), r.known);
    const MineralChoice files = mineralFiles(r.index);
    EXPECT_EQ(files.filterIndex, r.filterIndex);
    EXPECT_STREQ(files.ext, r.ext);
    // Where mineralChoice has a value, it must agree with mineralFiles.
    if (choice) {
        EXPECT_EQ(choice->filterIndex, r.filterIndex);
        EXPECT_STREQ(choice->ext, r.ext);
    }
}

INSTANTIATE_TEST_SUITE_P(Indexes, MineralFilesTable,
                         ::testing::Values(MineralRow{1, true, 3, "apa"}, MineralRow{2, true, 4, "zir"},
                                           MineralRow{3, true, 5, "tit"}, MineralRow{4, true, 1, "min"},
                                           // No sample loaded: another mineral where one is needed.
                                           MineralRow{0, false, 1, "min"}, MineralRow{5, false, 1, "min"},
                                           MineralRow{-1, false, 1, "min"}));

// Names match exactly and case-sensitively: "apatite" and the empty name fall back to
// kOtherMineral, 4.
TEST(SampleCodes, MineralIndexByExactName) {
    EXPECT_EQ(mineralIndexFor("Apatite"), 1);
    EXPECT_EQ(mineralIndexFor("Zircon"), 2);
    EXPECT_EQ(mineralIndexFor("Sphene"), 3);
    EXPECT_EQ(mineralIndexFor("apatite"), 4);
    EXPECT_EQ(mineralIndexFor(""), 4);
    EXPECT_EQ(kOtherMineral, 4);
}

// Index 4 is the fallback kOwnGlass for any name not matched exactly, so CN_5 takes 3 and the NBS
// glasses 5 and 6.
TEST(SampleCodes, GlassIndexByExactName) {
    EXPECT_EQ(glassIndexFor("CN_1"), 1);
    EXPECT_EQ(glassIndexFor("CN_2"), 2);
    EXPECT_EQ(glassIndexFor("CN_5"), 3);
    EXPECT_EQ(glassIndexFor("NBS_962"), 5);
    EXPECT_EQ(glassIndexFor("NBS_963"), 6);
    EXPECT_EQ(glassIndexFor("Activation"), 7);
    EXPECT_EQ(glassIndexFor("U3"), 4);
    EXPECT_EQ(glassIndexFor("activation"), 4);
    EXPECT_EQ(kOwnGlass, 4);
    EXPECT_EQ(kActivationGlass, 7);
}

}  // namespace
}  // namespace ft
