// Grain values and whole-sample statistics of a 300-grain sample, without drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/main_window_port.h"
#include "grain_tools/core/chi_square_probability.h"
#include "bench_runner.h"
#include "bench_sample.h"

namespace {

// A main window whose drawing procedures do nothing.
class SilentPort : public ft::MainWindowPort {
public:
    ft::MsgAnswer message(const ft::MessageRequest&) override { return ft::MsgAnswer::OK; }
    void setCaption(const std::string&, const std::string&) override {}
    std::string caption(const std::string&) const override { return {}; }
    void setEnabled(const std::string&, bool) override {}
    bool isEnabled(const std::string&) const override { return true; }
    void setVisible(const std::string&, bool) override {}
    void setFontStyle(const std::string&, bool, bool) override {}
    void SPcalculatePlot() override {}
    void XYplot() override {}
    void RADIALplot() override {}
    void setINFO() override {}
    void SetXYParamChoices() override {}
    void LENplot() override {}
};

void BM_CalcBasicValuesAndStatistics300(benchmark::State& st) {
    auto d = std::make_unique<ft::Adatok1>();
    ftbench::fillSample300(*d);
    SilentPort port;
    for (auto _ : st) {
        ft::ADATOK1::CalcBasicValues(*d, port);  // ends in CalcStatistics
        benchmark::DoNotOptimize(d->ages.Central_Age);
    }
}
BENCHMARK(BM_CalcBasicValuesAndStatistics300);

// The chi-square probability of 299 degrees of freedom for a chi-square of 3, 3E+04 and
// 3E+07: the cost must not grow with the chi-square.
void BM_ChiSquareProbability299(benchmark::State& st) {
    const double c = 3.0 * std::pow(10.0, static_cast<double>(st.range(0)));
    ft::Chi_Square_Work w;
    for (auto _ : st) benchmark::DoNotOptimize(ft::chiSquareProbability(w, c, 299));
}
BENCHMARK(BM_ChiSquareProbability299)->Arg(0)->Arg(4)->Arg(7);

}  // namespace

int main(int argc, char** argv) { return ftbench::runBenchmarks(argc, argv); }
