#pragma once
// The two-mean mapping's grid and its result table: the two ranges as the mapping
// window stored them and one row per node of the last run.
#include <array>
#include <vector>

namespace ft::qto {

inline constexpr int kMaxMapNodes = 500;
inline constexpr int kMapColumns = 10;  // Mean1, Mean2, Tested, SD1, SD2, Percent, RMS, W1, W2, K-S
using MapRow = std::array<double, kMapColumns>;

struct Map_Grid {
    bool Map_Set = false;  // the six values are empty until the first run was started
    double Map_Min1 = 0, Map_Max1 = 0, Map_Steps1 = 0;
    double Map_Min2 = 0, Map_Max2 = 0, Map_Steps2 = 0;
    bool Map_Save = false;  // the next run also writes its table to a file
    std::vector<MapRow> Map_Table;  // rows of the last run in node order
    bool operator==(const Map_Grid&) const = default;
};

}  // namespace ft::qto
