// The whole recalculation chain of a 300-grain sample with every plot of the main
// window drawn: grain values, statistics, spectrum with bars, X-Y plot with the result
// panel, radial plot. The window is never shown on a screen (offscreen platform); the
// picture boxes draw into their images as they do on screen. The windows are the main
// window's tests': the real main window and, under every name main() registers, the
// others stood in from their design tables, so the chain finds each control it names.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "bench_runner.h"
#include "bench_sample.h"
#include "sarvel/sample/core/grain_values.h"
#include "tests/support/main_window_env.h"

namespace {

void BM_RecalculationChainDrawn300(benchmark::State& st) {
    ft::mainenv::Env env;
    auto& d = env.state;
    // The default settings, as the start window reads them; then the sample.
    auto& main = env.start();
    ftbench::fillSample300(*d);
    for (auto _ : st) {
        ft::ADATOK1::CalcBasicValues(*d, main);  // ends with the three plots
        benchmark::DoNotOptimize(d->ages.Central_Age);
    }
    if (d->ages.Central_Age <= 0) st.SkipWithError("the chain computed no central age");
}
BENCHMARK(BM_RecalculationChainDrawn300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return ftbench::runBenchmarks(argc, argv);
}
