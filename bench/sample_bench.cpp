// Grain values and whole-sample statistics of a 300-grain sample, without drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/core/adatok1.h"
#include "common/core/grain_values.h"
#include "common/core/main_window_port.h"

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
};

std::unique_ptr<ft::Adatok1> sample300() {
    auto d = std::make_unique<ft::Adatok1>();
    ft::Calibration_Record& c = d->calibration;
    c.Mineral_Name = "Apatite";
    c.Mineral_Index = 1;
    c.Glass_Name = "CN_5";
    c.Glass_Index = 3;
    c.Zeta = 350;
    c.Zeta_Err = 10.3f;
    c.Rho_D = 12.345;
    c.Nd = 5000;
    c.Grid_Area = 65.4;
    c.Geom_Factor = 0.5;
    c.Lambda_D = 1.55125e-10;
    c.U_Iso_Ratio = 0.0072527;
    c.U235_Sigma = 5.802e-22;
    d->settings.Glass_U = {0, 39.6, 37.0, 12.17, 15.0, 37.38, 0.823};
    d->settings.Range_Ratio = {0, 0.48, 0.52, 0.57};
    d->flags.Data_State = 2;
    unsigned long long state = 12345;
    auto draw = [&state]() {
        state = (state * 1103515245ULL + 12345ULL) % 2147483648ULL;
        return static_cast<int>(state >> 16);
    };
    ft::Grain_Record& g = d->grains;
    for (int i = 1; i <= ft::kMaxGrains; ++i) {
        g.Gr_Ns[i] = 10 + draw() % 40;
        g.Gr_Ni[i] = (static_cast<int>(g.Gr_Ns[i]) * 8) / 5 + draw() % 35 - 17;
        g.Gr_Area[i] = static_cast<float>(5 + draw() % 40);
        g.Gr_Goodness[i] = 1.0 + i % 5;
        g.Reject_Flag[i] = i % 97 == 0 ? 1.0f : 0.0f;
        if (g.Reject_Flag[i] < 1) ++g.N_Accepted;
    }
    g.N_Crystals = ft::kMaxGrains;
    return d;
}

void BM_CalcBasicValuesAndStatistics300(benchmark::State& st) {
    auto d = sample300();
    SilentPort port;
    for (auto _ : st) {
        ft::ADATOK1::CalcBasicValues(*d, port);  // ends in CalcStatistics
        benchmark::DoNotOptimize(d->ages.Central_Age);
    }
}
BENCHMARK(BM_CalcBasicValuesAndStatistics300);

}  // namespace

BENCHMARK_MAIN();
