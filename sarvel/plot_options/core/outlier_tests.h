#pragma once
// The Dixon and Grubbs tests of the most extreme grain of the X-Y plot. Each grain's
// distance is its vertical distance from the pooled-ratio line through the origin;
// the grain farthest from the mean distance is tested. The critical values come from
// "dixon.dat" and "grubbs.dat" in the given folder. The tests never fail: where no
// test can be made the report says so and why.
#include <optional>
#include <string>
#include <vector>

namespace ft {

struct OutlierInput {
    std::vector<double> x;           // each grain's plotted horizontal value (NaN: missing)
    std::vector<double> y;           // each grain's plotted vertical value (NaN: missing)
    std::vector<int> rejectFlag;     // below 1: accepted
    double pooledRatio = 0.0;
};

struct OutlierResult {
    int testedGrain = 0;                 // 1-based; 0 when no test was possible
    std::optional<double> grubbsT;
    std::string grubbsClass;             // "" when no class could be given
    std::optional<double> dixonR;        // only for 3 to 25 accepted grains
    std::string dixonClass;
    std::vector<double> sorted;          // the accepted distances, tested extreme first
    std::string report;                  // lines separated by LF
};

// Runs both tests; the tables are read from folder + "/dixon.dat" and "/grubbs.dat".
OutlierResult DixonTest(const OutlierInput& in, const std::string& tableFolder);

// The five critical values of row n of a table file, or nothing when the file is
// missing, unreadable or has no such row. Dixon's values are stored x1000.
std::optional<std::vector<double>> dixonCriticalValues(const std::string& path, int n);
std::optional<std::vector<double>> grubbsCriticalValues(const std::string& path, int n);

// The class texts for a statistic and its row of critical values.
std::string dixonClass(double r, const std::vector<double>& crit);
std::string grubbsClass(double t, const std::vector<double>& crit, int n);

}  // namespace ft
