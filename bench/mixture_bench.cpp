// The objective of Qualto's fits (sim900) on 300 grains: per criterion, for one, two
// and three normal or Laplace components; and the Kolmogorov-Smirnov series at its
// worst, a distance of 0 that runs all its terms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "qualto/model/core/misfit_measures.h"
#include "qualto/data/core/objective.h"
#include "bench_runner.h"

namespace {

using namespace ft::qto;

// 300 ages from two groups around 20 and 60 Ma, with errors of about a tenth.
std::unique_ptr<QtoData> sample300() {
    auto d = std::make_unique<QtoData>();
    d->ages.N_Crystals = kMaxGrains;
    for (int i = 1; i <= kMaxGrains; ++i) {
        const double u = (i - 0.5) / kMaxGrains;
        const double age = i <= 120 ? 10 + 20 * u / 0.4 : 40 + 40 * (u - 0.4) / 0.6;
        d->ages.Age_Sorted[static_cast<size_t>(i)] = age;
        d->ages.Err_Sorted[static_cast<size_t>(i)] = 0.1 * age + 0.5;
    }
    return d;
}

// range(0): criterion 0..3; range(1): components 1..3; range(2): 0 normal, 1 Laplace.
void BM_Sim900(benchmark::State& st) {
    auto d = sample300();
    d->fit.Fit_Method = static_cast<short>(st.range(0));
    d->mixture.Comp_Number = static_cast<short>(st.range(1));
    d->fit.Distr_Type = static_cast<short>(st.range(2));
    d->mixture.Sim_Param = Sim_Vector{0, 60, 10, 20, 5, 40, 90, 6, 30};
    d->mixture.All_Stats = false;
    for (auto _ : st) {
        frmQTO::sim900(*d);
        benchmark::DoNotOptimize(d->mixture.Sim_Value);
    }
}
BENCHMARK(BM_Sim900)->ArgsProduct({{0, 1, 2, 3}, {1, 2, 3}, {0, 1}});

// All four measures at once, as the fit's final evaluation asks.
void BM_Sim900AllStats(benchmark::State& st) {
    auto d = sample300();
    d->mixture.Comp_Number = static_cast<short>(st.range(0));
    d->mixture.Sim_Param = Sim_Vector{0, 60, 10, 20, 5, 40, 90, 6, 30};
    d->mixture.All_Stats = true;
    for (auto _ : st) {
        frmQTO::sim900(*d);
        benchmark::DoNotOptimize(d->mixture.Sim_Value);
    }
}
BENCHMARK(BM_Sim900AllStats)->Arg(1)->Arg(2)->Arg(3);

// D = 0: the series never meets its stop rule and sums all 10000 terms.
void BM_KsSeriesWorstCase(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(ksProbability(0.0, kMaxGrains));
}
BENCHMARK(BM_KsSeriesWorstCase);

}  // namespace

int main(int argc, char** argv) { return ftbench::runBenchmarks(argc, argv); }
