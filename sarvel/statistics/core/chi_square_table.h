#pragma once
// The chi-square age window's table: the accepted crystals by increasing age with the
// running count sums, the chi-square probability of the first rows and their sum age
// (Quillan's rule: a passing group gets its pooled age, a failing one its mean age set
// to the right). Rebuilt at every activation of the window; Chi_Table outlives it.
#include <string>

#include "sarvel/sample/core/adatok1.h"

namespace ft {

// Columns of Chi_Table.
enum ChiColumn {
    kChiCrystal = 1,
    kChiNs = 2,
    kChiNi = 3,
    kChiSumNs = 4,
    kChiSumNi = 5,
    kChiGrainAge = 6,
    kChiGrainAgeErr = 7,
    kChiProbability = 8,
    kChiSumAge = 9,
    kChiSumAgeErr = 10,
};

// Column 8 of the first row (no test with one crystal) and of a row whose chi-square
// cannot be formed.
inline constexpr const char* kChiNoTest = " --- ";
inline constexpr const char* kChiNotComputable = "---";
// A failing row's sum age and error stand behind this prefix, so the left-aligned
// column shows them to the right.
inline constexpr const char* kChiFailPrefix = ">        ";
// A group passes at p = 1 %.
inline constexpr double kChiPassPercent = 1;

// The window's own values, lost when it is unloaded.
struct Chi_Rows {
    GrainArray<int> Row_Crystal{};     // crystal of each table row, 0 past the last
    GrainArray<int> Crystal_Listed{};  // by crystal: 1 once placed in this build
    double Rows_Sum_Ns = 0, Rows_Sum_Ni = 0;
    int Rows_K = 0;
    Value Rows_Chi_Square, Rows_P;     // numbers, or kChiNoTest / kChiNotComputable
    Value Sum_Age, Sum_Age_Err;        // empty at the start of a build
};

// A row passes when its probability is a number of at least 1 (percent); the texts
// " --- " and "---" read as 0 and fail.
bool chiRowPasses(const Value& probability);

namespace frmCHI_SQ {

// Chi-square and probability (percent) of table rows 1..Rows_K from their Ns and Ni
// (columns 2 and 3) and the sums Rows_Sum_Ns, Rows_Sum_Ni. kChiNoTest for one row;
// kChiNotComputable in both when a share or an expected count is zero.
void Khi_Age(Adatok1& d, Chi_Rows& w);

// The whole table from the accepted crystals: the rows of Chi_Table and the window's
// row values. Rows past the listed ones hold empty texts.
void buildTable(Adatok1& d, Chi_Rows& w);

}  // namespace frmCHI_SQ

// A table cell as the grid shows it and the copy writes it: a number in its plain form,
// a text as it is.
std::string chiCellText(const Value& cell);

}  // namespace ft
