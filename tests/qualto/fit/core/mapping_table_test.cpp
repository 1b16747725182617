// The mapping's nodes, the parallel table against a serial run, the clipboard text and
// the file with its atomic save.
#include "qualto/fit/core/mapping_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sched.h>

#include "qualto/windows/core/mapping_run.h"
#include "qualto/fit/core/save_mapping_table.h"
#include "qualto/fit/core/simplex_search.h"
#include "platform/core/atomic_file.h"
#include "tests/support/qualto/qto_recording_port.h"
#include "tests/support/temp_dir.h"

namespace ft::qto {
namespace {

// Fills only the six grid limits; the rest of Map_Grid keeps its defaults.
Map_Grid grid(double min1, double max1, double steps1, double min2, double max2, double steps2) {
    Map_Grid g;
    g.Map_Min1 = min1, g.Map_Max1 = max1, g.Map_Steps1 = steps1;
    g.Map_Min2 = min2, g.Map_Max2 = max2, g.Map_Steps2 = steps2;
    return g;
}

TEST(MapNodes, SecondMeanVariesFastestAndBothEndsAreNodes) {
    const std::vector<MapNode> nodes = mapNodes(grid(10, 20, 2, 30, 60, 3));
    // Steps count intervals and both ends are nodes, so (2 + 1) × (3 + 1) = 12.
    ASSERT_EQ(nodes.size(), 12u);
    const double expected[12][2] = {{10, 30}, {10, 40}, {10, 50}, {10, 60}, {15, 30}, {15, 40},
                                    {15, 50}, {15, 60}, {20, 30}, {20, 40}, {20, 50}, {20, 60}};
    for (int i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(nodes[i].meanA, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(nodes[i].meanB, expected[i][1]) << i;
    }
    // 24 and 19 steps give 25 × 20 = 500 nodes.
    EXPECT_EQ(mapNodes(grid(0, 1, 24, 0, 1, 19)).size(), 500u);
}

// A node fit with real work in it: a simplex on a bowl centred by the node's means.
MapRow bowlFit(const MapNode& n) {
    // The minimum lies at (meanA / 7, meanB / 3), so each node has its own optimum. The sine term
    // in the third parameter is the same at every node.
    auto f = [&](std::span<const double> p) {
        return (p[0] - n.meanA / 7) * (p[0] - n.meanA / 7) + (p[1] - n.meanB / 3) * (p[1] - n.meanB / 3) +
               0.1 * std::sin(p[2]) + 0.01 * p[2] * p[2];
    };
    // A three-parameter simplex from {8, 5, 40} with a step of 0.5. The row holds both means, the
    // value at the result, the three parameters, the iteration and evaluation counts, and two
    // zeros.
    const SimplexOutcome o = downhillSimplex(std::vector<double>{8, 5, 40}, SimplexSetup{0.5, 300}, f);
    return {n.meanA, n.meanB, f(std::span<const double>(o.param.data(), 3)), o.param[0], o.param[1], o.param[2],
            static_cast<double>(o.iterations), static_cast<double>(o.evaluations), 0, 0};
}

TEST(MapTable, ParallelEqualsSerialNumberForNumber) {
    const std::vector<MapNode> nodes = mapNodes(grid(5, 50, 24, 10, 90, 19));
    // Each factory call yields a NodeFit; one thread gives the serial reference.
    const std::vector<MapRow> serial = computeMapTable(nodes, [] { return NodeFit(bowlFit); }, 1);
    // 0 asks for the usable-CPU count, as the worker-count cases show.
    for (unsigned threads : {0u, 2u, 3u, 7u}) {
        std::vector<int> seen;
        const std::vector<MapRow> parallel = computeMapTable(nodes, [] { return NodeFit(bowlFit); }, threads, [&](int d) { seen.push_back(d); });
        ASSERT_EQ(parallel.size(), 500u);
        // Comparing bit patterns demands exact equality, stricter than ==, so any difference in
        // floating-point order between threads would show.
        for (std::size_t i = 0; i < serial.size(); ++i)
            for (int c = 0; c < kMapColumns; ++c)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(parallel[i][c]), std::bit_cast<std::uint64_t>(serial[i][c]))
                    << "threads " << threads << " row " << i << " column " << c;
        ASSERT_FALSE(seen.empty());
        // The progress reports never go down, and the last one counts all 500 nodes.
        EXPECT_EQ(seen.back(), 500);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    }
}

// The first node's fit waits until every other node is done, so the workers finish
// out of order; the table and the last progress report must still hold every row.
TEST(MapTable, WorkersFinishingOutOfOrderLeaveNoRowBehind) {
    Map_Grid g;
    // 4 steps on each mean give 5 × 5 = 25 nodes.
    g.Map_Min1 = 10, g.Map_Max1 = 30, g.Map_Steps1 = 4;
    g.Map_Min2 = 50, g.Map_Max2 = 90, g.Map_Steps2 = 4;
    const std::vector<MapNode> nodes = mapNodes(g);
    const int total = static_cast<int>(nodes.size());
    // Thread scheduling differs from run to run, so the race is tried 30 times.
    for (int run = 0; run < 30; ++run) {
        std::atomic<int> finished{0};
        const NodeFitFactory factory = [&] {
            return [&](const MapNode& n) {
                // The first node spins until the other 24 have finished. This needs more than one
                // worker, and the 4 requested are kept whatever the CPU count, capped only by the
                // nodes.
                if (n == nodes.front())
                    while (finished.load() < total - 1) std::this_thread::yield();
                MapRow row{};
                row[0] = n.meanA;
                row[1] = n.meanB;
                // A key unique to each node; for example node (15, 60) gives 15060.
                row[6] = n.meanA * 1000 + n.meanB;
                ++finished;
                return row;
            };
        };
        bool wholeAtLastReport = false;
        const std::vector<MapRow> table = computeMapTable(nodes, factory, 4, [&](int done) {
            // The report of the full count must come only after every fit has returned.
            if (done == total) wholeAtLastReport = finished.load() == total;
        });
        ASSERT_TRUE(wholeAtLastReport) << run;
        ASSERT_EQ(table.size(), nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i)
            ASSERT_EQ(table[i][6], nodes[i].meanA * 1000 + nodes[i].meanB) << run << " " << i;
    }
}

struct WorkerCase {
    unsigned requested, usable;
    int nodes;
    unsigned expected;
};

TEST(MapWorkers, FollowTheUsableCpusAndTheNodes) {
    // With 0 requested the count is min(usable, nodes): 2, 8, 9 and 1. A request of 3 is kept on
    // 16 CPUs, a request of 4 is cut to 2 nodes, and 0 nodes still give 1.
    for (const WorkerCase& c : {WorkerCase{0, 2, 9, 2}, WorkerCase{0, 8, 9, 8}, WorkerCase{0, 16, 9, 9},
                                WorkerCase{0, 1, 500, 1}, WorkerCase{3, 16, 9, 3}, WorkerCase{4, 1, 2, 2},
                                WorkerCase{0, 4, 0, 1}})
        EXPECT_EQ(mapWorkerCount(c.requested, c.usable, c.nodes), c.expected)
            << c.requested << " " << c.usable << " " << c.nodes;
}

// The usable CPUs are those of the affinity mask, not the machine's.
TEST(MapWorkers, UsableCpusAreTheAffinityMask) {
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    // Usable CPUs are the smaller of the affinity mask's count and hardware_concurrency.
    EXPECT_EQ(usableCpuCount(), static_cast<unsigned>(std::min<int>(CPU_COUNT(&saved),
                                                                        static_cast<int>(std::thread::hardware_concurrency()))));
    int first = 0;
    while (!CPU_ISSET(first, &saved)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    // Pins the process to one CPU, then restores the saved mask before the expectation, so a
    // failed check does not leave it pinned.
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned onOne = usableCpuCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
    EXPECT_EQ(onOne, 1U);
}

TEST(MapTexts, ClipboardLinesEndWithCrAloneAndFileHeaderKeepsItsCr) {
    const std::vector<MapRow> rows = {{10, 30, 0.5, 2, 3.25, 40, 0.5, 0.1, 0.2, 1e-7},
                                      {15, 30, 1, -2, 3, 60, 1, 0.125, 0.25, 0.75}};
    // Clipboard text is tab-separated with each line ending in a lone \r, and 1e-7 is written as
    // 1E-07.
    EXPECT_EQ(mapClipboardText(rows),
              "Mean1\tMean2\tTested\tSD1\tSD2\tPercent\tRMS\tW1\tW2\tK-S\r"
              "10\t30\t0.5\t2\t3.25\t40\t0.5\t0.1\t0.2\t1E-07\r"
              "15\t30\t1\t-2\t3\t60\t1\t0.125\t0.25\t0.75\r");
    // The file is comma-separated with CRLF line ends. The header's last quoted name keeps a \r
    // inside its quotes.
    EXPECT_EQ(mapFileContent(rows),
              "\"Mean1\",\"Mean2\",\"Tested\",\"SD1\",\"SD2\",\"Percent\",\"RMS\",\"W1\",\"W2\",\"K-S\r\"\r\n"
              "10,30,0.5,2,3.25,40,0.5,0.1,0.2,1E-07\r\n"
              "15,30,1,-2,3,60,1,0.125,0.25,0.75\r\n");
}

TEST(MapRun, ProgressDisplayAndTableInNodeOrder) {
    RecordingQtoPort port;
    port.rects["Shape3"] = {0, 0, 4000, 200};
    port.rects["Shape2"] = {0, 0, 0, 200};
    Map_Grid g = grid(10, 20, 2, 30, 60, 3);
    // A trivial fit on three threads. The returned text is the clipboard form of the table.
    const std::string text = runMapping(g, port, [] { return NodeFit([](const MapNode& n) { return MapRow{n.meanA, n.meanB}; }); }, 3);
    EXPECT_EQ(port.captions["lblMaprizsa(0)"], "Calculation of a parameter grid of 12 nodes.");
    EXPECT_EQ(port.bounds["pictPROGRESS"][0], kProgressLeft);
    EXPECT_EQ(port.bounds["pictPROGRESS"][1], kProgressTop);
    // Shape2 grows to Shape3's full width of 4000 by the end.
    EXPECT_EQ(port.bounds["Shape2"][2], 4000);  // the full bar at the end
    EXPECT_FALSE(port.visible["pictPROGRESS"]);
    ASSERT_EQ(g.Map_Table.size(), 12u);
    // Node 4 in node order is (15, 30): the second mean cycles through its four values before the
    // first mean moves.
    EXPECT_EQ(g.Map_Table[4][0], 15);
    EXPECT_EQ(g.Map_Table[4][1], 30);
    // A header line plus 12 rows gives 13 line ends, each a lone \r.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 13);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(MapSaveName, DataNameLessThreeCharactersPlusCsv) {
    QtoData d;
    // The last three characters are dropped and "csv" is appended: "sample.dat" becomes
    // "sample.csv", "ages.tx" becomes "agescsv", and the two-character "ab" leaves only "csv".
    for (auto [name, proposed] : {std::pair{"sample.dat", "sample.csv"}, {"Untitled.dat", "Untitled.csv"},
                                  {"ages.tx", "agescsv"}, {"ab", "csv"}}) {
        d.files.Data_File_Name = name;
        EXPECT_EQ(mapSaveDialog(d).fileName, proposed);
    }
    d.files.Default_Path = "/data";
    EXPECT_EQ(mapSaveDialog(d).initDir, "/data");
    // Index 2 selects the second filter, the csv one.
    EXPECT_EQ(mapSaveDialog(d).filterIndex, 2);
    EXPECT_EQ(mapSaveDialog(d).filter, "All Files (*.*)|*.*|Comma delimited text files (*.csv)|*.csv");
    EXPECT_TRUE(mapSaveDialog(d).save);  // a Save As dialog
}

class SaveMapTable : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    Map_Grid g = [] {
        Map_Grid x;
        // One table row of ten values.
        x.Map_Table = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
        return x;
    }();
    std::string path = (dir.path() / "map.csv").string();
    std::string read() const {
        std::string s;
        EXPECT_TRUE(readWholeFile(path, s));
        return s;
    }
};

TEST_F(SaveMapTable, WritesANewFileWithoutAsking) {
    RecordingQtoPort port;
    EXPECT_TRUE(SaveMappingTable(g, port, path));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(read(), mapFileContent(g.Map_Table));
}

// A No to the overwrite question returns false, shows only that question and leaves the file
// unchanged.
TEST_F(SaveMapTable, OverwriteQuestionNoKeepsTheOldFileAndSaysNothingMore) {
    ASSERT_TRUE(writeFileAtomically(path, "old content").ok);
    RecordingQtoPort port;
    port.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(SaveMappingTable(g, port, path));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], overwriteQuestion());
    EXPECT_EQ(read(), "old content");
}

TEST_F(SaveMapTable, OverwriteQuestionYesReplaces) {
    ASSERT_TRUE(writeFileAtomically(path, "old content").ok);
    RecordingQtoPort port;
    port.answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(SaveMappingTable(g, port, path));
    EXPECT_EQ(read(), mapFileContent(g.Map_Table));
}

// A folder that does not exist makes the save fail with a single message carrying the path and an
// exclamation icon.
TEST_F(SaveMapTable, AFolderThatCannotBeWrittenGivesTheMessage) {
    RecordingQtoPort port;
    const std::string bad = (dir.path() / "missing" / "map.csv").string();
    EXPECT_FALSE(SaveMappingTable(g, port, bad));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text, "Error occurred while trying to save: " + bad + " , please retry or check the file.");
    EXPECT_EQ(port.messages[0].title, std::optional<std::string>("SARVEL"));
    EXPECT_EQ(port.messages[0].icon, MsgIcon::Exclamation);
}

}  // namespace
}  // namespace ft::qto
