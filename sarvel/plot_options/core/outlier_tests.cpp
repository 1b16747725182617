/*
 * Runs the Grubbs and Dixon outlier tests on the grains' distances from the pooled-ratio line and
 * classes each statistic against a row of critical values read from a table file. DixonTest
 * computes the distances and picks the extreme accepted grain. It then orders the accepted
 * distances with that extreme first and derives Grubbs T from that order, and also Dixon's R for
 * up to 25 accepted grains. Each failure becomes report text rather than an error.
 */
#include "sarvel/plot_options/core/outlier_tests.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/item_file.h"
#include "platform/core/number_format.h"

namespace ft {
namespace {

constexpr int kDixonLastRow = 25;

// Item 1 is read, then skip items are passed over, then five values are read.
std::optional<std::vector<double>> readRow(const std::string& path, int skip, std::optional<double>* first) {
    auto reader = ItemReader::open(path);
    if (!reader) return std::nullopt;
    auto head = reader->next();
    if (!head) return std::nullopt;
    if (first) {
        *first = head->number();
        if (!*first) return std::nullopt;
        // Only rows that lie within the stated length may be read.
        if (static_cast<double>(skip) > **first) return std::nullopt;
    }
    for (int i = 0; i < skip; ++i)
        if (!reader->next()) return std::nullopt;
    std::vector<double> row;
    for (int i = 0; i < 5; ++i) {
        auto item = reader->next();
        if (!item) return std::nullopt;
        auto v = item->number();
        if (!v) return std::nullopt;
        row.push_back(*v);
    }
    return row;
}

std::string noTest(const std::string& why) { return "no test possible (" + why + ")"; }

}  // namespace

std::optional<std::vector<double>> dixonCriticalValues(const std::string& path, int n) {
    // Rows exist only for 3 to 25 grains; any other n is refused before the file is opened.
    if (n < 3 || n > kDixonLastRow) return std::nullopt;
    auto row = readRow(path, 5 * (n - 3), nullptr);
    if (!row) return std::nullopt;
    for (double& v : *row) v /= 1000.0;
    return row;
}

std::optional<std::vector<double>> grubbsCriticalValues(const std::string& path, int n) {
    if (n < 3) return std::nullopt;
    std::optional<double> length;
    return readRow(path, 5 * (n - 3), &length);
}

std::string dixonClass(double r, const std::vector<double>& crit) {
    // crit must hold five rising values. The first value that r falls below picks the class, and
    // an r at or above crit[4] gets the last class.
    if (r < crit[0]) return "> 10";
    if (r < crit[1]) return "= 5-10";
    if (r < crit[2]) return "= 2-5";
    if (r < crit[3]) return "= 1-2";
    if (r < crit[4]) return "=.5-1";
    return "< .5";
}

std::string grubbsClass(double t, const std::vector<double>& crit, int n) {
    if (t < crit[0]) return "> 10";
    if (t < crit[1]) return "= 7.5-10";
    // Above 20 grains the third class reads "> 5"; above 25 the last two classes both read "<
    // 2.5".
    if (t < crit[2]) return n > 20 ? "> 5" : "= 5-7.5";
    if (t < crit[3]) return "= 2.5-5";
    if (t < crit[4]) return n > 25 ? "< 2.5" : "= 1-2.5";
    return n > 25 ? "< 2.5" : "< 1";
}

OutlierResult DixonTest(const OutlierInput& in, const std::string& tableFolder) {
    OutlierResult res;
    // The shortest of the three vectors sets the grain count.
    const std::size_t count = std::min({in.x.size(), in.y.size(), in.rejectFlag.size()});
    auto accepted = [&](std::size_t i) { return in.rejectFlag[i] < 1; };

    std::vector<double> dist(count, 0.0);
    double sum = 0.0;
    int n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // This is the vertical distance from the line y = pooledRatio * x, and a NaN value makes
        // it NaN. Rejected grains get a distance too but are skipped from here on.
        dist[i] = std::fabs(in.y[i] - in.x[i] * in.pooledRatio);
        if (!accepted(i)) continue;
        if (!std::isfinite(dist[i])) {
            res.report = "Outlier tests: " + noTest("grain " + std::to_string(i + 1) + " lacks a plotted value");
            return res;
        }
        sum += dist[i];
        ++n;
    }
    if (n < 3) {
        res.report = "Outlier tests: " + noTest("fewer than 3 accepted grains");
        return res;
    }
    const double mean = sum / n;

    // The extremes where they first occur.
    double largest = 0.0, smallest = mean;
    std::size_t iLargest = count, iSmallest = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (!accepted(i)) continue;
        if (iLargest == count) iLargest = i;
        if (dist[i] > largest) { largest = dist[i]; iLargest = i; }
        if (dist[i] < smallest) { smallest = dist[i]; iSmallest = i; }
    }
    const bool lowTested = iSmallest != count && (mean - smallest > largest - mean);
    res.testedGrain = static_cast<int>(lowTested ? iSmallest : iLargest) + 1;

    // Largest remaining distance (the last in grain order among equals) goes to each
    // position in turn; filling from the far end makes position 1 the tested extreme.
    const auto un = static_cast<std::size_t>(n);
    res.sorted.assign(un, 0.0);
    std::vector<bool> used(count, false);
    for (std::size_t k = 0; k < un; ++k) {
        // When the high extreme is tested, positions fill in descending order. When the low one is
        // tested, they fill from n - 1 down, so the order is ascending and position 0 holds the
        // smallest.
        std::size_t pos = lowTested ? un - 1 - k : k;
        std::size_t pick = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (!accepted(i) || used[i]) continue;
            if (pick == count || dist[i] >= dist[pick]) pick = i;
        }
        used[pick] = true;
        res.sorted[pos] = dist[pick];
    }
    const auto& xs = res.sorted;

    // Grubbs.
    double squares = 0.0;
    for (double v : xs) squares += v * v;
    // The sample variance comes from the sum and the sum of squares. For 1, 2 and 9 it is (86 -
    // 144 / 3) / 2 = 19, so s is about 4.36 and T = 5 / 4.36, about 1.15.
    const double variance = (squares - sum * sum / n) / (n - 1);
    const double s = variance > 0.0 ? std::sqrt(variance) : 0.0;
    std::string grubbsLine;
    if (!(s > 0.0) || !std::isfinite(s)) {
        res.report = "Outlier tests: " + noTest("all distances are equal");
        res.testedGrain = 0;
        return res;
    }
    res.grubbsT = std::fabs(xs[0] - mean) / s;
    if (auto crit = grubbsCriticalValues(tableFolder + "/grubbs.dat", n)) {
        res.grubbsClass = grubbsClass(*res.grubbsT, *crit, n);
        grubbsLine = "Grubbs T=" + formatPattern(*res.grubbsT, "0.0##") + "    P " + res.grubbsClass + " %";
    } else {
        grubbsLine = "Grubbs T=" + formatPattern(*res.grubbsT, "0.0##") + "    P " +
                     noTest("no row for " + std::to_string(n) + " grains in grubbs.dat");
    }
    res.report = "Tested crystal #: " + std::to_string(res.testedGrain) + "\n" + grubbsLine;

    // Above 25 accepted grains the report ends after the Grubbs line, and dixonR stays empty.
    if (n > kDixonLastRow) return res;

    // Dixon's ratio, the form depending on n.
    std::size_t top = 1, bottom = un - 1;
    if (n >= 8 && n <= 10) bottom = un - 2;
    else if (n >= 11 && n <= 13) { top = 2; bottom = un - 2; }
    else if (n >= 14) { top = 2; bottom = un - 3; }
    const double denominator = xs[bottom] - xs[0];
    std::string dixonLine;
    // A zero range would divide by zero, so only the Dixon line reports no test, and the Grubbs
    // result stands.
    if (denominator == 0.0) {
        dixonLine = "Dixon R: " + noTest("zero range");
    } else {
        res.dixonR = (xs[top] - xs[0]) / denominator;
        if (auto crit = dixonCriticalValues(tableFolder + "/dixon.dat", n)) {
            res.dixonClass = dixonClass(*res.dixonR, *crit);
            dixonLine = "Dixon R=" + formatPattern(*res.dixonR, "0.0##") + "      P " + res.dixonClass + " %";
        } else {
            dixonLine = "Dixon R=" + formatPattern(*res.dixonR, "0.0##") + "      P " +
                        noTest("no row for " + std::to_string(n) + " grains in dixon.dat");
        }
    }
    res.report += "\n" + dixonLine;
    return res;
}

}  // namespace ft
