#pragma once
// The first program as main() puts it together, over scripted services: start window,
// main window and the other windows of the registry, one fresh set per test.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <string>

#include "sarvel/main_window/ui/frm_main.h"
#include "platform/ui/design_controls.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/sarvel/main_window/ui/stand_in_windows.h"
#include "tests/support/look_at.h"
#include "tests/support/program_env.h"

namespace ft::mainenv {

using testenv::Placeholder;

struct Env : testing_support::ProgramEnv {
    explicit Env(const std::string& programFolder = FT_PROGRAM_DIR) : ProgramEnv(programFolder) {
        registerMainWindow(ctx);
        // The program's other windows, as main() registers them; a test registers the
        // real ones it drives over these.
        testenv::registerStandInWindows(windows);
    }
    int ends = 0;

    // Start window, default settings: the main window opens.
    FrmMainWindow& start() {
        windows.window("frmStart").show();
        auto* button = windows.window("frmStart").findChild<QPushButton*>("cmdDefault");
        QTest::mouseClick(button, Qt::LeftButton);
        auto& main = windows.get<FrmMainWindow>("frmMain");
        main.setEndProgram([this] { ++ends; });
        return main;
    }
    FrmMainWindow& main() { return windows.get<FrmMainWindow>("frmMain"); }
    void stand(const char* name) {
        windows.registerWindow(name, [name] { return new Placeholder(name); });
    }
    void click(const char* item) {
        QAction* a = main().menuItem(item);
        QVERIFY2(a, item);
        a->trigger();
    }
    std::string text(const char* label) {
        QLabel* l = main().label(label);
        return l ? l->text().toStdString() : std::string("<no ") + label + ">";
    }
};

inline std::string samplePath() { return std::string(FT_TEST_DATA_DIR) + "/main_window/sample_a.apa"; }

using testing_support::saveScreenshot;

}  // namespace ft::mainenv
