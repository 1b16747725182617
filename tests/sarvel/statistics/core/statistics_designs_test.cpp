/*
 * Checks the design tables of the chi-square, accumulation and Pearson windows: window captions,
 * button and label texts, one hidden label, the table grid's size, and the Pearson picture box's
 * size. The 2892 × 4801 picture size matches the constants that pearson::toBox scales by.
 */
#include <gtest/gtest.h>

#include "sarvel/statistics/core/frm_accu_design.h"
#include "sarvel/statistics/core/frm_chi_sq_design.h"
#include "sarvel/statistics/core/frm_pearson_design.h"

namespace ft {
namespace {

// The texts the windows show, as the programs have always shown them.
TEST(StatisticsDesigns, Captions) {
    const WindowDesign& chi = frmChiSqDesign();
    EXPECT_EQ(chi.caption, "Chi-Square Age");
    EXPECT_EQ(chi.find("cmdReject")->caption, "Reject the Young Group");
    EXPECT_EQ(chi.find("cmdRejectOld")->caption, "Reject the Old Group");
    EXPECT_EQ(chi.find("lblCHI5")->caption, "Keep the first");
    EXPECT_EQ(chi.find("cmdRestore")->caption, "Restore All Data");
    EXPECT_FALSE(chi.find("Label1")->visible);
    // 301 rows and 11 columns, which leaves room for a row and column 0 beside the table's 1-based
    // cells.
    EXPECT_EQ(chi.find("Grid2")->rows, 301);
    EXPECT_EQ(chi.find("Grid2")->cols, 11);
    const WindowDesign& accu = frmAccuDesign();
    EXPECT_EQ(accu.caption, "Grain Accumulation Plot");
    EXPECT_EQ(accu.find("Label2(1)")->caption, "Chi-sq. test passes / fails at 5%");
    EXPECT_EQ(accu.find("Label4")->caption,
              "Pooled age calculated step by step for all the grains of the file (no rejection is considered)");
    const WindowDesign& pearson = frmPearsonDesign();
    EXPECT_EQ(pearson.caption, "Pearson");
    EXPECT_EQ(pearson.find("lblRizsa")->caption, "Distribution types of Pearson family");
    EXPECT_EQ(pearson.find("pictRethati")->width, 2892);
    EXPECT_EQ(pearson.find("pictRethati")->height, 4801);
}

}  // namespace
}  // namespace ft
