#include <QApplication>
#include <QTimer>
#include <memory>

#include "sarvel/calibration/ui/calibration_windows.h"
#include "sarvel/sample/core/startup.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/dxf/ui/frm_dxf_options.h"
#include "sarvel/editor/ui/frm_data_in.h"
#include "sarvel/exchange/ui/frm_table.h"
#include "sarvel/main_window/ui/frm_main.h"
#include "platform/ui/guarded_application.h"
#include "sarvel/plot_options/ui/frm_len_options.h"
#include "sarvel/settings_editor/ui/settings_editor_windows.h"
#include "sarvel/printing/ui/frm_print.h"
#include "sarvel/statistics/ui/statistics_windows.h"

int main(int argc, char* argv[]) {
    ft::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("SARVEL");

    // The program-wide state lives as long as the program; it is large, so not on the stack.
    auto state = std::make_unique<ft::Adatok1>();
    ft::ADATOK1::Main(*state, QCoreApplication::applicationDirPath().toStdString());

    ft::QtServices qt("SARVEL");
    ft::WindowRegistry windows;
    ft::SarvelContext ctx{*state, qt.services, windows};
    ft::registerSarvelWindows(ctx);
    ft::registerEditorWindows(ctx);
    ft::registerStatisticsWindows(ctx);
    ft::registerCalibrationWindows(ctx);
    ft::registerSettingsEditorWindows(ctx);
    ft::registerMainWindow(ctx);
    ft::registerExchangeWindows(ctx);
    ft::registerDxfWindows(ctx);
    ft::registerPlotOptionWindows(ctx);
    ft::registerPrintWindow(ctx);
    windows.window("frmStart").show();

    // --quit-after-start lets the smoke test check a clean start and exit.
    if (app.arguments().contains("--quit-after-start")) QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
