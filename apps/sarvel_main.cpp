#include <QApplication>
#include <QTimer>
#include <memory>

#include "calibration/ui/calibration_windows.h"
#include "common/core/startup.h"
#include "common/ui/sarvel_context.h"
#include "dxf/ui/frm_dxf_options.h"
#include "editor/ui/frm_data_in.h"
#include "exchange/ui/frm_table.h"
#include "main_window/ui/frm_main.h"
#include "platform/ui/guarded_application.h"
#include "plot_options/ui/frm_len_options.h"
#include "settings_editor/ui/settings_editor_windows.h"
#include "printing/ui/frm_print.h"
#include "statistics/ui/statistics_windows.h"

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
