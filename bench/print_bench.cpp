// One whole report page of a 300-grain sample printed to a PDF file: the page layout,
// headings, statistics, X-Y plot, axis, spectrum, bars, radial plot, accumulation plot
// (its 300 chi-square tests included) and legend, then the document ended and written.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench_runner.h"
#include "bench_sample.h"
#include "sarvel/sample/core/grain_values.h"
#include "platform/ui/print_job.h"
#include "sarvel/printing/core/print_steps.h"
#include "sarvel/printing/ui/frm_print.h"
#include "tests/support/main_window_env.h"

namespace {

void BM_ReportPageToPdf300(benchmark::State& st) {
    // The program's windows as the print window's tests have them.
    ft::mainenv::Env env;
    ft::registerPrintWindow(env.ctx);
    auto& d = *env.state;
    auto& main = env.start();
    ftbench::fillSample300(d);
    // Every grain accepted, so that the accumulation plot is part of the page: the page
    // prints it only when the accepted count equals the grain count.
    d.grains.Reject_Flag.fill(0);
    d.grains.N_Accepted = d.grains.N_Crystals;
    ft::ADATOK1::CalcBasicValues(d, main);
    const std::vector<ft::PrintStep> plan = ft::printPlan(d, main);
    if (std::find(plan.begin(), plan.end(), ft::PrintStep::Accumulation) == plan.end()) {
        st.SkipWithError("the page would not print the accumulation plot");
        return;
    }
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("report.pdf"));
    bool whole = true;
    for (auto _ : st) {
        ft::PrintJob job(printer);
        if (!job.begin()) {
            st.SkipWithError("the PDF printer cannot start");
            break;
        }
        whole = ft::printReportPage(job, d, main) && whole;
        job.endDoc();
    }
    if (!whole) st.SkipWithError("a part of the page failed");
}
BENCHMARK(BM_ReportPageToPdf300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return ftbench::runBenchmarks(argc, argv);
}
