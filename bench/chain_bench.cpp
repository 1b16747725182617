// The whole recalculation chain of a 300-grain sample with every plot of the main
// window drawn: grain values, statistics, spectrum with bars, X-Y plot with the result
// panel, radial plot. The window is never shown on a screen (offscreen platform); the
// picture boxes draw into their images as they do on screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <cstdlib>
#include <memory>

#include "bench_sample.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/main_window/ui/frm_main.h"
#include "tests/support/program_env.h"

namespace {

void BM_RecalculationChainDrawn300(benchmark::State& st) {
    ft::testing_support::ProgramEnv env;
    ft::registerMainWindow(env.ctx);
    auto& d = env.state;
    auto& windows = env.windows;
    // The default settings, as the start window reads them; then the sample.
    windows.window("frmStart").show();
    windows.window("frmStart").findChild<QPushButton*>("cmdDefault")->click();
    auto& main = windows.get<ft::FrmMainWindow>("frmMain");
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
