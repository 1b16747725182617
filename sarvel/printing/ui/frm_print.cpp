#include "sarvel/printing/ui/frm_print.h"

#include <QPushButton>

#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/print_job.h"
#include "platform/ui/print_setup_service.h"
#include "sarvel/printing/core/finite_surface.h"
#include "sarvel/printing/core/frm_print_design.h"
#include "sarvel/printing/core/print_steps.h"

namespace ft {

namespace {
constexpr double kPrinterDotsPerInch = 300;
}  // namespace

FrmPrint::FrmPrint(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const WindowDesign& design = frmPrintDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    onClick(designedControl<QPushButton>(controls, "Command1"), [this] { Command1_Click(); });
    Form_Load();
    unloadWindow(ctx_, this);
}

bool FrmPrint::Form_Load() {
    MainWindowPort& port = ctx_.mainPort();
    PrintJob job(ctx_.services.printSetup.printer());
    if (!job.begin()) {
        port.message(exclamation(kNoPrinterMessage));
        return false;
    }
    const bool whole = printReportPage(job, ctx_.state, port);
    if (!whole) {
        // What was printed goes to a printer, also after a failure; a PDF file is
        // written only when its page is complete.
        job.endIncomplete();
        return false;
    }
    if (!job.endDoc()) {
        port.message(exclamation(kPrintJobError));
        return false;
    }
    return true;
}

bool printReportPage(PrintJob& job, Adatok1& state, MainWindowPort& port) {
    // Line widths count printer dots of 1/300 inch, as the report's fine lines were drawn.
    job.surface().setPenPixelsPerInch(kPrinterDotsPerInch);
    FiniteSurface surface(job.surface());
    PrintWork work(state, port, surface);
    return runPrintJob(work, job.pageWidthTwips(), job.pageHeightTwips());
}

void FrmPrint::Command1_Click() { unloadWindow(ctx_, this); }

void registerPrintWindow(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmPrint", [&ctx] { return new FrmPrint(ctx); });
}

}  // namespace ft
