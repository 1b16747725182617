#pragma once
// The Edit menu's four clipboard texts of the decomposition: the result line, the same
// below a heading, the table behind the cumulative diagram and the table behind the
// user-defined spectrum. Lines end with a CR alone; the result and heading lines end
// every field with a TAB, the tables put TABs between fields only.
#include <string>
#include <vector>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// The misfits of the last evaluated model.
struct ShownStatistics {
    double Stat_RMS = 0, Stat_W1 = 0, Stat_W2 = 0, Stat_KS_P = 0;
};

std::string resultHeadingLine(const QtoData& d);
std::string resultLine(const QtoData& d, const QtoWindowPort& port, const ShownStatistics& s);
// Heading, CR, the result line (with no line end after it).
std::string resultTextWithHeading(const QtoData& d, const QtoWindowPort& port, const ShownStatistics& s);

// Rows 1..N_Crystals: sorted age, i/N, the user model's and the fitted model's CDF at
// that age. A model value never computed (beyond the vector's size) gives an empty field.
std::string cumulativeTableText(const QtoData& d, const std::vector<double>& cdfUser,
                                const std::vector<double>& cdfSimplex);

// 401 rows on the plot grid 0..400 (400 at the axis maximum read from lblMax).
std::string userSpectrumText(const QtoWindowPort& port, const std::vector<double>& speUser1,
                             const std::vector<double>& speUser2, const std::vector<double>& speUser3);

}  // namespace ft::qto
