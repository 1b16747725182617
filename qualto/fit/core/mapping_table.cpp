/*
 * Builds the mapping grid's nodes, fits every node either serially or on a pool of worker threads,
 * and formats the resulting rows for the clipboard and for a comma-separated file. computeMapTable
 * takes the nodes from mapNodes and a factory of per-worker fits. Its rows keep node order
 * whichever thread fitted them, and the two text functions read those rows.
 */
#include "qualto/fit/core/mapping_table.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <sched.h>

#include "platform/core/item_file.h"
#include "platform/core/number_format.h"

namespace ft::qto {

namespace {

constexpr const char* kColumnNames[kMapColumns] = {"Mean1", "Mean2", "Tested", "SD1", "SD2",
                                                   "Percent", "RMS", "W1", "W2", "K-S"};

// A value below 1 gives 1; otherwise the fraction is dropped, so 2.7 steps become 2.
int wholeSteps(double steps) { return steps < 1 ? 1 : static_cast<int>(steps); }

}  // namespace

unsigned usableCpuCount() {
    // hardware_concurrency may report 0, hence the floor of 1; a failed affinity query falls back
    // to this count.
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) != 0) return machine;
    const int allowed = CPU_COUNT(&mask);
    return allowed < 1 ? machine : std::min(machine, static_cast<unsigned>(allowed));
}

unsigned mapWorkerCount(unsigned requested, unsigned usableCpus, int nodes) {
    const unsigned wanted = requested == 0 ? usableCpus : requested;
    return std::max(1u, std::min(wanted, static_cast<unsigned>(std::max(nodes, 1))));
}

// With steps 2 and 1 and the first range 0..10, the nodes are (0, Min2), (0, Max2), (5, Min2), (5,
// Max2), (10, Min2), (10, Max2), six in all.
std::vector<MapNode> mapNodes(const Map_Grid& g) {
    const int steps1 = wholeSteps(g.Map_Steps1);
    const int steps2 = wholeSteps(g.Map_Steps2);
    std::vector<MapNode> nodes;
    nodes.reserve(static_cast<std::size_t>((steps1 + 1) * (steps2 + 1)));
    for (int i1 = 0; i1 <= steps1; ++i1)
        for (int i2 = 0; i2 <= steps2; ++i2)
            nodes.push_back({g.Map_Min1 + (g.Map_Max1 - g.Map_Min1) / steps1 * i1,
                             g.Map_Min2 + (g.Map_Max2 - g.Map_Min2) / steps2 * i2});
    return nodes;
}

std::vector<MapRow> computeMapTable(const std::vector<MapNode>& nodes, const NodeFitFactory& makeFit, unsigned threads,
                                    const MapProgress& progress) {
    std::vector<MapRow> rows(nodes.size());
    const int total = static_cast<int>(nodes.size());
    // Only a request of 0 needs the CPU count; fewer than two nodes always leads to the serial
    // path.
    threads = mapWorkerCount(threads, threads == 0 ? usableCpuCount() : 0, total);
    if (threads <= 1) {
        const NodeFit nodeFit = makeFit();
        for (int i = 0; i < total; ++i) {
            rows[static_cast<std::size_t>(i)] = nodeFit(nodes[static_cast<std::size_t>(i)]);
            if (progress) progress(i + 1);
        }
        // An empty table still reports progress once, with 0.
        if (progress && total == 0) progress(0);
        return rows;
    }

    // Workers take the next node from a shared counter and write only their own rows;
    // the calling thread reports progress until all are done.
    std::atomic<int> next{0};
    std::mutex m;
    std::condition_variable cv;
    int done = 0;
    std::vector<NodeFit> fits;
    // The fits are made here on the calling thread, one per worker, and each worker uses only its
    // own.
    for (unsigned t = 0; t < threads; ++t) fits.push_back(makeFit());
    auto work = [&](const NodeFit& nodeFit) {
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= total) return;
            rows[static_cast<std::size_t>(i)] = nodeFit(nodes[static_cast<std::size_t>(i)]);
            {
                // Taking the lock for the count also makes the row written just before it visible
                // to the calling thread once that thread reads done.
                std::lock_guard lock(m);
                ++done;
            }
            cv.notify_one();
        }
    };
    std::vector<std::jthread> pool;
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, std::cref(fits[t]));
    // Starting at -1 makes the first pass report even 0 done nodes. The 50 ms wait bounds each
    // pass, so a missed notify only delays a report.
    int reported = -1;
    for (;;) {
        int now;
        {
            std::unique_lock lock(m);
            cv.wait_for(lock, std::chrono::milliseconds(50), [&] { return done != reported; });
            now = done;
        }
        if (now != reported) {
            reported = now;
            if (progress) progress(now);
        }
        if (now == total) break;
    }
    // A jthread joins in its destructor, so every worker has left its loop before rows is
    // returned.
    pool.clear();  // joins
    return rows;
}

std::string mapClipboardText(const std::vector<MapRow>& rows) {
    std::string out;
    for (int c = 0; c < kMapColumns; ++c) {
        if (c) out += '\t';
        out += kColumnNames[c];
    }
    out += '\r';
    for (const MapRow& row : rows) {
        for (int c = 0; c < kMapColumns; ++c) {
            if (c) out += '\t';
            out += generalNumber(row[static_cast<std::size_t>(c)]);
        }
        out += '\r';
    }
    return out;
}

std::string mapFileContent(const std::vector<MapRow>& rows) {
    // Written by hand: the last header item keeps a CR inside its quotes, which the
    // item writer would turn into a blank. Outside gridding programs expect this header.
    std::string out;
    for (int c = 0; c < kMapColumns; ++c) {
        if (c) out += ',';
        out += '"';
        out += kColumnNames[c];
        if (c == kMapColumns - 1) out += '\r';
        out += '"';
    }
    // The header line therefore ends with CR, a quote, then CR LF.
    out += "\r\n";
    ItemWriter w;
    for (const MapRow& row : rows) {
        for (double v : row) w.number(v);
        w.endLine();
    }
    return out + w.content();
}

}  // namespace ft::qto
