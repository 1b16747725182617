// Qualto's fits for 300 grains: a converging two-component simplex, a three-component
// fit run to its iteration limit, and a 500-node two-mean mapping on all cores.
#include <benchmark/benchmark.h>

#include "qualto/windows/core/simplex_fit.h"
#include "bench_runner.h"
#include "fit_fixture.h"
#include "qto_recording_port.h"

namespace ft::qto {
namespace {

QtoData sample(short comps) {
    QtoData d;
    d.ages = fitFixtureAges();
    d.mixture.Comp_Number = comps;
    d.fit.Simplex_Step = 0.5;
    d.fit.Simplex_Iter = 300;
    return d;
}

void setBoxes(RecordingQtoPort& port, std::initializer_list<std::pair<const char*, const char*>> boxes) {
    for (auto [name, value] : boxes) port.setCaption(name, value);
}

void BM_SimplexTwoComponents(benchmark::State& state) {
    QtoData d = sample(2);
    RecordingQtoPort port;
    setBoxes(port, {{"txtMean2", "70"}, {"txtSD2", "8"}, {"txtMean1", "30"}, {"txtSD1", "5"}, {"txtPercent", "40"}});
    for (auto _ : state) benchmark::DoNotOptimize(simplexSearch(d, port));
}
BENCHMARK(BM_SimplexTwoComponents)->Unit(benchmark::kMillisecond);

// A setting of 60 stops the search at 8 x 60 = 480 iterations, before the 561 it needs
// to converge from this start.
void BM_SimplexThreeComponentsToTheLimit(benchmark::State& state) {
    QtoData d = sample(3);
    d.fit.Simplex_Iter = 60;
    RecordingQtoPort port;
    setBoxes(port, {{"txtMean2", "80"}, {"txtSD2", "8"}, {"txtMean1", "30"}, {"txtSD1", "4"}, {"txtPercent", "40"},
                    {"txtMean3", "60"}, {"txtSD3", "5"}, {"txtPercent2", "30"}});
    SimplexOutcome last;
    for (auto _ : state) benchmark::DoNotOptimize(last = simplexSearch(d, port));
    state.counters["iterations"] = last.iterations;
    state.counters["limit_reached"] = last.noConvergence;
}
BENCHMARK(BM_SimplexThreeComponentsToTheLimit)->Unit(benchmark::kMillisecond);

void BM_Mapping500Nodes(benchmark::State& state) {
    QtoData d = sample(2);
    d.map.Map_Min1 = 20, d.map.Map_Max1 = 40, d.map.Map_Steps1 = 24;
    d.map.Map_Min2 = 60, d.map.Map_Max2 = 90, d.map.Map_Steps2 = 19;
    RecordingQtoPort port;
    setBoxes(port, {{"txtSD2", "8"}, {"txtSD1", "5"}, {"txtPercent", "40"}});
    for (auto _ : state) benchmark::DoNotOptimize(frmQTO::Mapping(d, port, static_cast<unsigned>(state.range(0))));
}
BENCHMARK(BM_Mapping500Nodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ft::qto

int main(int argc, char** argv) { return ftbench::runBenchmarks(argc, argv); }
