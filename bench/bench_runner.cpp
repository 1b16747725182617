#include "bench_runner.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <vector>

namespace ftbench {

namespace {

// The library's own display (console, JSON or CSV as --benchmark_format says), noting
// every run that ended in an error: the library itself still exits with 0 after one.
class ErrorNotingReporter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorNotingReporter(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (failed(r)) ++errors_;
        display_.ReportRuns(runs);
    }
    void Finalize() override { display_.Finalize(); }
    int errors() const { return errors_; }

private:
    // Google Benchmark 1.8 replaced the flag by a kind of skip.
    template <class R>
    static bool failed(const R& r) {
        if constexpr (requires { r.error_occurred; })
            return r.error_occurred;
        else
            return r.skipped == decltype(r.skipped)::SkippedWithError;
    }

    benchmark::BenchmarkReporter& display_;
    int errors_ = 0;
};

}  // namespace

int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorNotingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) {
        std::cerr << "no benchmark ran\n";
        return 1;
    }
    if (reporter.errors() > 0) {
        std::cerr << reporter.errors() << " benchmark(s) reported an error\n";
        return 1;
    }
    return 0;
}

}  // namespace ftbench
